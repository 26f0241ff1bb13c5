/*
 * Draws the plain charcoal bar and a miniature of the day table's headings: a charcoal band with
 * meal labels over pairs of columns, and beneath it a light heading row naming each of the ten
 * columns. columnLeft turns a column number into its left x, and both the labels and the headings
 * take their boxes from it.
 */
#include "Kit.h"
#include "Pictures.h"

namespace drawing {

namespace {

// The editor's fields sit 2 pixels right of the day table's columns, so the
// miniature's column boundaries are the table's plus 2.
constexpr int kFirstColumnRight = 84;
constexpr int kColumnWidth = 72;
constexpr int kBandHeight = 26;

// Column 0 starts at 0, column n from 1 on at 84 + 72 (n - 1): column 9 at 660, and column 10, the
// right edge of Weight, at 732.
qreal columnLeft(int column)
{
    return column == 0 ? 0 : kFirstColumnRight + kColumnWidth * (column - 1);
}

void drawBandLabels(QPainter& painter)
{
    struct Label {
        int firstColumn;
        int lastColumn;
        const char* text;
    };
    // Columns are inclusive; Breakfast spans columns 1 and 2, from 84 to 228.
    const Label labels[] = {{1, 2, "Breakfast"}, {3, 4, "Lunch"}, {5, 6, "Supper"}, {9, 9, "Weight"}};
    painter.setFont(pictureFont(12, true));
    painter.setPen(QColor(250, 250, 250));
    for (const Label& label : labels) {
        const qreal left = columnLeft(label.firstColumn);
        const QRectF over(left, 3, columnLeft(label.lastColumn + 1) - left, 20);
        painter.drawText(over, Qt::AlignCenter, QString::fromLatin1(label.text));
    }
    // Dividers bound each label group and also sit around columns 7 and 8, which have no label.
    for (int column : {1, 3, 5, 7, 8, 9})
        drawBandDivider(painter, columnLeft(column), 0, kBandHeight);
}

void drawHeadingRow(QPainter& painter, const QSizeF& size)
{
    // The heading row takes all the height below the band: 20 pixels in the 46-high miniature.
    const QRectF row(0, kBandHeight, size.width(), size.height() - kBandHeight);
    painter.fillRect(row, verticalGradient(row, QColor(246, 247, 249), QColor(216, 220, 226)));
    painter.fillRect(QRectF(0, size.height() - 1, size.width(), 1), QColor(160, 165, 173));
    const char* headings[] = {"Date", "Before", "After", "Before", "After", "Before", "After", "Before Bed",
        "Average", "Weight"};
    painter.setFont(pictureFont(11, false));
    for (int column = 0; column < 10; ++column) {
        const qreal left = columnLeft(column);
        // Column separators start 2 pixels below the row top and stop above the one-pixel bottom
        // line.
        if (column > 0)
            painter.fillRect(QRectF(left, row.top() + 2, 1, row.height() - 3), QColor(150, 156, 165));
        painter.setPen(palette::ink);
        painter.drawText(QRectF(left, row.top(), columnLeft(column + 1) - left, row.height()), Qt::AlignCenter,
            QString::fromLatin1(headings[column]));
    }
}

} // namespace

void drawBlackBar(QPainter& painter, const QSizeF& size)
{
    drawCharcoalBand(painter, QRectF(0, 0, size.width(), size.height()));
}

// The band spans only kBandHeight; labels go over it before the heading row fills the rest.
void drawHeadingsMiniature(QPainter& painter, const QSizeF& size)
{
    drawCharcoalBand(painter, QRectF(0, 0, size.width(), kBandHeight));
    drawBandLabels(painter);
    drawHeadingRow(painter, size);
}

} // namespace drawing
