#include "platform/ListBoxRows.h"

#include <algorithm>

namespace platform {

ListBoxRows::ListBoxRows(int perRow, int columns) : perRow_(std::max(perRow, 0)), columns_(std::max(columns, 0)) {}

void ListBoxRows::append(std::span<const QStringView> cells)
{
    if (perRow_ <= 0)
        return;
    const size_t rows = cells.size() / size_t(perRow_);
    const int kept = std::min(perRow_, columns_);
    for (size_t row = 0; row < rows; ++row) {
        const QStringView* given = cells.data() + row * size_t(perRow_);
        for (int column = 0; column < kept; ++column)
            cells_.push_back(texts_.acquire(given[column]));
        cells_.insert(cells_.end(), size_t(columns_ - kept), 0);
    }
}

void ListBoxRows::keepNumbers(const std::vector<int>& columns)
{
    const int rows = rowCount();
    numbers_ = ColumnNumbers();
    numbers_.keep(columns_, columns);
    numbers_.appendRows(rows);
    std::vector<double> values(static_cast<size_t>(rows));
    for (const int column : numbers_.keptColumns()) {
        for (int row = 0; row < rows; ++row)
            values[size_t(row)] = texts_.number(cells_[size_t(row) * size_t(columns_) + size_t(column)]);
        numbers_.fill(column, 0, values);
    }
}

} // namespace platform
