#include "Kit.h"
#include "Pictures.h"

#include <QRadialGradient>

#include <algorithm>

namespace drawing {

namespace {

// One colour per band. They differ in lightness as well as hue so that people
// with red-green colour blindness tell them apart: a dark red, a light orange,
// a mid teal green, a light sky blue and a dark purple.
const QColor kTooHigh(178, 18, 30);
const QColor kHigh(255, 180, 30);
const QColor kTargetZone(46, 196, 150);
const QColor kLow(88, 198, 250);
const QColor kTooLow(108, 38, 170);

void drawLight(QPainter& painter, const QSizeF& size, const QColor& colour)
{
    const QPointF centre(size.width() / 2, size.height() / 2);
    const qreal radius = std::min(size.width(), size.height()) / 2 - 0.1;
    painter.setPen(Qt::NoPen);

    // A dark bezel keeps the edge off white on every row colour.
    painter.setBrush(mix(colour, Qt::black, 0.45));
    painter.drawEllipse(centre, radius, radius);

    QRadialGradient glass(centre + QPointF(-radius * 0.2, -radius * 0.25), radius * 1.05);
    glass.setColorAt(0, mix(colour, Qt::white, 0.22));
    glass.setColorAt(0.6, colour);
    glass.setColorAt(1, mix(colour, Qt::black, 0.28));
    painter.setBrush(glass);
    painter.drawEllipse(centre, radius - 1, radius - 1);

    // The gloss: a pale crescent over the top half, never reaching white.
    const QRectF gloss(centre.x() - radius * 0.58, centre.y() - radius * 0.8, radius * 1.16, radius * 0.78);
    QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
    shine.setColorAt(0, mix(colour, QColor(255, 255, 255), 0.65));
    QColor fade = mix(colour, Qt::white, 0.4);
    fade.setAlpha(0);
    shine.setColorAt(1, fade);
    painter.setBrush(shine);
    painter.drawEllipse(gloss);
}

} // namespace

void drawTooHighLight(QPainter& painter, const QSizeF& size)
{
    drawLight(painter, size, kTooHigh);
}

void drawHighLight(QPainter& painter, const QSizeF& size)
{
    drawLight(painter, size, kHigh);
}

void drawTargetZoneLight(QPainter& painter, const QSizeF& size)
{
    drawLight(painter, size, kTargetZone);
}

void drawLowLight(QPainter& painter, const QSizeF& size)
{
    drawLight(painter, size, kLow);
}

void drawTooLowLight(QPainter& painter, const QSizeF& size)
{
    drawLight(painter, size, kTooLow);
}

} // namespace drawing
