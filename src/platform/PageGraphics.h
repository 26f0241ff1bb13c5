#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <memory>

class QPainter;
class QPrinter;
class QTextLayout;

namespace platform {

// A printed page as the printouts draw on it: page units of 72 to the inch,
// the origin at the top-left corner of the printable area, y growing down.
// The text settings and the fore colour hold until they are changed. A
// text's y is its first baseline; a wrap width of 0 or less keeps it on one
// line, a positive one wraps it at word boundaries (inside a word too long
// for the width).
class PageGraphics {
public:
    virtual ~PageGraphics();

    QString textFont = QStringLiteral("System");
    int textSize = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor foreColor = QColor(0, 0, 0);

    // The printable area.
    virtual int width() const = 0;
    virtual int height() const = 0;

    // Measures at the current text settings; textHeight is one line's.
    virtual int textAscent() = 0;
    virtual int textHeight() = 0;
    virtual double textWidth(const QString& text) = 0;
    // The height of the text wrapped at the width: one line's height per line.
    virtual int textHeight(const QString& text, int wrapWidth) = 0;

    virtual void drawText(const QString& text, int x, int y, int wrapWidth) = 0;
    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
    virtual void fillRect(int x, int y, int width, int height) = 0;
    virtual void nextPage() = 0;
};

// The pages of a printer that the print dialog gave.
class PrinterPageGraphics : public PageGraphics {
public:
    explicit PrinterPageGraphics(QPrinter& printer);
    ~PrinterPageGraphics() override;

    // False when the printer could not be drawn on; nothing is printed then.
    bool isActive() const;

    int width() const override { return width_; }
    int height() const override { return height_; }
    int textAscent() override;
    int textHeight() override;
    double textWidth(const QString& text) override;
    int textHeight(const QString& text, int wrapWidth) override;
    void drawText(const QString& text, int x, int y, int wrapWidth) override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    void fillRect(int x, int y, int width, int height) override;
    void nextPage() override;

private:
    QFont font() const;
    std::unique_ptr<QTextLayout> layOut(const QString& text, int wrapWidth);

    QPrinter& printer_;
    std::unique_ptr<QPainter> painter_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace platform
