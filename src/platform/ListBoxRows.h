#pragma once

#include "platform/ColumnNumbers.h"
#include "platform/InternedTexts.h"

#include <QStringView>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace platform {

class ListBoxModel;

// Rows made ready for a list away from it, on any thread: their texts held,
// laid out as a list of that many columns lays out its cells, and the
// numbers of the columns it keeps numbers for read, so that an empty list
// takes them whole.
class ListBoxRows {
public:
    // Rows given perRow cells each, for a list of columns columns: cells
    // beyond its columns are dropped, its columns beyond them left empty.
    ListBoxRows(int perRow, int columns);

    void reserve(int rows) { cells_.reserve(size_t(rows) * size_t(columns_)); }
    // Appends cells.size() / perRow rows, row after row.
    void append(std::span<const QStringView> cells);
    // Reads the numbers of these columns, as ListBox::keepColumnNumbers
    // names them; call after the last change to a cell.
    void keepNumbers(const std::vector<int>& columns);

    // A cell, as the list's cell and cellNumber give it.
    QStringView text(int row, int column) const { return texts_.view(cells_[slot(row, column)]); }
    double number(int row, int column) const { return texts_.number(cells_[slot(row, column)]); }
    void setCell(int row, int column, QStringView text);
    // Each row's to cell made from its from cell, as ListBox::deriveCells
    // makes it: left as it is where make gives nothing.
    using CellTextMaker = std::function<std::optional<QStringView>(QStringView source)>;
    void deriveCells(int from, int to, const CellTextMaker& make);

    int columnCount() const { return columns_; }
    int rowCount() const { return columns_ > 0 ? int(cells_.size() / size_t(columns_)) : 0; }

private:
    friend class ListBoxModel;

    size_t slot(int row, int column) const { return size_t(row) * size_t(columns_) + size_t(column); }

    int perRow_;
    int columns_;
    InternedTexts texts_;
    std::vector<InternedTexts::Id> cells_;
    ColumnNumbers numbers_;
};

} // namespace platform
