#include "platform/ColumnNumbers.h"

#include <algorithm>

namespace platform {

void ColumnNumbers::keep(int columnCount, const std::vector<int>& columns)
{
    slotOfColumn_.assign(size_t(std::max(columnCount, 0)), -1);
    keptColumns_.clear();
    columns_.clear();
    for (const int column : columns) {
        if (column < 0 || column >= columnCount || slotOfColumn_[size_t(column)] >= 0)
            continue;
        slotOfColumn_[size_t(column)] = int(columns_.size());
        keptColumns_.push_back(column);
        Column kept;
        kept.values.assign(size_t(rows_), 0.0);
        columns_.push_back(std::move(kept));
    }
}

ColumnNumbers::Column* ColumnNumbers::columnOf(int column)
{
    return keeps(column) ? &columns_[size_t(slotOfColumn_[size_t(column)])] : nullptr;
}

const ColumnNumbers::Column* ColumnNumbers::columnOf(int column) const
{
    return keeps(column) ? &columns_[size_t(slotOfColumn_[size_t(column)])] : nullptr;
}

void ColumnNumbers::reserveRows(int rows)
{
    for (Column& column : columns_)
        column.values.reserve(size_t(std::max(rows, 0)));
}

void ColumnNumbers::fill(int column, int firstRow, std::span<const double> values)
{
    Column* kept = columnOf(column);
    if (!kept || firstRow < 0 || size_t(firstRow) + values.size() > size_t(rows_))
        return;
    double* stored = kept->values.data() + firstRow;
    int count = kept->count;
    for (size_t i = 0; i < values.size(); ++i) {
        count += int(values[i] > 0) - int(stored[i] > 0);
        stored[i] = values[i];
    }
    kept->count = count;
    if (!values.empty())
        kept->staleFrom = std::min(kept->staleFrom, firstRow);
}

void ColumnNumbers::appendRows(int count)
{
    if (count <= 0)
        return;
    for (Column& column : columns_) {
        column.values.resize(size_t(rows_ + count), 0.0);
        column.staleFrom = std::min(column.staleFrom, rows_);
    }
    rows_ += count;
}

void ColumnNumbers::set(int row, int column, double value)
{
    Column* kept = columnOf(column);
    if (!kept || row < 0 || row >= rows_)
        return;
    double& stored = kept->values[size_t(row)];
    kept->count += int(value > 0) - int(stored > 0);
    stored = value;
    kept->staleFrom = std::min(kept->staleFrom, row);
}

double ColumnNumbers::value(int row, int column) const
{
    const Column* kept = columnOf(column);
    if (!kept || row < 0 || row >= rows_)
        return 0;
    return kept->values[size_t(row)];
}

void ColumnNumbers::removeRows(const std::vector<int>& rows)
{
    if (rows.empty())
        return;
    for (Column& column : columns_) {
        size_t write = size_t(rows.front());
        size_t next = 0;
        for (size_t read = size_t(rows.front()); read < column.values.size(); ++read) {
            if (next < rows.size() && size_t(rows[next]) == read) {
                ++next;
                column.count -= int(column.values[read] > 0);
                continue;
            }
            column.values[write++] = column.values[read];
        }
        column.values.resize(write);
        column.staleFrom = std::min(column.staleFrom, rows.front());
    }
    rows_ -= int(rows.size());
}

void ColumnNumbers::reorder(const std::vector<int>& order)
{
    for (Column& column : columns_) {
        std::vector<double> reordered(order.size());
        for (size_t i = 0; i < order.size(); ++i)
            reordered[i] = column.values[size_t(order[i])];
        column.values = std::move(reordered);
        column.staleFrom = 0;
    }
}

void ColumnNumbers::bringUpToDate(const Column& column) const
{
    if (column.staleFrom == kUpToDate)
        return;
    column.sums.resize(size_t(rows_ / kBlock + 1));
    column.sums[0] = 0;
    const int block = std::min(column.staleFrom, rows_) / kBlock;
    double sum = column.sums[size_t(block)];
    const double* values = column.values.data();
    for (int start = block * kBlock; start < rows_; start += kBlock) {
        column.sums[size_t(start / kBlock)] = sum;
        const int end = std::min(start + kBlock, rows_);
        // Adding 0 leaves a sum of positive values exactly as it was, and
        // spares a branch the numbers would make hard to foresee.
        for (int row = start; row < end; ++row)
            sum += values[row] > 0 ? values[row] : 0.0;
    }
    if (rows_ % kBlock == 0)
        column.sums[size_t(rows_ / kBlock)] = sum;
    column.total = sum;
    column.staleFrom = kUpToDate;
}

ColumnNumbers::Total ColumnNumbers::positiveTotal(int column) const
{
    const Column* kept = columnOf(column);
    if (!kept)
        return {};
    bringUpToDate(*kept);
    return {kept->total, kept->count};
}

ColumnNumbers::Total ColumnNumbers::positiveTotal(int column, const std::vector<int>& rows) const
{
    const Column* kept = columnOf(column);
    Total total;
    if (!kept)
        return total;
    for (const int row : rows) {
        if (row < 0 || row >= rows_)
            continue;
        const double value = kept->values[size_t(row)];
        if (value > 0) {
            total.sum += value;
            ++total.count;
        }
    }
    return total;
}

} // namespace platform
