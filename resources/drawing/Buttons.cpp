/*
 * Draws the small push-button pictures. Each public function first paints the shared bevelled face
 * with drawButtonFace, then lays its symbol over it. Plus and minus share drawHorizontalBar, and
 * plus adds a vertical bar at the same rounded centre. Delete draws a red cross with round caps.
 * The action-menu button takes its gear from the kit's gearPath and adds a small arrow.
 */
#include "Kit.h"
#include "Pictures.h"

namespace drawing {

namespace {

const QColor kSymbol(60, 65, 73);

void drawButtonFace(QPainter& painter, const QSizeF& size)
{
    const QRectF face(0, 0, size.width(), size.height());
    // The gradient runs from the face's top edge to its bottom edge; a one-pixel highlight is then
    // laid just inside the top.
    painter.fillRect(face, verticalGradient(face, QColor(252, 252, 252), QColor(222, 225, 229)));
    painter.fillRect(QRectF(1, 1, size.width() - 2, 1), QColor(254, 254, 254));
    painter.setPen(QPen(QColor(142, 147, 155), 1));
    painter.setBrush(Qt::NoBrush);
    // Insetting by half a pixel puts the 1-pixel pen on pixel centres, so all four edges of the
    // border stay crisp.
    painter.drawRect(face.adjusted(0.5, 0.5, -0.5, -0.5));
}

// Bars on whole pixels so the symbols stay sharp at their small size.
void drawHorizontalBar(QPainter& painter, const QSizeF& size)
{
    const int centreX = qRound(size.width() / 2);
    const int centreY = qRound(size.height() / 2);
    painter.fillRect(QRect(centreX - 5, centreY - 1, 10, 2), kSymbol);
}

} // namespace

void drawAddButton(QPainter& painter, const QSizeF& size)
{
    drawButtonFace(painter, size);
    drawHorizontalBar(painter, size);
    const int centreX = qRound(size.width() / 2);
    const int centreY = qRound(size.height() / 2);
    // The vertical bar is centred on the same rounded point as the horizontal one, so the two
    // cross exactly. For a 20 by 20 button, both bars span 5 to 15 and are 2 wide at 9 to 11.
    painter.fillRect(QRect(centreX - 1, centreY - 5, 2, 10), kSymbol);
}

void drawRemoveButton(QPainter& painter, const QSizeF& size)
{
    drawButtonFace(painter, size);
    drawHorizontalBar(painter, size);
}

void drawDeleteButton(QPainter& painter, const QSizeF& size)
{
    drawButtonFace(painter, size);
    const QPointF centre(size.width() / 2, size.height() / 2);
    painter.setPen(QPen(QColor(176, 44, 38), 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre + QPointF(-4, -4), centre + QPointF(4, 4));
    painter.drawLine(centre + QPointF(-4, 4), centre + QPointF(4, -4));
}

void drawActionMenuButton(QPainter& painter, const QSizeF& size)
{
    drawButtonFace(painter, size);
    // The gear sits 3 pixels left of centre to leave room for the menu arrow, which starts 9.5
    // past the gear's centre.
    const QPointF centre(size.width() / 2 - 3, size.height() / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSymbol);
    painter.drawPath(gearPath(centre, 7, 5.2, 8, 2));
    // The small arrow says the button opens a menu.
    const qreal arrowLeft = centre.x() + 9.5;
    QPolygonF arrow({QPointF(arrowLeft, centre.y() - 1.5), QPointF(arrowLeft + 6, centre.y() - 1.5),
        QPointF(arrowLeft + 3, centre.y() + 2)});
    painter.drawPolygon(arrow);
}

} // namespace drawing
