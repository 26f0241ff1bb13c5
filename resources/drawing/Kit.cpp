/*
 * Implements the shared drawing kit that the picture functions build on. It covers colour mixing
 * and vertical gradients, path builders for rounded rectangles, ellipses, gears and drops, and
 * composite drawings of a first-aid kit, a printer and a calendar page. Most shapes are drawn
 * through fillAndOutline, which saves and restores the painter around each shape, so pen and brush
 * never leak from one shape to the next. The larger composites also save on entry and restore
 * before returning. drawCharcoalBand and drawBandDivider only fill rectangles and leave pen and
 * brush alone.
 */
#include "Kit.h"

#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace drawing {

QColor mix(const QColor& from, const QColor& to, qreal fraction)
{
    // Each channel, alpha included, moves linearly and is rounded. Mixing a red of 214 toward
    // black at 0.18 gives qRound(214 - 214 * 0.18) = qRound(175.48) = 175. Nothing here clamps the
    // fraction; every caller shown passes a value between 0 and 1.
    const auto channel = [fraction](int a, int b) { return qRound(a + (b - a) * fraction); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
        channel(from.blue(), to.blue()), channel(from.alpha(), to.alpha()));
}

QLinearGradient verticalGradient(const QRectF& rect, const QColor& top, const QColor& bottom)
{
    // Both end points share the rect's left x, so the colour changes only with y: the top colour
    // at the rect's top edge, the bottom colour at its bottom edge.
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

void fillAndOutline(QPainter& painter, const QPainterPath& shape, const QBrush& fill,
    const QColor& outline, qreal outlineWidth)
{
    // Saving first means the pen and brush set below are undone on return, leaving the caller's
    // painter as it was.
    painter.save();
    painter.setBrush(fill);
    // A width of zero or less means fill only. drawCalendarPage uses this to fill its page, draw
    // the band, then stroke the outline in a second call.
    if (outlineWidth > 0)
        painter.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        painter.setPen(Qt::NoPen);
    painter.drawPath(shape);
    painter.restore();
}

QPainterPath roundedRect(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QFont pictureFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // A pixel size rather than a point size keeps the lettering tied to the picture's pixel grid,
    // whatever the screen's resolution.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QPainterPath ellipse(const QRectF& rect)
{
    QPainterPath path;
    path.addEllipse(rect);
    return path;
}

QPainterPath gearPath(QPointF centre, qreal outerRadius, qreal rootRadius, int teeth, qreal holeRadius)
{
    // step is the angle one tooth and its gap share; with 8 teeth it is pi/4, 45 degrees.
    const qreal step = 2 * std::numbers::pi / teeth;
    const auto at = [centre](qreal radius, qreal angle) {
        return centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    };
    QPolygonF outline;
    for (int tooth = 0; tooth < teeth; ++tooth) {
        // Start half a step off the vertical so a tooth never stands straight
        // up, which reads more like a gear at small sizes.
        const qreal angle = tooth * step - std::numbers::pi / 2 + step / 2;
        // Each tooth adds five points. The flank rises from the root radius at 0.27 of a step
        // before the tooth's angle to the outer radius at 0.17. It crosses the tip, falls back at
        // +0.17 and +0.27, and a last root point at half a step runs along the gap toward the next
        // tooth. With 8 teeth the tip spans 0.34 of 45 degrees, about 15 degrees.
        outline << at(rootRadius, angle - 0.27 * step) << at(outerRadius, angle - 0.17 * step)
                << at(outerRadius, angle + 0.17 * step) << at(rootRadius, angle + 0.27 * step)
                << at(rootRadius, angle + 0.5 * step);
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    // The odd-even rule makes the hole circle cut through the gear body instead of filling over
    // it; for a clean hole, holeRadius has to stay inside rootRadius.
    path.addEllipse(centre, holeRadius, holeRadius);
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

void drawGear(QPainter& painter, QPointF centre, qreal outerRadius, qreal rootRadius, int teeth,
    qreal holeRadius)
{
    const QPainterPath gear = gearPath(centre, outerRadius, rootRadius, teeth, holeRadius);
    QLinearGradient metal(centre - QPointF(outerRadius, outerRadius), centre + QPointF(outerRadius, outerRadius));
    metal.setColorAt(0, QColor(198, 204, 212));
    metal.setColorAt(1, QColor(104, 113, 126));
    // Gears with an outer radius above 12 get the thicker outline and the hub ring below;
    // drawHeadingsGear's radius of 21 takes that branch.
    fillAndOutline(painter, gear, metal, QColor(62, 68, 78), outerRadius > 12 ? 1.2 : 0.9);
    if (outerRadius > 12) {
        // A bevelled hub gives the large gear some depth.
        const qreal hub = (rootRadius + holeRadius) / 2;
        painter.save();
        painter.setPen(QPen(QColor(236, 238, 241, 170), 1.4));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, hub, hub);
        painter.restore();
    }
}

QPainterPath dropPath(const QRectF& rect)
{
    // The round bottom is a circle as wide as the rect, centred one radius above the bottom edge.
    // The tip is the top centre of the rect, so the drop tapers only when the rect is taller than
    // it is wide.
    const qreal radius = rect.width() / 2;
    const qreal centreX = rect.center().x();
    const qreal centreY = rect.bottom() - radius;
    const qreal top = rect.top();
    QPainterPath path(QPointF(centreX, top));
    // The right-hand curve runs from the tip to the circle's rightmost point. The arc then sweeps
    // 180 degrees clockwise under the bottom to the leftmost point, and the mirrored curve climbs
    // back to the tip.
    path.cubicTo(centreX + radius * 0.2, top + (centreY - top) * 0.35, centreX + radius, centreY - radius * 0.6,
        centreX + radius, centreY);
    path.arcTo(QRectF(centreX - radius, centreY - radius, 2 * radius, 2 * radius), 0, -180);
    path.cubicTo(centreX - radius, centreY - radius * 0.6, centreX - radius * 0.2, top + (centreY - top) * 0.35,
        centreX, top);
    path.closeSubpath();
    return path;
}

void drawBloodDrop(QPainter& painter, const QRectF& rect)
{
    // The gradient centre sits 0.18 of the width left of the rect's centre, with a radius of 0.7
    // of the height, so the brightest red falls left of centre.
    QRadialGradient blood(rect.center() + QPointF(-rect.width() * 0.18, rect.height() * 0.05), rect.height() * 0.7);
    blood.setColorAt(0, QColor(238, 72, 62));
    blood.setColorAt(0.7, QColor(196, 30, 32));
    blood.setColorAt(1, QColor(150, 18, 22));
    // The outline grows with the drop but never goes below one pixel; a drop 44 wide gets 2.
    fillAndOutline(painter, dropPath(rect), blood, QColor(120, 16, 20), std::max(1.0, rect.width() / 22));

    // A soft highlight on the upper left of the round part.
    const QRectF shine(rect.left() + rect.width() * 0.2, rect.top() + rect.height() * 0.45, rect.width() * 0.22,
        rect.height() * 0.26);
    QRadialGradient glow(shine.center(), shine.width() / 1.6);
    glow.setColorAt(0, QColor(255, 214, 208, 210));
    glow.setColorAt(1, QColor(255, 214, 208, 0));
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(shine);
    painter.restore();
}

void drawFirstAidKit(QPainter& painter, const QRectF& caseRect, qreal outlineWidth)
{
    painter.save();
    // The handle is 0.38 of the case's width, centred, and starts 0.24 of the case height above
    // its top. It reaches 0.16 into the case, which is drawn next and covers that part, so only
    // the arch shows.
    const QRectF handle(caseRect.center().x() - caseRect.width() * 0.19, caseRect.top() - caseRect.height() * 0.24,
        caseRect.width() * 0.38, caseRect.height() * 0.4);
    painter.setPen(QPen(palette::kitRedDark, outlineWidth * 2.4));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(handle, handle.height() * 0.3, handle.height() * 0.3);

    const qreal radius = caseRect.height() * 0.13;
    fillAndOutline(painter, roundedRect(caseRect, radius),
        verticalGradient(caseRect, mix(palette::kitRed, Qt::white, 0.18), mix(palette::kitRed, Qt::black, 0.18)),
        palette::kitRedDark, outlineWidth);

    // The arms are 0.62 of the case's shorter side and 0.34 of that thick. For the toolbar's 39 by
    // 28 case, an arm is 17.36 and its thickness about 5.9.
    const qreal arm = std::min(caseRect.width(), caseRect.height()) * 0.62;
    const qreal thickness = arm * 0.34;
    const QPointF centre = caseRect.center();
    QPainterPath cross;
    cross.addRect(QRectF(centre.x() - arm / 2, centre.y() - thickness / 2, arm, thickness));
    cross.addRect(QRectF(centre.x() - thickness / 2, centre.y() - arm / 2, thickness, arm));
    // Winding fill followed by simplified() merges the two overlapping bars into one outline, so
    // the stroke traces the cross's edge and not the square where the bars overlap.
    cross.setFillRule(Qt::WindingFill);
    cross = cross.simplified();
    fillAndOutline(painter, cross, palette::paper, mix(palette::kitRed, Qt::black, 0.3), outlineWidth * 0.6);
    painter.restore();
}

void drawPrinter(QPainter& painter, const QRectF& bodyRect, qreal sheetWidth)
{
    painter.save();
    const qreal centreX = bodyRect.center().x();
    const qreal line = bodyRect.height() > 13 ? 1.0 : 0.9;

    // The blank sheet waiting in the tray behind the body.
    const QRectF blank(centreX - sheetWidth / 2, bodyRect.top() - bodyRect.height() * 0.75, sheetWidth,
        bodyRect.height() * 0.75 + 2);
    fillAndOutline(painter, roundedRect(blank, 0.5), palette::paper, palette::ink, line);

    fillAndOutline(painter, roundedRect(bodyRect, 2.5),
        verticalGradient(bodyRect, palette::metalLight, palette::metalDark), palette::ink, line);
    // The paper slot across the front.
    const qreal slotY = bodyRect.top() + bodyRect.height() * 0.62;
    painter.setPen(QPen(QColor(44, 48, 54), 1.6));
    painter.drawLine(QPointF(centreX - sheetWidth / 2 - 2, slotY), QPointF(centreX + sheetWidth / 2 + 2, slotY));
    // A green power light.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 180, 80));
    painter.drawEllipse(QPointF(bodyRect.right() - 4, bodyRect.top() + 3.5), 1.3, 1.3);

    // The printed sheet coming out of the slot.
    const qreal printedBottom = bodyRect.bottom() + bodyRect.height() * 0.6;
    const QRectF printed(centreX - sheetWidth / 2, slotY, sheetWidth, printedBottom - slotY);
    fillAndOutline(painter, roundedRect(printed, 0.5), palette::paper, palette::ink, line);
    painter.setPen(QPen(QColor(120, 126, 136), 1));
    // Text lines come every 2.5 pixels. A line within 4 pixels of the sheet's bottom stops at the
    // centre, making a short last line.
    for (qreal y = printed.top() + 3.5; y < printed.bottom() - 1.5; y += 2.5) {
        const qreal right = y > printed.bottom() - 4 ? printed.center().x() : printed.right() - 3;
        painter.drawLine(QPointF(printed.left() + 3, y), QPointF(right, y));
    }
    painter.restore();
}

QRectF drawCalendarPage(QPainter& painter, const QRectF& pageRect, qreal bandHeight, qreal radius)
{
    painter.save();
    const QPainterPath page = roundedRect(pageRect, radius);
    const qreal outline = pageRect.width() > 30 ? 1.2 : 1.0;
    // The page is filled without an outline first, so the band and its dividing line can be drawn
    // inside it before the outline is stroked over both at the end.
    fillAndOutline(painter, page, verticalGradient(pageRect, palette::paper, palette::paperShade), palette::ink, 0);

    const QRectF band(pageRect.left(), pageRect.top(), pageRect.width(), bandHeight);
    // Clipping to the rounded page keeps the band's fill inside the rounded top corners. Clipping
    // is switched off again before the rings, which have to reach above the page.
    painter.setClipPath(page);
    painter.fillRect(band, verticalGradient(band, mix(palette::calendarRed, Qt::white, 0.15),
                               mix(palette::calendarRed, Qt::black, 0.15)));
    painter.setClipping(false);
    painter.setPen(QPen(mix(palette::calendarRed, Qt::black, 0.45), 1));
    painter.drawLine(QPointF(pageRect.left(), band.bottom()), QPointF(pageRect.right(), band.bottom()));
    fillAndOutline(painter, page, Qt::NoBrush, palette::ink, outline);

    // The two binder rings reach over the page's top edge.
    const qreal ringWidth = std::max(2.0, pageRect.width() * 0.08);
    const qreal ringHeight = bandHeight * 0.8;
    // The rings sit at 0.28 and 0.72 of the width and start 0.4 of their height above the page's
    // top, so they straddle its edge.
    for (qreal fraction : {0.28, 0.72}) {
        const QRectF ring(pageRect.left() + pageRect.width() * fraction - ringWidth / 2,
            pageRect.top() - ringHeight * 0.4, ringWidth, ringHeight);
        fillAndOutline(painter, roundedRect(ring, ringWidth / 2),
            verticalGradient(ring, QColor(214, 218, 224), QColor(120, 126, 136)), palette::ink, 0.8);
    }
    painter.restore();
    // The returned rect runs from the band's bottom to the page's bottom; callers place the day
    // number or day cells in it.
    return QRectF(pageRect.left(), band.bottom(), pageRect.width(), pageRect.bottom() - band.bottom());
}

void drawCharcoalBand(QPainter& painter, const QRectF& rect)
{
    QLinearGradient charcoal(rect.topLeft(), rect.bottomLeft());
    charcoal.setColorAt(0, QColor(92, 96, 102));
    charcoal.setColorAt(0.45, QColor(60, 63, 68));
    charcoal.setColorAt(1, QColor(34, 36, 40));
    painter.fillRect(rect, charcoal);
    // A one-pixel light line along the top and a dark one along the bottom edge the band.
    painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), 1), QColor(120, 124, 130));
    painter.fillRect(QRectF(rect.left(), rect.bottom() - 1, rect.width(), 1), QColor(20, 21, 23));
}

void drawBandDivider(QPainter& painter, qreal x, qreal top, qreal bottom)
{
    // A dark pixel column just left of x and a light one starting at x make the groove, so a
    // whole-number x keeps both sharp.
    painter.fillRect(QRectF(x - 1, top, 1, bottom - top), QColor(24, 25, 28));
    painter.fillRect(QRectF(x, top, 1, bottom - top), QColor(104, 108, 114));
}

void drawRuledLines(QPainter& painter, const QRectF& area, qreal spacing, const QColor& colour, qreal width)
{
    painter.save();
    painter.setPen(QPen(colour, width));
    // Lines start one spacing below the top and stop before the bottom, so an area no taller than
    // one spacing gets none.
    for (qreal y = area.top() + spacing; y < area.bottom(); y += spacing)
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    painter.restore();
}

} // namespace drawing
