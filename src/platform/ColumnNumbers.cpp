/*
 * Keeps each kept column's values in a vector indexed by row, together with a count of its
 * positive values; every write adjusts that count by comparing the new value with the one it
 * replaces. Each write also calls changed, which moves staleFrom back to the first changed row for
 * the row-order running sums and lists the touched blocks for the block and group sums. Removing
 * or reordering rows calls moved instead, which marks every block stale. positiveTotal resumes the
 * row-order sum at the block holding staleFrom, while positiveTotalBounds redoes only the stale
 * blocks and their groups and brackets the row-order total around their sum.
 */
#include "platform/ColumnNumbers.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <limits>

namespace platform {

void ColumnNumbers::keep(int columnCount, const std::vector<int>& columns)
{
    // Rebuilding the map drops every previous column along with its sums. Columns outside 0 to
    // columnCount - 1, and repeats, are skipped, so keep(5, {2, 2, 7}) keeps only column 2, in
    // slot 0. Each new column starts with rowCount zeros, a count of 0, staleFrom 0 and allStale
    // true.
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
    // The whole run must fit within the existing rows; a run that reaches past rowCount is dropped
    // entirely rather than cut short.
    if (!kept || firstRow < 0 || size_t(firstRow) + values.size() > size_t(rows_))
        return;
    double* stored = kept->values.data() + firstRow;
    int count = kept->count;
    for (size_t i = 0; i < values.size(); ++i) {
        // The count moves only where positivity changes: writing 3 over 0 adds one, 0 over 3 takes
        // one away, and 2 over 5 leaves it as it was.
        count += int(values[i] > 0) - int(stored[i] > 0);
        stored[i] = values[i];
    }
    kept->count = count;
    // An empty span changes nothing, and would otherwise give a last row that comes before the
    // first.
    if (!values.empty())
        changed(*kept, firstRow, firstRow + int(values.size()) - 1);
}

void ColumnNumbers::appendRows(int count)
{
    if (count <= 0)
        return;
    // New rows hold zero, which leaves every count unchanged, but they are still marked stale so
    // that the sums cover the longer list.
    const int first = rows_;
    rows_ += count;
    for (Column& column : columns_) {
        column.values.resize(size_t(rows_), 0.0);
        changed(column, first, rows_ - 1);
    }
}

void ColumnNumbers::set(int row, int column, double value)
{
    Column* kept = columnOf(column);
    if (!kept || row < 0 || row >= rows_)
        return;
    double& stored = kept->values[size_t(row)];
    kept->count += int(value > 0) - int(stored > 0);
    stored = value;
    changed(*kept, row, row);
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
        // Rows before the first removed row stay where they are, so copying starts there, with
        // write trailing read by the number of removed rows passed so far; removing {1, 3} from 5
        // rows moves rows 2 and 4 to rows 1 and 2. Each row must appear once, in ascending order
        // and below rowCount, because rowCount drops by the list's length whatever was matched.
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
        // The running sums before the first removed row still hold, but every block after it
        // shifts, so all the block sums are redone.
        column.staleFrom = std::min(column.staleFrom, rows.front());
        moved(column);
    }
    rows_ -= int(rows.size());
}

void ColumnNumbers::reorder(const std::vector<int>& order)
{
    // One spare column goes round: each column's old values become the next one's room.
    std::vector<double> spare(order.size());
    // order must hold rowCount entries, since each column's values take order's length while
    // rowCount stays unchanged.
    for (Column& column : columns_) {
        for (size_t i = 0; i < order.size(); ++i)
            spare[i] = column.values[size_t(order[i])];
        column.values.swap(spare);
        // Any row may have moved, so the running sums restart from row 0.
        column.staleFrom = 0;
        moved(column);
    }
}

void ColumnNumbers::changed(Column& column, int firstRow, int lastRow)
{
    // staleFrom only ever moves earlier, so after several changes the sum resumes at the earliest
    // of them.
    column.staleFrom = std::min(column.staleFrom, firstRow);
    if (column.allStale)
        return;
    const int firstBlock = firstRow / kBlock;
    const int lastBlock = lastRow / kBlock;
    // A change of many blocks is summed again whole.
    if (lastBlock - firstBlock >= kGroup) {
        moved(column);
        return;
    }
    // blockStale grows on demand, with the new blocks not yet marked.
    if (column.blockStale.size() <= size_t(lastBlock))
        column.blockStale.resize(size_t(lastBlock) + 1, false);
    for (int block = firstBlock; block <= lastBlock; ++block) {
        if (!column.blockStale[size_t(block)]) {
            column.blockStale[size_t(block)] = true;
            column.staleBlocks.push_back(block);
        }
    }
}

void ColumnNumbers::moved(Column& column)
{
    column.allStale = true;
    column.staleBlocks.clear();
    column.blockStale.clear();
}

void ColumnNumbers::bringUpToDate(const Column& column) const
{
    if (column.staleFrom == kUpToDate)
        return;
    // There is one running sum per block boundary up to rowCount / kBlock: 1000 rows give sums[0]
    // and sums[1], the latter holding the sum of rows 0 to 511.
    column.sums.resize(size_t(rows_ / kBlock + 1));
    column.sums[0] = 0;
    // Summing resumes at the block that holds the first stale row, clamped to rowCount for rows
    // removed off the end; with staleFrom at 700 it starts at block 1 from sums[1], reusing rows 0
    // to 511 as they are.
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
    // When rowCount is a multiple of kBlock the loop never reaches the last boundary, so the total
    // is stored there directly, ready for a later append to resume from it.
    if (rows_ % kBlock == 0)
        column.sums[size_t(rows_ / kBlock)] = sum;
    column.total = sum;
    column.staleFrom = kUpToDate;
}

double ColumnNumbers::blockSum(const Column& column, int block) const
{
    const double* values = column.values.data();
    double sum = 0;
    const int end = std::min((block + 1) * kBlock, rows_);
    for (int row = block * kBlock; row < end; ++row)
        sum += values[row] > 0 ? values[row] : 0.0;
    return sum;
}

void ColumnNumbers::bringBlocksUpToDate(const Column& column) const
{
    // Both counts round up, so 1000 rows give 2 blocks and 1 group.
    const int blocks = (rows_ + kBlock - 1) / kBlock;
    const int groups = (blocks + kGroup - 1) / kGroup;
    column.blockSums.resize(size_t(blocks));
    column.groupSums.resize(size_t(groups));
    std::vector<int> staleGroups;
    // After a move every block and group is summed again; otherwise only the listed blocks are,
    // along with the groups that hold them, each group once.
    if (column.allStale) {
        for (int block = 0; block < blocks; ++block)
            column.blockSums[size_t(block)] = blockSum(column, block);
        staleGroups.resize(size_t(groups));
        std::iota(staleGroups.begin(), staleGroups.end(), 0);
        column.allStale = false;
    } else {
        for (const int block : column.staleBlocks) {
            if (block >= blocks)
                continue;
            column.blockSums[size_t(block)] = blockSum(column, block);
            staleGroups.push_back(block / kGroup);
        }
        std::sort(staleGroups.begin(), staleGroups.end());
        staleGroups.erase(std::unique(staleGroups.begin(), staleGroups.end()), staleGroups.end());
    }
    column.staleBlocks.clear();
    // Every block is unmarked again, so that changed lists each block at most once until the next
    // refresh.
    column.blockStale.assign(size_t(blocks), false);
    for (const int group : staleGroups) {
        double sum = 0;
        const int end = std::min((group + 1) * kGroup, blocks);
        for (int block = group * kGroup; block < end; ++block)
            sum += column.blockSums[size_t(block)];
        column.groupSums[size_t(group)] = sum;
    }
}

ColumnNumbers::TotalBounds ColumnNumbers::positiveTotalBounds(int column) const
{
    const Column* kept = columnOf(column);
    if (!kept)
        return {};
    // A current row-order total is exact, so both bounds equal it.
    if (kept->staleFrom == kUpToDate)
        return {kept->total, kept->total, kept->count};
    bringBlocksUpToDate(*kept);
    double sum = 0;
    for (const double group : kept->groupSums)
        sum += group;
    // Both this sum and the one in row order add the same count positive
    // numbers, each addition off by at most half a unit in the last place
    // (u), so each lies within g = (n - 1) u / (1 - (n - 1) u) of the exact
    // sum, and they lie within 2 g / (1 - g) of each other; the spread allows
    // twice that, which also covers the rounding of the bounds themselves.
    const double u = std::numeric_limits<double>::epsilon() / 2;
    const double n = kept->count;
    // A sum that is not finite, or a count above about 9e12 values where the error bound no longer
    // holds, gives the bounds 0 and infinity.
    if (!std::isfinite(sum) || n * u > 1e-3)
        return {0, std::numeric_limits<double>::infinity(), kept->count};
    // 1000 positive values give a spread of 4 × 1001 × u, about 4.4e-13 of the sum on each side.
    const double spread = 4 * (n + 1) * u;
    return {sum - sum * spread, sum + sum * spread, kept->count};
}

ColumnNumbers::Total ColumnNumbers::positiveTotal(int column) const
{
    const Column* kept = columnOf(column);
    if (!kept)
        return {};
    // This may resume the row-order sum from the block of the first stale row, which means a pass
    // over every row after it.
    bringUpToDate(*kept);
    return {kept->total, kept->count};
}

ColumnNumbers::Total ColumnNumbers::positiveTotal(int column, const std::vector<int>& rows) const
{
    const Column* kept = columnOf(column);
    Total total;
    if (!kept)
        return total;
    // Rows outside the list are skipped, and the values are added in the order given, which
    // decides the last bit of the sum.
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
