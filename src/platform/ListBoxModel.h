#pragma once

#include "platform/ColumnNumbers.h"
#include "platform/InternedTexts.h"
#include "platform/ListBox.h"
#include "platform/ListBoxRows.h"

#include <QAbstractTableModel>
#include <QPixmap>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// The list box's cells, behind its view: row after row, each an id of an
// interned text, so a day table of a hundred thousand rows keeps its many
// equal short texts once. Beside them the numbers of the columns the list
// keeps numbers for, and which rows changed since each watcher last asked.
class ListBoxModel : public QAbstractTableModel {
public:
    using Id = InternedTexts::Id;

    ListBoxModel(int columns, ListBox* list);
    ~ListBoxModel() override;

    // The view's side: texts, headings and alignment by the model's roles.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : columns_; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Every cell can be edited by code; which ones a click opens is the list's choice.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The list's side: what ListBox offers of its cells, kept here.
    bool inside(int row, int column) const { return row >= 0 && row < rows_ && column >= 0 && column < columns_; }
    const QString& cell(int row, int column) const;
    void withRowTexts(int row, const std::function<void(std::span<const QStringView>)>& use) const;
    void rowTexts(int row, std::span<QStringView> texts) const;
    quint64 changeCount() const { return changeCount_; }
    double cellNumber(int row, int column) const;
    void setCell(int row, int column, QStringView text);
    void cellChanged(int row, int column);
    void setCellsFromNumbers(std::span<const int> rows, int column, std::span<const std::optional<double>> numbers,
                             const std::function<QString(double)>& textOf);
    void deriveCells(std::span<const int> rows, std::span<const ListBox::ColumnPair> pairs,
                     const ListBox::CellTextMaker& make);

    // Appends cells.size() / perRow rows, row after row; further cells are empty.
    void appendRows(std::span<const QStringView> cells, int perRow);
    // Appends the rows made ready; an empty list of as many columns takes
    // them whole, and their numbers when it keeps the same columns'.
    void appendRows(ListBoxRows&& rows);
    void reserveRows(int rows);
    void appendRow(const QStringList& cells);
    // Rows in ascending order, each at most once; the time it takes grows
    // with the table, not with the number of gaps.
    void removeRows(const std::vector<int>& rows);
    void clear();

    void setHeading(int column, const QString& text);
    QString heading(int column) const { return column >= 0 && column < columns_ ? headings_[size_t(column)] : QString(); }
    void setAlignment(int column, int alignment);
    Qt::Alignment alignmentFlags(int column) const;
    int alignment(int column) const;

    // Each cell's bold, italic and underline flags, kept with its row.
    quint8 cellStyle(int row, int column) const;
    void setCellStyle(int row, int column, quint8 style);

    // A stable sort on the texts of one column.
    void sortRows(int column, bool ascending);
    // Row pictures, kept only once a row has one.
    void setRowPicture(int row, const QPixmap& picture);
    QPixmap rowPicture(int row) const;
    // Moves one row to another place; the rows between close up.
    void moveRowTo(int from, int to);

    // Numbers of these columns are kept row by row and summed on request.
    void keepNumbers(const std::vector<int>& columns);
    const ColumnNumbers& numbers() const { return numbers_; }

    int watch(int firstColumn, int lastColumn);
    std::vector<int> takeChangedRows(int watch);

private:
    // The id of what make gives for the source text, held once more; the
    // stored id itself when that is the same text, so an unchanged long
    // text is not copied; kLeave when make gives nothing.
    Id derive(Id source, Id stored, const ListBox::CellTextMaker& make);

    struct Watch {
        int firstColumn;
        int lastColumn;
        std::vector<int> rows;
    };

    size_t slot(int row, int column) const { return size_t(row) * size_t(columns_) + size_t(column); }

    std::vector<int> allRows() const;
    // Makes room for count more rows of cells, all empty.
    void growCells(int count);
    // What follows the cells of count rows appended after first (and
    // their kept numbers, when numbered).
    void finishAppend(int first, int count, bool numbered);
    void fillNumbers(int row);
    // Sets the cell to the text of this id, held once more.
    void setCellId(int row, int column, Id id);
    void mark(int row, int bit);
    // column -1: the whole row changed.
    void markChanged(int row, int column);
    void rebuildWatches();
    // Removes the rows (ascending) from the cells, changes and styles.
    void closeGaps(const std::vector<int>& rows);
    void reorder(const std::vector<int>& order);

    ListBox* list_;
    int columns_;
    int rows_ = 0;
    // Every change to a cell, to the rows or to their order counts one.
    quint64 changeCount_ = 0;
    InternedTexts texts_;
    std::vector<Id> cells_;
    std::vector<quint8> changes_;
    std::vector<Watch> watches_;
    ColumnNumbers numbers_;
    std::vector<QString> headings_;
    std::vector<int> alignments_;
    // The bold, italic and underline flags of every cell, row after row;
    // empty while no cell has any.
    std::vector<quint8> styles_;
    // Each row's picture; empty while no row has one.
    std::vector<QPixmap> pictures_;
};

} // namespace platform
