/*
 * Draws the application icon: a leather-bound book with its pages showing behind the cover, a
 * darker stitched spine, a label carrying a small red line of readings, and a blood drop on the
 * body. drawApplicationIcon scales a 58 by 64 design to the canvas and derives one cover rectangle
 * that every helper works from. It paints back to front: the page block, then the cover over it,
 * then the label and drop on the cover, so each step covers part of the one before.
 */
#include "Kit.h"
#include "Pictures.h"

#include <algorithm>

namespace drawing {

namespace {

// The cover's leather gradient runs from kCoverLight at top-left to kCoverDark at bottom-right;
// kCoverEdge outlines both cover and spine.
const QColor kCoverLight(44, 128, 160);
const QColor kCoverDark(22, 76, 108);
const QColor kCoverEdge(14, 48, 72);
const QColor kPages(243, 237, 222);

// The page block shows at the fore-edge and the bottom, behind the cover.
void drawPageBlock(QPainter& painter, const QRectF& cover, qreal depth, qreal line)
{
    // The block is the cover moved depth right and down, so once the cover is drawn over it only a
    // strip depth wide shows at the fore-edge and the bottom.
    const QRectF block = cover.translated(depth, depth);
    fillAndOutline(painter, roundedRect(block, depth), kPages, QColor(150, 140, 118), line);
    painter.save();
    painter.setPen(QPen(QColor(200, 190, 168), line * 0.8));
    // Page lines start at 0.35 of the depth and step at least 1.5 pixels; at scale 1 (depth 3)
    // offsets are 1.05 and 2.55, then 4.05 passes the depth, so two lines.
    for (qreal offset = depth * 0.35; offset < depth; offset += std::max(1.5, depth * 0.3)) {
        painter.drawLine(QPointF(cover.right() + offset, cover.top() + depth + 2),
            QPointF(cover.right() + offset, block.bottom() - depth));
    }
    painter.restore();
}

void drawCover(QPainter& painter, const QRectF& cover, qreal line)
{
    // At scale 1 the cover is 50 wide, so the corner radius is 3 pixels.
    const qreal radius = cover.width() * 0.06;
    QLinearGradient leather(cover.topLeft(), cover.bottomRight());
    leather.setColorAt(0, kCoverLight);
    leather.setColorAt(1, kCoverDark);
    fillAndOutline(painter, roundedRect(cover, radius), leather, kCoverEdge, line);

    // The spine, darker, with a row of stitches beside it.
    const qreal spineRight = cover.left() + cover.width() * 0.17;
    painter.save();
    // The clip keeps only the spine strip, widened by one line on the left, top and bottom so the
    // outline there is not cut; refilling the same rounded rectangle gives the spine the cover's
    // rounded corners.
    painter.setClipRect(QRectF(cover.left() - line, cover.top() - line, spineRight - cover.left() + line,
        cover.height() + 2 * line));
    fillAndOutline(painter, roundedRect(cover, radius), QColor(16, 58, 86), kCoverEdge, line);
    painter.restore();
    painter.save();
    QPen stitches(QColor(120, 180, 204), line * 0.9);
    stitches.setDashPattern({2.5, 2});
    painter.setPen(stitches);
    // Stitches sit 1.8 lines right of the spine edge and stop one radius short of each end, clear
    // of the rounded corners.
    const qreal stitchX = spineRight + line * 1.8;
    painter.drawLine(QPointF(stitchX, cover.top() + radius), QPointF(stitchX, cover.bottom() - radius));
    painter.setPen(QPen(kCoverEdge, line));
    painter.drawLine(QPointF(spineRight, cover.top() + line), QPointF(spineRight, cover.bottom() - line));
    painter.restore();
}

// The title label carries a small line of readings: what the book is for.
void drawLabel(QPainter& painter, const QRectF& label, qreal line)
{
    fillAndOutline(painter, roundedRect(label, label.height() * 0.14),
        verticalGradient(label, QColor(252, 249, 240), kPages), QColor(150, 140, 118), line);
    const qreal marginX = label.width() * 0.12;
    const qreal marginY = label.height() * 0.22;
    // Fractions are x and y within this inset plot, y counted down from its top, so 0.1 is the
    // highest reading.
    const QRectF plot = label.adjusted(marginX, marginY, -marginX, -marginY);
    const qreal fractions[][2] = {{0, 0.7}, {0.2, 0.35}, {0.4, 0.55}, {0.6, 0.1}, {0.8, 0.45}, {1, 0.3}};
    QPolygonF readings;
    for (const auto& point : fractions)
        readings << QPointF(plot.left() + plot.width() * point[0], plot.top() + plot.height() * point[1]);
    painter.save();
    painter.setPen(QPen(QColor(196, 40, 40), std::max(1.0, line * 1.3), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(readings);
    painter.restore();
}

} // namespace

void drawApplicationIcon(QPainter& painter, const QSizeF& size)
{
    // The book is a little taller than wide and is centred in the canvas.
    const qreal scale = std::min(size.width() / 58.0, size.height() / 64.0);
    // Outlines never go below one pixel, however small the canvas.
    const qreal line = std::max(1.0, scale);
    const qreal depth = 3 * scale;
    const QSizeF book(50 * scale, 58 * scale);
    // The book and its page depth together are centred. At 58 by 64: scale 1, book 50 by 58, depth
    // 3, origin (2.5, 1.5); at 128 by 128: scale 2, book 100 by 116, depth 6, origin (11, 3).
    const QPointF origin((size.width() - book.width() - depth) / 2, (size.height() - book.height() - depth) / 2);
    // Rounding and adding half a pixel puts one-pixel outlines on pixel centres, so they stay
    // sharp; (2.5, 1.5) becomes (3.5, 2.5).
    const QRectF cover(QPointF(qRound(origin.x()) + 0.5, qRound(origin.y()) + 0.5), book);

    drawPageBlock(painter, cover, depth, line);
    drawCover(painter, cover, line);
    // The body starts at the spine's right edge, the same 17 percent drawCover uses.
    const qreal bodyLeft = cover.left() + cover.width() * 0.17;
    const qreal bodyWidth = cover.right() - bodyLeft;
    // With a 12 percent margin and 76 percent width the label is centred in the body, 12 percent
    // left on each side.
    drawLabel(painter, QRectF(bodyLeft + bodyWidth * 0.12, cover.top() + cover.height() * 0.1, bodyWidth * 0.76,
                           cover.height() * 0.22), line);
    // The drop is 46 percent of the body wide and centred in it, filling the lower half of the
    // cover.
    const qreal dropWidth = bodyWidth * 0.46;
    drawBloodDrop(painter, QRectF(bodyLeft + (bodyWidth - dropWidth) / 2, cover.top() + cover.height() * 0.39,
                               dropWidth, cover.height() * 0.52));
}

} // namespace drawing
