/*
 * Draws the chart engine's graphics context through QPainter. Each drawing method reaches the
 * painter through ensurePainter, which opens one on the device if the caller supplied none;
 * useAntialiasing and paintShape then act on that painter directly. Lines and rectangles that run
 * along the axes are filled as whole-pixel spans without antialiasing. Diagonal lines, shapes and
 * text are antialiased. Text measures come from a font and metrics object cached in metrics()
 * while the font name and size stay the same. Small ovals and rectangles on a raster device are
 * drawn once into a cached image and copied after that.
 */
#include "chart/PainterContext.h"

#include "chart/GTGeneralPurpose.h"
#include "chart/PainterPicture.h"
#include "chart/Shape.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace chart {

namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// Maps a percent opacity to the colour's alpha, clamping first: for example 150 gives full opacity
// and -5 gives none.
QColor withOpacity(QColor color, int percent)
{
    color.setAlphaF(float(std::clamp(percent, 0, 100)) / 100.0f);
    return color;
}

// QuickDraw's rule: a rectangle of negative size covers the same pixels as
// its mirror image.
QRect normalized(int x, int y, int width, int height)
{
    // For example x 10 with width -4 becomes x 6 with width 4.
    if (width < 0) { x += width; width = -width; }
    if (height < 0) { y += height; height = -height; }
    return QRect(x, y, width, height);
}

bool finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

} // namespace

PainterContext::PainterContext(QPainter& painter, int width, int height)
    : myDevice(painter.device()), myPainter(&painter), myWidth(width), myHeight(height)
{
    // The caller's painter gets its pen, brush, font and hints back afterwards.
    painter.save();
    // Records the painter's current antialiasing hint so useAntialiasing only switches it when it
    // actually differs.
    myAntialiasing = painter.testRenderHint(QPainter::Antialiasing);
}

PainterContext::PainterContext(QPaintDevice& device)
    : myDevice(&device), myWidth(device.width()), myHeight(device.height())
{
}

PainterContext::~PainterContext()
{
    // An own painter is ended, and a borrowed one is restored to the state saved in the
    // constructor. A context that never drew has neither.
    if (myOwnPainter)
        myOwnPainter->end();
    else if (myPainter)
        myPainter->restore();
}

QPainter& PainterContext::painter()
{
    return ensurePainter();
}

QPainter& PainterContext::ensurePainter()
{
    if (!myPainter) {
        // Antialiasing starts off for shapes and on for text. myAntialiasing is set to match, so
        // the next useAntialiasing call sees the real hint.
        myOwnPainter = std::make_unique<QPainter>(myDevice);
        myPainter = myOwnPainter.get();
        myPainter->setRenderHint(QPainter::Antialiasing, false);
        myPainter->setRenderHint(QPainter::TextAntialiasing, true);
        myAntialiasing = false;
    }
    return *myPainter;
}

void PainterContext::useAntialiasing(bool on)
{
    // Needs myPainter to be set, so every caller runs ensurePainter first.
    if (myAntialiasing != on) {
        myPainter->setRenderHint(QPainter::Antialiasing, on);
        myAntialiasing = on;
    }
}

QFont PainterContext::fontFor(const QString& name, double size, const QPaintDevice* device)
{
    // The name "System" is matched without regard to case.
    QFont font = name.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0
        ? QFontDatabase::systemFont(QFontDatabase::GeneralFont)
        : QFont(name);
    // A device with no usable vertical DPI, or no device, falls back to 72, where pixels and
    // points are equal.
    const double dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 72.0;
    // Sizes arrive in device pixels; the point size that gives them depends
    // on the device's resolution.
    const double points = size * 72.0 / dpi;
    // For example 12 pixels on a 96 DPI device gives 12 * 72 / 96 = 9 points. A zero, negative or
    // non-finite result becomes 0.001, because the point size must be positive.
    font.setPointSizeF(std::isfinite(points) && points > 0 ? points : 0.001);
    return font;
}

const QFontMetricsF& PainterContext::metrics()
{
    // myFontSize starts at -1, so the first call always builds the font. Any later change of font
    // name or size rebuilds both the font and its metrics.
    if (!myMetrics || myFontName != textFont() || myFontSize != textSize()) {
        myFontName = textFont();
        myFontSize = textSize();
        myFont = fontFor(myFontName, myFontSize, myDevice);
        myMetrics = std::make_unique<QFontMetricsF>(myFont, myDevice);
    }
    return *myMetrics;
}

int PainterContext::textAscent()
{
    // A size of zero or less measures as 0 without building a font.
    return textSize() > 0 ? GTGeneralPurpose::toInteger(metrics().ascent()) : 0;
}

int PainterContext::textHeight()
{
    return textSize() > 0 ? GTGeneralPurpose::toInteger(metrics().height()) : 0;
}

double PainterContext::textWidth(const QString& text)
{
    return textSize() > 0 ? metrics().horizontalAdvance(text) : 0.0;
}

void PainterContext::drawLine(int x1, int y1, int x2, int y2)
{
    // A pen with no width or height draws nothing.
    const int pw = penWidth();
    const int ph = penHeight();
    if (pw <= 0 || ph <= 0)
        return;
    QPainter& p = ensurePainter();
    // A horizontal or vertical line is a rectangle covering the pen below and to the right of
    // every point. For example (10,5)-(20,5) with pen 2 by 3 fills x 10, y 5, width 12, height 3.
    if (x1 == x2 || y1 == y2) {
        useAntialiasing(false);
        const QRect span = normalized(std::min(x1, x2), std::min(y1, y2),
                                      std::abs(x2 - x1) + pw, std::abs(y2 - y1) + ph);
        p.fillRect(span, foreColor());
        return;
    }
    useAntialiasing(true);
    // A diagonal is stroked with the larger pen side and shifted by half the pen, so the stroke's
    // centre follows the pen's middle rather than its corner.
    QPen pen(foreColor(), std::max(pw, ph), Qt::SolidLine, Qt::SquareCap);
    p.setPen(pen);
    const QPointF middleOfPen(pw / 2.0, ph / 2.0);
    p.drawLine(QPointF(x1, y1) + middleOfPen, QPointF(x2, y2) + middleOfPen);
}

void PainterContext::drawRect(int x, int y, int width, int height)
{
    const QRect r = normalized(x, y, width, height);
    // The pen is clamped to the rectangle's size, so a thin rectangle fills solid instead of
    // spilling outside.
    const int pw = std::min(penWidth(), r.width());
    const int ph = std::min(penHeight(), r.height());
    if (r.isEmpty() || pw <= 0 || ph <= 0)
        return;
    QPainter& p = ensurePainter();
    useAntialiasing(false);
    const QColor color = foreColor();
    // The frame is filled as top and bottom bands of full width, then left and right bands between
    // them. For example 10 by 6 with pen 2 gives bands of 10x2, 10x2, 2x2 and 2x2.
    p.fillRect(QRect(r.left(), r.top(), r.width(), ph), color);
    p.fillRect(QRect(r.left(), r.top() + r.height() - ph, r.width(), ph), color);
    p.fillRect(QRect(r.left(), r.top() + ph, pw, r.height() - 2 * ph), color);
    p.fillRect(QRect(r.left() + r.width() - pw, r.top() + ph, pw, r.height() - 2 * ph), color);
}

void PainterContext::fillRect(int x, int y, int width, int height)
{
    const QRect r = normalized(x, y, width, height);
    if (r.isEmpty())
        return;
    QPainter& p = ensurePainter();
    useAntialiasing(false);
    p.fillRect(r, foreColor());
}

void PainterContext::drawText(const QString& text, int x, int y)
{
    if (text.isEmpty() || !(textSize() > 0))
        return;
    QPainter& p = ensurePainter();
    // Called only to bring myFont up to date with the current text font and size.
    metrics();
    p.setFont(myFont);
    p.setPen(foreColor());
    p.drawText(QPointF(x, y), text);
}

void PainterContext::drawPicture(Picture& picture, int x, int y)
{
    QPainter& p = ensurePainter();
    // Depth 0 holds only shapes, which are replayed one by one offset by (x, y). Any other depth
    // needs a PainterPicture with a raster; otherwise nothing is drawn.
    if (picture.depth() == 0) {
        for (const Shape& shape : picture.shapes())
            paintShape(shape, x, y);
        return;
    }
    auto* raster = dynamic_cast<PainterPicture*>(&picture);
    if (!raster || raster->image().isNull())
        return;
    // An opaque picture first gets a white ground under its raster, so its transparent pixels show
    // white.
    if (!picture.transparent) {
        useAntialiasing(false);
        p.fillRect(QRect(x, y, picture.width(), picture.height()), Qt::white);
    }
    p.drawImage(QPoint(x, y), raster->image());
}

void PainterContext::drawShape(const Shape& shape, int x, int y)
{
    ensurePainter();
    paintShape(shape, x, y);
}

void PainterContext::paintShape(const Shape& shape, double offsetX, double offsetY)
{
    QPainter& p = *myPainter;
    // A shape's x and y are its centre; bounds is its width and height centred there.
    const double cx = shape.x + offsetX;
    const double cy = shape.y + offsetY;
    if (!finite(cx, cy))
        return;
    useAntialiasing(true);
    // border and fill act as opacity percentages. A value of zero or less removes the pen or the
    // brush.
    const bool stroked = shape.border > 0 && shape.borderWidth > 0;
    const QPen border = stroked
        ? QPen(withOpacity(shape.borderColor, shape.border), shape.borderWidth,
               Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
        : QPen(Qt::NoPen);
    const QBrush fill = shape.fill > 0 ? QBrush(withOpacity(shape.fillColor, shape.fill))
                                       : QBrush(Qt::NoBrush);
    const QRectF bounds(cx - shape.width / 2, cy - shape.height / 2, shape.width, shape.height);
    switch (shape.kind) {
    case Shape::Kind::Curve: {
        // A curve is a straight stroke from (x, y) to (x2, y2) and is drawn only when it has a
        // visible border.
        const double ex = shape.x2 + offsetX;
        const double ey = shape.y2 + offsetY;
        if (!stroked || !finite(ex, ey))
            return;
        p.setPen(border);
        p.drawLine(QPointF(cx, cy), QPointF(ex, ey));
        return;
    }
    case Shape::Kind::Rectangle:
    case Shape::Kind::Oval:
        // When copySymbol does not apply, the shape is painted directly.
        if (copySymbol(shape, cx, cy, border, fill))
            return;
        p.setPen(border);
        p.setBrush(fill);
        if (shape.kind == Shape::Kind::Oval)
            p.drawEllipse(bounds);
        else
            p.drawRect(bounds);
        return;
    case Shape::Kind::Arc: {
        if (!finite(shape.startAngle, shape.arcAngle))
            return;
        // The wedge runs from the centre along the arc and back. Angles are in radians and are
        // converted to degrees for Qt.
        QPainterPath wedge(QPointF(cx, cy));
        // Qt counts angles anticlockwise on the screen; ours run clockwise.
        wedge.arcTo(bounds, -shape.startAngle * kDegreesPerRadian, -shape.arcAngle * kDegreesPerRadian);
        wedge.closeSubpath();
        p.setPen(border);
        p.setBrush(fill);
        p.drawPath(wedge);
        return;
    }
    case Shape::Kind::Figure: {
        if (shape.lines.isEmpty())
            return;
        // The outline is one chain: it starts at the first line's start and then goes to every
        // line's end. The start points of the other lines are not used.
        QPainterPath outline(shape.lines.first().p1() + QPointF(offsetX, offsetY));
        for (const QLineF& line : shape.lines)
            outline.lineTo(line.p2() + QPointF(offsetX, offsetY));
        outline.closeSubpath();
        p.setPen(border);
        p.setBrush(fill);
        p.drawPath(outline);
        return;
    }
    case Shape::Kind::Text: {
        // A text's fill is its opacity, so zero fill hides it.
        if (shape.text.isEmpty() || !(shape.textSize > 0) || shape.fill <= 0)
            return;
        const QFont font = fontFor(shape.textFont, shape.textSize, myDevice);
        const double width = QFontMetricsF(font, myDevice).horizontalAdvance(shape.text);
        // The text is centred on (cx, cy) with its baseline there and is turned by rotation
        // radians about that point. save and restore keep the rotation off later drawing.
        p.save();
        p.translate(cx, cy);
        p.rotate(shape.rotation * kDegreesPerRadian);
        p.setFont(font);
        p.setPen(withOpacity(shape.fillColor, shape.fill));
        p.drawText(QPointF(-width / 2, 0), shape.text);
        p.restore();
        return;
    }
    }
}

bool PainterContext::copySymbol(const Shape& shape, double centreX, double centreY, const QPen& border,
                                const QBrush& fill)
{
    QPainter& p = *myPainter;
    const int type = myDevice ? myDevice->devType() : 0;
    // Copying gives the same pixels only when the target is a raster, the centre lies on whole
    // pixels under a whole-pixel translation, and compositing, clipping and opacity leave source
    // pixels unchanged. It also needs a symbol under 64 pixels with a pen under 16.
    if ((type != QInternal::Image && type != QInternal::Pixmap) || centreX != std::floor(centreX)
        || centreY != std::floor(centreY) || p.transform().type() > QTransform::TxTranslate
        || p.transform().dx() != std::floor(p.transform().dx()) || p.transform().dy() != std::floor(p.transform().dy())
        || p.compositionMode() != QPainter::CompositionMode_SourceOver || p.hasClipping() || p.opacity() != 1
        || !(shape.width > 0 && shape.height > 0 && shape.width < 64 && shape.height < 64)
        || !(border.widthF() < 16))
        return false;
    // The cache is a linear list keyed on kind, size, pen and brush, so any change of colour or
    // width makes a new entry.
    auto found = std::find_if(mySymbols.begin(), mySymbols.end(), [&](const Symbol& symbol) {
        return symbol.kind == shape.kind && symbol.width == shape.width && symbol.height == shape.height
            && symbol.border == border && symbol.fill == fill;
    });
    if (found == mySymbols.end()) {
        // Drawn once on a clear ground, its centre on a whole pixel as every copy's is.
        const int half = int(std::ceil(std::max(shape.width, shape.height) / 2 + border.widthF())) + 1;
        Symbol symbol{shape.kind, shape.width, shape.height, border, fill,
                      QImage(2 * half + 1, 2 * half + 1, QImage::Format_ARGB32_Premultiplied), QPoint(half, half)};
        symbol.pixels.fill(Qt::transparent);
        QPainter drawing(&symbol.pixels);
        drawing.setRenderHint(QPainter::Antialiasing, true);
        drawing.setPen(border);
        drawing.setBrush(fill);
        const QRectF bounds(half - shape.width / 2, half - shape.height / 2, shape.width, shape.height);
        if (shape.kind == Shape::Kind::Oval)
            drawing.drawEllipse(bounds);
        else
            drawing.drawRect(bounds);
        drawing.end();
        mySymbols.push_back(std::move(symbol));
        found = mySymbols.end() - 1;
    }
    // The cached centre is placed on the requested centre, so the copy lands where a direct
    // drawing would.
    p.drawImage(QPoint(int(centreX) - found->centre.x(), int(centreY) - found->centre.y()), found->pixels);
    return true;
}

} // namespace chart
