#include "platform/ListBoxRows.h"

namespace platform {

void ListBoxRows::append(std::span<const QStringView> cells)
{
    if (perRow_ <= 0)
        return;
    const size_t whole = cells.size() - cells.size() % size_t(perRow_);
    for (size_t cell = 0; cell < whole; ++cell)
        cells_.push_back(texts_.acquire(cells[cell]));
}

void ListBoxRows::readNumbers(std::span<const int> columns) const
{
    for (const int column : columns) {
        if (column < 0 || column >= perRow_)
            continue;
        for (size_t cell = size_t(column); cell < cells_.size(); cell += size_t(perRow_))
            texts_.number(cells_[cell]);
    }
}

} // namespace platform
