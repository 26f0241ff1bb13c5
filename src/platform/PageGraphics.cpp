/*
 * Draws printouts through a QPainter on a QPrinter, scaled so one unit is one point. Each measure
 * and layout builds its font anew from the current text settings. layOut places lines exactly one
 * rounded textHeight apart, so textHeight(text, wrapWidth) matches what drawText draws.
 */
#include "platform/PageGraphics.h"

#include "platform/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

#include <cmath>

namespace platform {

namespace {
// Every form of line break as the one a text layout breaks lines at.
QString withLineSeparators(QString text)
{
    // "\r\n" goes first, so it becomes one separator rather than two.
    text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    for (const QChar lineBreak : {QChar(u'\n'), QChar(u'\r'), QChar(QChar::ParagraphSeparator)})
        text.replace(lineBreak, QChar::LineSeparator);
    return text;
}
} // namespace

PageGraphics::~PageGraphics() = default;

PrinterPageGraphics::PrinterPageGraphics(QPrinter& printer)
    : printer_(printer)
    , painter_(std::make_unique<QPainter>())
{
    // When painting cannot begin, the width and height stay 0 and isActive reports false.
    if (!painter_->begin(&printer))
        return;
    // Page units are points, whatever the printer's resolution.
    const double scale = printer.resolution() / 72.0;
    painter_->scale(scale, scale);
    const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Point);
    // Truncated to whole points: Letter with the default 24-point margins gives 612-48 = 564 by
    // 792-48 = 744.
    width_ = int(printable.width());
    height_ = int(printable.height());
}

PrinterPageGraphics::~PrinterPageGraphics()
{
    if (painter_->isActive())
        painter_->end();
}

bool PrinterPageGraphics::isActive() const
{
    return painter_->isActive();
}

QFont PrinterPageGraphics::font() const
{
    QFont result = platform::font(textFont, textSize, bold);
    result.setItalic(italic);
    result.setUnderline(underline);
    return result;
}

int PrinterPageGraphics::textAscent()
{
    return int(std::lround(QFontMetricsF(font()).ascent()));
}

int PrinterPageGraphics::textHeight()
{
    return int(std::lround(QFontMetricsF(font()).height()));
}

double PrinterPageGraphics::textWidth(const QString& text)
{
    return QFontMetricsF(font()).horizontalAdvance(text);
}

std::unique_ptr<QTextLayout> PrinterPageGraphics::layOut(const QString& text, int wrapWidth)
{
    auto layout = std::make_unique<QTextLayout>(withLineSeparators(text), font());
    QTextOption option;
    option.setWrapMode(wrapWidth > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout->setTextOption(option);
    // Lines stand one line height apart, the height the measures give.
    const int lineHeight = textHeight();
    int lines = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        if (wrapWidth > 0)
            line.setLineWidth(wrapWidth);
        // Lines are placed at whole multiples of the rounded line height, not at the font's own
        // spacing.
        line.setPosition(QPointF(0, lines * lineHeight));
        ++lines;
    }
    layout->endLayout();
    return layout;
}

int PrinterPageGraphics::textHeight(const QString& text, int wrapWidth)
{
    // At least one line's height, even when the layout produced no lines.
    return std::max(1, layOut(text, wrapWidth)->lineCount()) * textHeight();
}

void PrinterPageGraphics::drawText(const QString& text, int x, int y, int wrapWidth)
{
    const std::unique_ptr<QTextLayout> layout = layOut(text, wrapWidth);
    if (layout->lineCount() == 0)
        return;
    painter_->setPen(foreColor);
    // The layout's top is raised by the first line's ascent, so that line's baseline lands on y.
    layout->draw(painter_.get(), QPointF(x, y - layout->lineAt(0).ascent()));
}

void PrinterPageGraphics::drawLine(int x1, int y1, int x2, int y2)
{
    // A width of 1 is one point under the constructor's scale.
    painter_->setPen(QPen(foreColor, 1));
    painter_->drawLine(x1, y1, x2, y2);
}

void PrinterPageGraphics::fillRect(int x, int y, int width, int height)
{
    painter_->fillRect(QRect(x, y, width, height), foreColor);
}

void PrinterPageGraphics::nextPage()
{
    printer_.newPage();
}

} // namespace platform
