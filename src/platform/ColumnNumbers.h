#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace platform {

// The numbers of some columns of a list, one per row in the list's order,
// with the total of each column's positive numbers summed row after row in
// that order. The total is the very double a plain loop from the first row
// to the last would give (the order decides the last bit, and the last bit
// decides how a mean such as 5.15 rounds), yet a change near the end of a long
// list costs little: running sums kept every few hundred rows let the sum
// resume at the block of the first changed row.
class ColumnNumbers {
public:
    struct Total {
        double sum = 0;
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

private:
    struct Column {
        std::vector<double> values;
        int count = 0;
        // sums[b]: the sum of the positive values of rows 0 to b * kBlock - 1.
        mutable std::vector<double> sums;
        mutable double total = 0;
        // The first row changed since the sums were taken.
        mutable int staleFrom = 0;
    };
    static constexpr int kBlock = 512;
    static constexpr int kUpToDate = 0x7fffffff;

    Column* columnOf(int column);
    const Column* columnOf(int column) const;
    void bringUpToDate(const Column& column) const;

    std::vector<int> slotOfColumn_;
    std::vector<int> keptColumns_;
    std::vector<Column> columns_;
    int rows_ = 0;
};

} // namespace platform
