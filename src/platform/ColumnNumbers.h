#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace platform {

// The numbers of some columns of a list, one per row in the list's order,
// with the total of each column's positive numbers summed row after row in
// that order. The total is the very double a plain loop from the first row
// to the last would give (the order decides the last bit, and the last bit
// decides how a mean such as 5.15 rounds). Running sums kept every few
// hundred rows let that sum resume at the block of the first changed row.
//
// A change near the start of a long list would still mean summing all the
// rows after it, so each column also keeps the sum of each block and of each
// group of blocks, each brought up to date on its own: their total, in
// another order, is a bound on the total in row order that costs a block's
// worth of additions after a change anywhere.
class ColumnNumbers {
public:
    struct Total {
        double sum = 0;
        int count = 0;
    };
    // positiveTotal's sum lies between low and high.
    struct TotalBounds {
        double low = 0;
        double high = 0;
        int count = 0;
    };

    // Which columns of a list of columnCount columns keep their numbers.
    void keep(int columnCount, const std::vector<int>& columns);
    bool keeps(int column) const
    {
        return column >= 0 && column < int(slotOfColumn_.size()) && slotOfColumn_[std::size_t(column)] >= 0;
    }

    // The kept columns, in the order given.
    const std::vector<int>& keptColumns() const { return keptColumns_; }

    int rowCount() const { return rows_; }
    void reserveRows(int rows);
    // Appends rows whose numbers are all 0; set them afterwards.
    void appendRows(int count);
    // Appends count rows with their numbers: numberOf(row, column), the row
    // counted from the first appended.
    template <typename NumberOf>
    void appendRows(int count, const NumberOf& numberOf)
    {
        const int first = rows_;
        appendRows(count);
        std::vector<double> values(static_cast<std::size_t>(std::max(count, 0)));
        for (const int column : keptColumns_) {
            for (int row = 0; row < count; ++row)
                values[std::size_t(row)] = numberOf(row, column);
            fill(column, first, values);
        }
    }
    void set(int row, int column, double value);
    // Sets the column's numbers of rows firstRow, firstRow + 1, ... at once.
    void fill(int column, int firstRow, std::span<const double> values);
    double value(int row, int column) const;
    // Rows in ascending order.
    void removeRows(const std::vector<int>& rows);
    // Row i becomes what row order[i] was.
    void reorder(const std::vector<int>& order);

    Total positiveTotal(int column) const;
    // Over the given rows only, in ascending order.
    Total positiveTotal(int column, const std::vector<int>& rows) const;
    // Bounds on positiveTotal(column).sum that cost little after a change
    // anywhere; the sum itself may cost a pass over the rows after it.
    TotalBounds positiveTotalBounds(int column) const;

private:
    struct Column {
        std::vector<double> values;
        int count = 0;
        // sums[b]: the sum of the positive values of rows 0 to b * kBlock - 1.
        mutable std::vector<double> sums;
        mutable double total = 0;
        // The first row changed since the sums were taken.
        mutable int staleFrom = 0;
        // blockSums[b]: the sum of the positive values of block b, in row
        // order; groupSums[g]: the sum of blockSums of group g, in order.
        mutable std::vector<double> blockSums;
        mutable std::vector<double> groupSums;
        // The blocks changed since their sums were taken, each once; or
        // every block, when the rows moved.
        mutable std::vector<int> staleBlocks;
        mutable std::vector<bool> blockStale;
        mutable bool allStale = true;
    };
    static constexpr int kBlock = 512;
    static constexpr int kGroup = 64;
    static constexpr int kUpToDate = 0x7fffffff;

    Column* columnOf(int column);
    const Column* columnOf(int column) const;
    void bringUpToDate(const Column& column) const;
    void changed(Column& column, int firstRow, int lastRow);
    void moved(Column& column);
    void bringBlocksUpToDate(const Column& column) const;
    double blockSum(const Column& column, int block) const;

    std::vector<int> slotOfColumn_;
    std::vector<int> keptColumns_;
    std::vector<Column> columns_;
    int rows_ = 0;
};

} // namespace platform
