/*
 * Draws the toolbar icons at fixed coordinates that span about 48 pixels, so most functions ignore
 * the size they are given; only drawHeadingsGear centres on it. Each icon is composed from the
 * kit's helpers. drawSheet gives the folder its ruled paper, while the calendar page, first-aid
 * kit and gear come whole from the kit.
 */
#include "Kit.h"
#include "Pictures.h"

namespace drawing {

namespace {

const QColor kManilaEdge(150, 104, 24);

void drawSheet(QPainter& painter, const QRectF& sheet)
{
    fillAndOutline(painter, roundedRect(sheet, 1), verticalGradient(sheet, palette::paper, palette::paperShade),
        QColor(120, 126, 136), 1);
    // The ruling sits 3 pixels in from each side of the sheet and stops 6 above its bottom.
    drawRuledLines(painter, sheet.adjusted(3, 1, -3, -6), 3.5, palette::ruling);
}

} // namespace

void drawFolderWithFiles(QPainter& painter, const QSizeF&)
{
    // The back panel's outline includes the tab on the upper left, which rises to y 8.5 before the
    // top steps down to 11.5 for the rest of the width.
    QPainterPath back;
    back.moveTo(4.5, 40.5);
    back.lineTo(4.5, 10.5);
    back.quadTo(4.5, 8.5, 6.5, 8.5);
    back.lineTo(16.5, 8.5);
    back.lineTo(19.5, 11.5);
    back.lineTo(41.5, 11.5);
    back.quadTo(43.5, 11.5, 43.5, 13.5);
    back.lineTo(43.5, 40.5);
    back.closeSubpath();
    fillAndOutline(painter, back, verticalGradient(QRectF(0, 8, 48, 32), QColor(226, 172, 62), QColor(192, 136, 34)),
        kManilaEdge, 1);

    // Order matters: the back panel, then two sheets each offset up and to the right, then the
    // front panel, which covers the sheets' lower parts.
    drawSheet(painter, QRectF(9.5, 7.5, 25, 24));
    drawSheet(painter, QRectF(14.5, 4.5, 25, 24));

    QPainterPath front;
    front.moveTo(3.5, 19.5);
    front.lineTo(44.5, 19.5);
    front.lineTo(43.5, 41.5);
    front.quadTo(43.3, 43.5, 41.5, 43.5);
    front.lineTo(6.5, 43.5);
    front.quadTo(4.7, 43.5, 4.5, 41.5);
    front.closeSubpath();
    fillAndOutline(painter, front, verticalGradient(QRectF(0, 19, 48, 25), QColor(250, 214, 120), QColor(228, 176, 70)),
        kManilaEdge, 1);
    // A light line just under the front panel's top edge.
    painter.setPen(QPen(QColor(253, 232, 170), 1));
    painter.drawLine(QPointF(5, 20.5), QPointF(43, 20.5));
}

void drawHeadingsGear(QPainter& painter, const QSizeF& size)
{
    drawGear(painter, QPointF(size.width() / 2, size.height() / 2), 21, 16, 10, 6.5);
}

void drawLogNotebook(QPainter& painter, const QSizeF&)
{
    const QRectF page(11.5, 4.5, 31, 40);
    // A copy of the page shifted 1.5 down and right is drawn first, so it shows as a second page
    // behind.
    fillAndOutline(painter, roundedRect(page.translated(1.5, 1.5), 2), palette::paperShade, QColor(120, 126, 136), 1);
    fillAndOutline(painter, roundedRect(page, 2), verticalGradient(page, palette::paper, QColor(236, 236, 230)),
        palette::ink, 1);
    drawRuledLines(painter, page.adjusted(1.5, 5, -1.5, -2), 4, palette::ruling);
    painter.setPen(QPen(QColor(222, 110, 104), 1));
    painter.drawLine(QPointF(page.left() + 6, page.top() + 1), QPointF(page.left() + 6, page.bottom() - 1));

    // The spiral binding along the left edge.
    painter.setBrush(Qt::NoBrush);
    // Every 5 pixels down the left edge comes a hole and a wire arc looping over the page edge.
    // The arc starts at 20 degrees and spans 160, given in Qt's sixteenths of a degree.
    for (qreal y = page.top() + 4; y < page.bottom() - 2; y += 5) {
        painter.setPen(QPen(QColor(40, 44, 50), 1.1));
        painter.drawEllipse(page.left() + 2.5, y, 2.2, 2.2);
        painter.setPen(QPen(QColor(96, 104, 116), 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(QRectF(page.left() - 5, y - 1.5, 9, 5), 20 * 16, 160 * 16);
    }
}

void drawFirstAidToolbar(QPainter& painter, const QSizeF&)
{
    drawFirstAidKit(painter, QRectF(4.5, 15.5, 39, 28), 1.2);
}

void drawLineChart(QPainter& painter, const QSizeF&)
{
    const QRectF board(4.5, 5.5, 39, 37);
    fillAndOutline(painter, roundedRect(board, 3), verticalGradient(board, palette::paper, QColor(232, 234, 230)),
        palette::ink, 1);
    const QRectF plot(10.5, 9.5, 29, 27);
    // The target band behind a day's readings.
    painter.fillRect(QRectF(plot.left(), 18, plot.width(), 9), QColor(120, 200, 140, 90));
    painter.setPen(QPen(QColor(214, 218, 224), 1));
    for (qreal x = plot.left() + 7; x < plot.right(); x += 7)
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    painter.setPen(QPen(palette::ink, 1.2));
    painter.drawLine(plot.topLeft(), plot.bottomLeft());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());

    // Fixed points inside the plot; each is then marked with a paper-filled dot drawn over the
    // line.
    const QPolygonF readings({QPointF(12, 31), QPointF(18, 21), QPointF(24, 25), QPointF(30, 13),
        QPointF(36, 19), QPointF(40, 12)});
    painter.setPen(QPen(QColor(40, 104, 184), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(readings);
    painter.setPen(QPen(QColor(30, 80, 150), 1.2));
    painter.setBrush(palette::paper);
    for (const QPointF& point : readings)
        painter.drawEllipse(point, 1.9, 1.9);
}

void drawDayPage(QPainter& painter, const QSizeF&)
{
    const QRectF days = drawCalendarPage(painter, QRectF(6.5, 6.5, 35, 37), 11, 3);
    painter.setFont(pictureFont(20, true));
    painter.setPen(palette::ink);
    // The number is centred in the part of the page below the band that drawCalendarPage returned,
    // moved one pixel down.
    painter.drawText(days.adjusted(0, 1, 0, 0), Qt::AlignCenter, QStringLiteral("17"));
}

} // namespace drawing
