/*
 * Draws the icons for window buttons and rows. Most size their shapes from the canvas they are
 * given and place 1-pixel outlines on half-pixel offsets so they fall on pixel centres. They draw
 * calendar pages, printers and the first-aid kit through the kit. drawWebLink works differently:
 * it draws at fixed coordinates and ignores the size.
 */
#include "Kit.h"
#include "Pictures.h"

#include <QRadialGradient>

#include <cmath>

namespace drawing {

void drawInsertDate(QPainter& painter, const QSizeF& size)
{
    const QRectF page(2.5, 5.5, size.width() - 5, size.height() - 8);
    // The returned rect is the part of the page below its 8-pixel band, where the day cells go.
    const QRectF days = drawCalendarPage(painter, page, 8, 2.5);
    // A month of day cells with today's marked.
    const int columns = 4;
    const int rows = 3;
    const int cell = 5;
    // The grid is 4 cells of 5 with 1-pixel gaps, 23 wide, centred in that area and rounded to
    // whole pixels so the cells stay sharp. On a canvas 32 wide the centre is 16, so left is
    // qRound(16 - 11.5) = 5.
    const int left = qRound(days.center().x() - (columns * cell + (columns - 1)) / 2.0);
    const int top = qRound(days.top() + 2.5);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QRect box(left + column * (cell + 1), top + row * (cell + 1), cell, cell);
            // Row 1, column 2 is filled in calendar red as today's cell; the others are grey.
            const bool today = row == 1 && column == 2;
            painter.fillRect(box, today ? palette::calendarRed : QColor(196, 201, 209));
        }
    }
}

void drawPrintItem(QPainter& painter, const QSizeF& size)
{
    // The two printer icons differ only in the body's top and the printed sheet's width.
    drawPrinter(painter, QRectF(3.5, 14.5, size.width() - 7, 13), 20);
}

void drawGraphPrinter(QPainter& painter, const QSizeF& size)
{
    drawPrinter(painter, QRectF(3.5, 12.5, size.width() - 7, 13), 22);
}

void drawSaveToDisk(QPainter& painter, const QSizeF& size)
{
    const qreal side = 27;
    // The 27-pixel disk is centred on a whole pixel and then moved half a pixel, so its outline
    // lands on pixel centres. On a canvas 32 wide it starts at qRound(2.5) + 0.5 = 3.5.
    const QRectF disk(qRound((size.width() - side) / 2) + 0.5, 3.5, side, side);
    QPainterPath body;
    const qreal cut = 4;
    // Three corners are rounded with a radius of 2; the top right is cut off diagonally 4 pixels
    // along each side.
    body.moveTo(disk.left() + 2, disk.top());
    body.lineTo(disk.right() - cut, disk.top());
    body.lineTo(disk.right(), disk.top() + cut);
    body.lineTo(disk.right(), disk.bottom() - 2);
    body.quadTo(disk.right(), disk.bottom(), disk.right() - 2, disk.bottom());
    body.lineTo(disk.left() + 2, disk.bottom());
    body.quadTo(disk.left(), disk.bottom(), disk.left(), disk.bottom() - 2);
    body.lineTo(disk.left(), disk.top() + 2);
    body.quadTo(disk.left(), disk.top(), disk.left() + 2, disk.top());
    fillAndOutline(painter, body, verticalGradient(disk, QColor(78, 128, 196), QColor(40, 78, 138)),
        QColor(28, 52, 92), 1);

    // The metal shutter with its window, then the paper label.
    const QRectF shutter(disk.left() + 6, disk.top(), 14, 9);
    fillAndOutline(painter, roundedRect(shutter, 0.8),
        verticalGradient(shutter, palette::metalLight, palette::metalDark), QColor(70, 76, 86), 1);
    painter.fillRect(QRectF(shutter.left() + 9, shutter.top() + 2, 3, 5), QColor(52, 58, 66));
    // The label starts 14 below the disk's top and, being side minus 14 tall, ends on the disk's
    // bottom edge.
    const QRectF label(disk.left() + 4, disk.top() + 14, side - 8, side - 14);
    fillAndOutline(painter, roundedRect(label, 0.8), palette::paper, QColor(28, 52, 92), 1);
    // Raising the area by half a pixel puts the first rule 2.5 below the label's top.
    drawRuledLines(painter, label.adjusted(2, -0.5, -2, 0), 3, palette::ruling);
}

void drawEnvelope(QPainter& painter, const QSizeF& size)
{
    const QRectF envelope(1.5, 4.5, size.width() - 3, size.height() - 8);
    fillAndOutline(painter, roundedRect(envelope, 1), verticalGradient(envelope, palette::paper, QColor(218, 225, 234)),
        palette::ink, 1);
    // The flap's point sits at 0.58 of the height. The lower fold lines stop 2.5 short of it on
    // each side and one pixel above it.
    const QPointF fold(envelope.center().x(), envelope.top() + envelope.height() * 0.58);
    painter.setPen(QPen(QColor(150, 158, 170), 1));
    painter.drawLine(envelope.bottomLeft() + QPointF(0.5, -0.5), fold + QPointF(-2.5, -1));
    painter.drawLine(envelope.bottomRight() + QPointF(-0.5, -0.5), fold + QPointF(2.5, -1));
    // The flap is an open path from the top-left corner to the point and on to the top-right.
    // Filling closes it along the top edge, and that edge's stroke comes from the envelope's own
    // outline.
    QPainterPath flap(envelope.topLeft());
    flap.lineTo(fold);
    flap.lineTo(envelope.topRight());
    fillAndOutline(painter, flap, verticalGradient(envelope, QColor(236, 240, 246), QColor(212, 220, 231)),
        palette::ink, 1);
}

void drawFirstAidKitButton(QPainter& painter, const QSizeF& size)
{
    drawFirstAidKit(painter, QRectF(2.5, 10.5, size.width() - 5, size.height() - 13), 1);
}

void drawBathroomScale(QPainter& painter, const QSizeF& size)
{
    const QRectF platform(2.5, 2.5, size.width() - 5, size.height() - 4);
    fillAndOutline(painter, roundedRect(platform, 5),
        verticalGradient(platform, QColor(240, 242, 245), QColor(196, 201, 209)), palette::ink, 1);

    // The dial window with its red needle.
    const QRectF dial(platform.center().x() - 6, platform.top() + 3, 12, 8);
    fillAndOutline(painter, roundedRect(dial, 1.5), QColor(46, 52, 62), palette::ink, 1);
    painter.setPen(QPen(QColor(200, 206, 214), 0.8));
    // Tick marks every 2 pixels along the top of the dial, stopping a pixel short of its right
    // edge.
    for (qreal x = dial.left() + 2.5; x < dial.right() - 1; x += 2)
        painter.drawLine(QPointF(x, dial.top() + 1.5), QPointF(x, dial.top() + 3));
    painter.setPen(QPen(QColor(236, 70, 60), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(dial.center().x(), dial.bottom() - 1), QPointF(dial.center().x() + 2.5, dial.top() + 2));

    // Two ribbed foot pads.
    for (qreal left : {platform.left() + 4, platform.center().x() + 1.5}) {
        const QRectF pad(left, platform.top() + 14, platform.width() / 2 - 5.5, platform.height() - 17);
        fillAndOutline(painter, roundedRect(pad, 2.5),
            verticalGradient(pad, QColor(150, 157, 168), QColor(110, 117, 128)), QColor(80, 86, 96), 0.8);
        painter.setPen(QPen(QColor(180, 186, 195), 0.8));
        for (qreal y = pad.top() + 3; y < pad.bottom() - 1.5; y += 2.5)
            painter.drawLine(QPointF(pad.left() + 1.8, y), QPointF(pad.right() - 1.8, y));
    }
}

void drawWebLink(QPainter& painter, const QSizeF&)
{
    // A file-icon sized globe at (10, 7) of a row picture, like a file's icon.
    const QRectF globe(10.5, 7.5, 15, 15);
    const QPointF centre = globe.center();
    const qreal radius = globe.width() / 2;
    // The sea's gradient centre is shifted up and left and its radius reaches 1.4 of the globe's,
    // so the light part falls upper left.
    QRadialGradient sea(centre + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.4);
    sea.setColorAt(0, QColor(124, 186, 240));
    sea.setColorAt(1, QColor(30, 92, 170));
    fillAndOutline(painter, ellipse(globe), sea, QColor(22, 70, 132), 1);

    painter.save();
    painter.setPen(QPen(QColor(226, 238, 250, 220), 0.9));
    painter.setBrush(Qt::NoBrush);
    // The meridian ellipse is 0.42 of the radius wide and the globe's full height.
    painter.drawEllipse(centre, radius * 0.42, radius);
    painter.drawLine(QPointF(centre.x(), globe.top()), QPointF(centre.x(), globe.bottom()));
    painter.drawLine(QPointF(globe.left(), centre.y()), QPointF(globe.right(), centre.y()));
    const qreal parallel = radius * 0.55;
    // The parallels sit 0.55 of the radius above and below the equator, each as long as the
    // circle's chord there. For a radius of 7.5 the offset is 4.125, so the half chord is
    // sqrt(56.25 - 17.02), about 6.26.
    const qreal halfChord = std::sqrt(radius * radius - parallel * parallel);
    for (qreal y : {centre.y() - parallel, centre.y() + parallel})
        painter.drawLine(QPointF(centre.x() - halfChord, y), QPointF(centre.x() + halfChord, y));
    painter.restore();
}

} // namespace drawing
