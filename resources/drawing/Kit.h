#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

// Shared colours and shapes of the program's pictures, so every icon speaks
// the same visual language: dark slate outlines, soft vertical gradients and
// paper that is never pure white (white is the transparent colour of most
// pictures).
namespace drawing {

namespace palette {
inline const QColor ink(59, 64, 72);
inline const QColor paper(251, 251, 247);
inline const QColor paperShade(228, 230, 226);
inline const QColor ruling(150, 178, 214);
inline const QColor kitRed(214, 58, 50);
inline const QColor kitRedDark(150, 32, 28);
inline const QColor calendarRed(210, 54, 48);
inline const QColor metalLight(226, 229, 234);
inline const QColor metalDark(150, 157, 168);
} // namespace palette

// The colour a fraction of the way from one colour to another.
QColor mix(const QColor& from, const QColor& to, qreal fraction);
QLinearGradient verticalGradient(const QRectF& rect, const QColor& top, const QColor& bottom);

// Fills a shape and outlines it with a pen of the given colour and width.
void fillAndOutline(QPainter& painter, const QPainterPath& shape, const QBrush& fill,
    const QColor& outline, qreal outlineWidth = 1.0);
QPainterPath roundedRect(const QRectF& rect, qreal radius);
QPainterPath ellipse(const QRectF& rect);

// A gear centred on a point, its teeth trapezoids between the two radii.
QPainterPath gearPath(QPointF centre, qreal outerRadius, qreal rootRadius, int teeth, qreal holeRadius);
void drawGear(QPainter& painter, QPointF centre, qreal outerRadius, qreal rootRadius, int teeth,
    qreal holeRadius);

// The pictures' lettering, in a font the build machine is sure to have so the
// pictures come out the same everywhere.
QFont pictureFont(int pixelSize, bool bold);

// A drop of blood whose round bottom fills the width of the rectangle.
QPainterPath dropPath(const QRectF& rect);
void drawBloodDrop(QPainter& painter, const QRectF& rect);

// A first-aid kit: a red case with a handle and a pale cross.
void drawFirstAidKit(QPainter& painter, const QRectF& caseRect, qreal outlineWidth);

// A desk printer, its paper tray above and a printed sheet in front.
void drawPrinter(QPainter& painter, const QRectF& bodyRect, qreal sheetWidth);

// A tear-off calendar page with a red band and two rings on top; returns the
// part of the page below the band for the caller to fill.
QRectF drawCalendarPage(QPainter& painter, const QRectF& pageRect, qreal bandHeight, qreal radius);

// The charcoal band of the day table's header.
void drawCharcoalBand(QPainter& painter, const QRectF& rect);
// A groove dividing the charcoal band, centred on x.
void drawBandDivider(QPainter& painter, qreal x, qreal top, qreal bottom);

// Ruled lines across an area, the first one a spacing below its top.
void drawRuledLines(QPainter& painter, const QRectF& area, qreal spacing, const QColor& colour,
    qreal width = 1.0);

} // namespace drawing
