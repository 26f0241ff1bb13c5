#pragma once

#include <QColor>

#include <vector>

namespace platform {

class ListBox;
class PageGraphics;

// Prints the whole of a list box as a table: the heading row at the top of
// every page, then every row, each cell wrapped within its column and placed
// by the column's alignment, every other row shaded, a rule under the
// headings and one at the left edge of every column. With fit set the
// columns are scaled to fill the printable width of the page. A printer is
// made for one printout and asks for its own page setup and printer.
class ListboxPrintAll {
public:
    ListboxPrintAll();

    // A cancelled page-setup or print dialog prints nothing.
    void print(const ListBox& list, bool fit);
    // The printout on the pages given, whose printable area is the page's.
    void print(const ListBox& list, bool fit, PageGraphics& g);

protected:
    // Draws the cell with its top at y; height is set to the height it took.
    void printCell(int row, int column, PageGraphics& g, int x, int y, int width, int& height);
    // Draws the heading row at the top of the page and records each
    // column's left edge; returns the row's height.
    int printHeaders(int firstColumn, PageGraphics& g, float scale, std::vector<int>& columnPositions);

    const ListBox* source = nullptr;
    QColor lineColor;
    QColor TextColor;
    QColor backColor;

private:
    void printColumnRules(PageGraphics& g, const std::vector<int>& columnPositions);
    // The height the row's tallest cell takes, as printCell draws it.
    int rowHeight(int row, PageGraphics& g, float scale) const;
    // How far right of its column's left edge a cell's text starts, by the
    // column's alignment, in the cell's own font.
    int cellInset(int row, int column, PageGraphics& g, int width) const;
    // The height of the cell's text wrapped within the room it is drawn in.
    int cellHeight(int row, int column, PageGraphics& g, int inset, int width) const;
    // The room a text drawn so far inside a column of that width has up to
    // the column's right edge.
    static int wrapWidth(int inset, int width);
    void useListFont(PageGraphics& g) const;
    void useCellFont(int row, int column, PageGraphics& g) const;
};

} // namespace platform
