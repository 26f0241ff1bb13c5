#pragma once

// A page that records what a printout draws, with fixed font metrics
// whatever the font: a line is the text size high, its ascent three
// quarters of that, and every character half the size wide. Wrapping breaks
// at blanks, and inside a word too wide for the width.
#include "platform/PageGraphics.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

namespace testsupport {

struct PageOperation {
    enum Kind { Text, Line, FillRect, NewPage } kind = Text;
    int page = 0;
    // Text: left x, baseline y, wrap width in width. Line: (x, y) to (x2, y2).
    // FillRect: x, y, width, height.
    int x = 0, y = 0, x2 = 0, y2 = 0, width = 0, height = 0;
    QString text;
    QColor color;
    QString font;
    int size = 0;
    bool bold = false, italic = false, underline = false;
};

class RecordingPage : public platform::PageGraphics {
public:
    RecordingPage(int width, int height) : width_(width), height_(height) {}

    std::vector<PageOperation> operations;
    int pages = 1;

    std::vector<PageOperation> of(PageOperation::Kind kind) const
    {
        std::vector<PageOperation> found;
        for (const PageOperation& operation : operations)
            if (operation.kind == kind)
                found.push_back(operation);
        return found;
    }

    // The lines a text wraps into at the width.
    QStringList wrapped(const QString& text, int wrapWidth) const
    {
        const int perLine = wrapWidth > 0 ? std::max(1, int(wrapWidth / (textSize / 2.0))) : int(text.size()) + 1;
        QStringList lines;
        QString line;
        for (const QString& word : text.split(u' ')) {
            QString rest = word;
            const QString joined = line.isEmpty() ? rest : line + u' ' + rest;
            if (joined.size() <= perLine) {
                line = joined;
                continue;
            }
            if (!line.isEmpty())
                lines << line;
            while (rest.size() > perLine) {
                lines << rest.left(perLine);
                rest = rest.mid(perLine);
            }
            line = rest;
        }
        lines << line;
        return lines;
    }

    int width() const override { return width_; }
    int height() const override { return height_; }
    int textAscent() override { return int(textSize * 0.75); }
    int textHeight() override { return textSize; }
    double textWidth(const QString& text) override { return text.size() * textSize / 2.0; }
    int textHeight(const QString& text, int wrapWidth) override
    {
        return int(wrapped(text, wrapWidth).size()) * textSize;
    }

    void drawText(const QString& text, int x, int y, int wrapWidth) override
    {
        PageOperation operation = started(PageOperation::Text);
        operation.x = x;
        operation.y = y;
        operation.width = wrapWidth;
        operation.text = text;
        operations.push_back(operation);
    }
    void drawLine(int x1, int y1, int x2, int y2) override
    {
        PageOperation operation = started(PageOperation::Line);
        operation.x = x1;
        operation.y = y1;
        operation.x2 = x2;
        operation.y2 = y2;
        operations.push_back(operation);
    }
    void fillRect(int x, int y, int width, int height) override
    {
        PageOperation operation = started(PageOperation::FillRect);
        operation.x = x;
        operation.y = y;
        operation.width = width;
        operation.height = height;
        operations.push_back(operation);
    }
    void nextPage() override
    {
        operations.push_back(started(PageOperation::NewPage));
        ++pages;
    }

private:
    PageOperation started(PageOperation::Kind kind) const
    {
        PageOperation operation;
        operation.kind = kind;
        operation.page = pages;
        operation.color = foreColor;
        operation.font = textFont;
        operation.size = textSize;
        operation.bold = bold;
        operation.italic = italic;
        operation.underline = underline;
        return operation;
    }

    int width_;
    int height_;
};

} // namespace testsupport
