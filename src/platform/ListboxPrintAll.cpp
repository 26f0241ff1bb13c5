#include "platform/ListboxPrintAll.h"

#include "platform/Interaction.h"
#include "platform/ListBox.h"
#include "platform/PageGraphics.h"

#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace platform {

ListboxPrintAll::ListboxPrintAll()
    : lineColor(221, 221, 221)
    , TextColor(0, 0, 0)
    , backColor(245, 245, 245)
{
}

void ListboxPrintAll::print(const ListBox& list, bool fit)
{
    PageSetup setup;
    if (!interaction().runPageSetup(setup))
        return;
    const std::unique_ptr<QPrinter> printer = interaction().runPrintDialog(&setup);
    if (!printer)
        return;
    PrinterPageGraphics page(*printer);
    if (page.isActive())
        print(list, fit, page);
}

void ListboxPrintAll::print(const ListBox& list, bool fit, PageGraphics& g)
{
    std::vector<int> columnPositions;
    source = &list;
    const int columns = list.columnCount();
    float scale = 1;
    if (fit) {
        int total = 0;
        for (int column = 0; column < columns; ++column)
            total += list.columnWidthActual(column);
        // Columns with no width at all have nothing to scale.
        if (total > 0)
            scale = float(double(g.width()) / double(total));
    }
    int y = printHeaders(0, g, scale, columnPositions) + 3;
    bool pageHasRows = false;
    for (int row = 0; row < list.rowCount(); ++row) {
        // A new page for a row whose last line would not fit, so a row that
        // wraps never runs past the page's foot; one taller than a whole
        // page still goes alone on one, so printing always moves on. The
        // last row never leaves a page of headings alone behind it.
        const int needed = rowHeight(row, g, scale);
        if (pageHasRows && g.height() < y + needed - g.textHeight() + g.textAscent()) {
            printColumnRules(g, columnPositions);
            g.nextPage();
            y = printHeaders(0, g, scale, columnPositions) + 3;
        }
        int tallest = 0;
        for (int column = 0; column < columns; ++column) {
            int height = 0;
            printCell(row, column, g, columnPositions[size_t(column)], y,
                      int(float(list.columnWidthActual(column)) * scale), height);
            tallest = std::max(tallest, height);
        }
        y += tallest + 2;
        pageHasRows = true;
    }
    printColumnRules(g, columnPositions);
}

int ListboxPrintAll::rowHeight(int row, PageGraphics& g, float scale) const
{
    int tallest = 0;
    for (int column = 0; column < source->columnCount(); ++column) {
        useCellFont(row, column, g);
        const int width = int(float(source->columnWidthActual(column)) * scale);
        tallest = std::max(tallest, cellHeight(row, column, g, cellInset(row, column, g, width), width));
    }
    return tallest;
}

void ListboxPrintAll::useListFont(PageGraphics& g) const
{
    const QFont font = source->font();
    g.textFont = font.family();
    g.textSize = font.pixelSize() > 0 ? font.pixelSize() : int(font.pointSizeF());
}

int ListboxPrintAll::printHeaders(int firstColumn, PageGraphics& g, float scale, std::vector<int>& columnPositions)
{
    columnPositions.clear();
    useListFont(g);
    // The headings print alike on every page, whatever the last cell set.
    g.bold = g.italic = g.underline = false;
    g.foreColor = TextColor;
    // A list without headings still needs its columns' places for the rows.
    const bool headings = source->hasHeading();
    int x = 0;
    int rowHeight = 0;
    for (int column = firstColumn; column < source->columnCount(); ++column) {
        const int width = int(float(source->columnWidthActual(column)) * scale);
        if (headings) {
            const QString text = source->heading(column);
            const double textWidth = g.textWidth(text);
            const int inset = textWidth < width ? int(width / 2.0 - textWidth / 2.0) : 3;
            const int room = wrapWidth(inset, width);
            rowHeight = std::max({rowHeight, g.textHeight(text, room), g.textHeight()});
            g.drawText(text, x + inset, g.textAscent(), room);
        }
        columnPositions.push_back(x);
        x += width;
    }
    if (!headings)
        return 0;
    g.foreColor = lineColor;
    g.drawLine(0, rowHeight, g.width(), rowHeight);
    g.foreColor = TextColor;
    return rowHeight;
}

void ListboxPrintAll::useCellFont(int row, int column, PageGraphics& g) const
{
    useListFont(g);
    g.bold = source->cellBold(row, column);
    g.italic = source->cellItalic(row, column);
    g.underline = source->cellUnderline(row, column);
}

int ListboxPrintAll::cellInset(int row, int column, PageGraphics& g, int width) const
{
    const int textWidth = int(g.textWidth(source->cell(row, column)));
    int inset = 3;
    switch (source->columnAlignment(column)) {
    case ListBox::AlignCenter:
        inset = int(std::floor((width - textWidth) / 2.0));
        break;
    case ListBox::AlignRight:
        inset = width - textWidth - 3;
        break;
    default:
        break;
    }
    return inset < 0 ? 3 : inset;
}

int ListboxPrintAll::cellHeight(int row, int column, PageGraphics& g, int inset, int width) const
{
    return std::max(g.textHeight(source->cell(row, column), wrapWidth(inset, width)), g.textHeight());
}

int ListboxPrintAll::wrapWidth(int inset, int width)
{
    // A text wrapped at its column's whole width but drawn inside it would
    // run past the rule at its right edge, under the next column's shading.
    // A width of 0 or less would not wrap at all.
    return std::max(1, width - inset);
}

void ListboxPrintAll::printCell(int row, int column, PageGraphics& g, int x, int y, int width, int& height)
{
    useCellFont(row, column, g);
    const int inset = cellInset(row, column, g, width);
    height = cellHeight(row, column, g, inset, width);
    if (row % 2 == 0) {
        g.foreColor = backColor;
        g.fillRect(x, y, width, height);
    }
    g.foreColor = TextColor;
    g.drawText(source->cell(row, column), x + inset, y + g.textAscent(), wrapWidth(inset, width));
}

void ListboxPrintAll::printColumnRules(PageGraphics& g, const std::vector<int>& columnPositions)
{
    for (const int x : columnPositions) {
        g.foreColor = lineColor;
        g.drawLine(x, 0, x, g.height());
        g.foreColor = TextColor;
    }
}

} // namespace platform
