#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <QVarLengthArray>

#include "platform/ColumnNumbers.h"

#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace platform {

class ListBoxModel;
class ListBoxRows;

// What a cell's paint handlers get: a painter whose origin is the cell's
// top-left corner, the cell's size, and the colour its text is drawn in.
struct CellGraphics {
    CellGraphics(QPainter& painter, int width, int height, QColor foreColor)
        : painter(painter), width(width), height(height), foreColor(foreColor)
    {
    }

    // Draws a picture at its own size with its top-left corner at (x, y).
    // Pictures stand over the list's highlight of a selected row, untinted:
    // the list draws them once its highlight is down.
    void drawPicture(int x, int y, const QPixmap& picture) { pictures_.append({QPoint(x, y), picture}); }
    // Draws the pictures asked for so far; the list calls it.
    void drawPictures();

    QPainter& painter;
    int width;
    int height;
    QColor foreColor;

private:
    QVarLengthArray<std::pair<QPoint, QPixmap>, 2> pictures_;
};

// A list of text cells by row and column, as the program's windows use it:
// hidden columns, per-column editability and alignment, a current index with
// multiple selection, sorting on a column in a direction, opening a cell's
// editor by code, and the events of the list.
class ListBox : public QTableView {
    Q_OBJECT
public:
    enum ColumnType { Default = 0, Normal = 1, Editable = 3 };
    enum Alignment { AlignDefault = 0, AlignLeft = 1, AlignCenter = 2, AlignRight = 3 };
    enum SortDirection { Descending = -1, Ascending = 1 };

    explicit ListBox(int columnCount, QWidget* parent = nullptr);

    // Cells.
    int rowCount() const;
    int columnCount() const;
    const QString& cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    void setCell(int row, int column, QStringView text);
    // Appends a row whose first cell is text; the others are empty.
    void addRow(const QString& text);
    // Appends a whole row at once (the list's column count of cells).
    void addRowCells(QStringList cells);
    // Appends cells.size() / cellsPerRow rows in one step, row after row;
    // the cells a row is not given are empty.
    void addRows(std::span<const QStringView> cells, int cellsPerRow);
    // Appends rows made ready elsewhere (on another thread, say).
    void addRows(ListBoxRows&& rows);
    // Makes room for this many rows in all, so a long run of appends moves
    // nothing; a hint, never a limit.
    void reserveRows(int rows);
    void removeRow(int row);
    // Removes these rows in one step.
    void removeRows(std::vector<int> rows);
    void deleteAllRows();
    int lastIndex() const { return lastIndex_; }
    // A row's picture, drawn at the left of its first column; it stays with
    // the row through sorts, moves and removals of other rows.
    void setRowPicture(int row, const QPixmap& picture);
    QPixmap rowPicture(int row) const;
    // Moves a row to another index; the rows between close up. The row
    // keeps its selection.
    void moveRow(int from, int to);
    // Whether the person may drag rows into another order.
    void setRowsDraggable(bool draggable) { rowsDraggable_ = draggable; }

    // Cells made from numbers, for passes over many rows: for each of the
    // rows, the cell in the column takes textOf(n) for the row's number n
    // (numbers[i] for rows[i]), or the empty text where it has none. textOf
    // is asked once for each distinct number in the call, and the rows that
    // share a number share its text. Rows out of range are skipped.
    void setCellsFromNumbers(std::span<const int> rows, int column, std::span<const std::optional<double>> numbers,
                             const std::function<QString(double)>& textOf);

    // The texts of a row's cells, for passes that read many cells and keep
    // none (a save): use gets them as views, valid only during the call, and
    // must not change the list. Cheaper than cell(), which makes a QString
    // of a long text the first time it is asked for.
    void withRowTexts(int row, const std::function<void(std::span<const QStringView> texts)>& use) const;
    // The texts of the row's first texts.size() cells, as views valid until
    // the list changes: a pass over every row asks without a call per row.
    void rowTexts(int row, std::span<QStringView> texts) const;
    // Grows with every change to a cell and to the rows or their order, so a
    // writer can tell whether anything changed since it last wrote them.
    quint64 changeCount() const;

    // Derived cells: for each of the rows and each pair of columns, the cell
    // in column `to` takes what make gives for the text of the cell in column
    // `from`, or stays as it is when make gives nothing. make may be asked
    // once for all the cells that share a text; what it gives must stay valid
    // until its next call, and it must not change the list. Rows out of range
    // are skipped. One call over many rows costs far less than setCell on each.
    struct ColumnPair {
        int from;
        int to;
    };
    using CellTextMaker = std::function<std::optional<QStringView>(QStringView text)>;
    void deriveCells(std::span<const int> rows, std::span<const ColumnPair> columns, const CellTextMaker& make);

    // A cell's text read as a number (platform::numberOf), read once per distinct text.
    double cellNumber(int row, int column) const;

    // The list keeps the numbers of these columns row by row, in step with
    // its sorts and removals, and sums their positive values on request in
    // the order of the rows.
    void keepColumnNumbers(const std::vector<int>& columns);
    ColumnNumbers::Total positiveTotal(int column) const;
    // Bounds on positiveTotal(column).sum, cheap whichever rows changed.
    ColumnNumbers::TotalBounds positiveTotalBounds(int column) const;
    // Over these rows only, given in ascending order.
    ColumnNumbers::Total positiveTotal(int column, const std::vector<int>& rows) const;

    // Change watches: a watch on a range of columns collects the rows in
    // which a cell of that range changed (or which were added) since the
    // watch was last asked; takeChangedRows hands them over in ascending
    // order. A new watch starts with every row. At most eight watches.
    int watchChanges(int firstColumn, int lastColumn);
    std::vector<int> takeChangedRows(int watch);

    // Headings and columns.
    void setHeading(int column, const QString& text);
    QString heading(int column) const;
    // "82,72,72" in pixels, or percentages "30%,20%,50%" of the list's width;
    // columns the text does not name get no room and are never seen.
    void setColumnWidths(const QString& widths);
    QString columnWidths() const { return columnWidths_; }
    int columnWidthActual(int column) const;
    void setColumnType(int column, ColumnType type);
    ColumnType columnType(int column) const;
    void setColumnAlignment(int column, Alignment alignment);
    // Thin dotted lines between the columns; on unless switched off.
    void setColumnLines(bool shown);
    bool columnLines() const { return columnLines_; }
    Alignment columnAlignment(int column) const;
    bool hasHeading() const;

    // Per-cell styles of the text; they stay with the cell's row.
    bool cellBold(int row, int column) const;
    bool cellItalic(int row, int column) const;
    bool cellUnderline(int row, int column) const;
    void setCellBold(int row, int column, bool bold);
    void setCellItalic(int row, int column, bool italic);
    void setCellUnderline(int row, int column, bool underline);

    // Sorting.
    int columnSortDirection(int column) const;
    void setColumnSortDirection(int column, int direction);
    int sortedColumn() const { return sortedColumn_; }
    void setSortedColumn(int column);
    // Reorders the rows by the sorted column's texts in its direction; rows
    // with equal texts keep their order.
    void sort();

    // Selection: the current index is the selected row the user or the code
    // made current, -1 while nothing is selected.
    int listIndex() const;
    void setListIndex(int row);
    bool selected(int row) const;
    void setSelected(int row, bool selected);
    int selectedCount() const;
    std::vector<int> selectedRows() const;
    void setMultipleSelection(bool multiple);

    // Editing, as in a spreadsheet. The current cell, marked while the list
    // has the keyboard, is where a key lands whether a cell is being typed in
    // or not. Return ends a cell's editing and keeps the text, Escape ends it
    // and gives the cell back the text it had when its editor opened.
    // While typing, Tab and Shift+Tab that onCellKeyDown leaves move the
    // editor to the next or previous editable column of the row; past the
    // row's last (or first) one they end the editing, keeping the text, and
    // move the keyboard focus to the window's next (or previous) control.
    // Keys the editor has no use for stay with it.
    // With no cell being typed in, in a list with a column editable in place:
    // Tab and Shift+Tab go to onCellKeyDown as if the current cell were being
    // typed in, its editCell calls moving the current cell without opening an
    // editor, and what it leaves moves the current cell as it would move the
    // editor; Left and Right move the current cell to the column beside it;
    // Up and Down select the row above or below. A character starts an edit
    // of the current cell that replaces its text, where the person may type
    // into it, and does nothing elsewhere: it never moves the selection.
    void editCell(int row, int column);
    QLineEdit* activeCell() const { return editor_; }
    int editedRow() const;
    int editedColumn() const;

    // Drops from outside the list. A list that accepts drops of files (of a
    // file type by name) or of text hands the first item of every drop to
    // onDropObject; an item that is neither a file nor text comes empty.
    struct DropItem {
        QString file;
        QString text;
        bool isFile() const { return !file.isEmpty(); }
        bool isText() const { return file.isEmpty() && !text.isNull(); }
    };
    void acceptFileDrops(const QString& fileType);
    void acceptTextDrops();
    std::function<void(const DropItem& item)> onDropObject;

    // Events. Handlers returning true keep the list from doing its own part.
    std::function<bool(int row, int column, QChar key)> onCellKeyDown;
    std::function<void(int row, int column)> onCellTextChange;
    std::function<bool(int row, int column, int x, int y)> onCellClick;
    std::function<bool(CellGraphics& graphics, int row, int column)> onCellBackgroundPaint;
    std::function<bool(CellGraphics& graphics, int row, int column)> onCellTextPaint;
    std::function<bool(int column)> onHeaderPressed;
    std::function<void()> onChange;
    std::function<void(int row, int column)> onDoubleClick;
    // A cell's editor closed, its text kept.
    std::function<void(int row, int column)> onCellLostFocus;

    // The key characters the key handler receives for the navigation keys.
    static constexpr char16_t kLeftArrow = 28, kRightArrow = 29, kUpArrow = 30, kDownArrow = 31;
    static constexpr char16_t kTab = 9, kReturn = 13, kEnter = 3, kEscape = 27, kBackspace = 8, kDelete = 127;
    // Shift+Tab has no character of its own; the list hands it over as this one.
    static constexpr char16_t kShiftTab = 25;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class ListBoxDelegate;
    void applyColumnWidths();
    void editorCreated(QLineEdit* editor, int row, int column);
    void editorTextEdited(const QString& text);
    void headerPressed(int column);
    void setCellStyleFlag(int row, int column, quint8 flag, bool on);
    void editAlongRow(int step);
    void endEditing(bool takeBack);
    // The keys of a list whose cells are typed into while none is.
    bool moveCurrentCell(QKeyEvent& event);
    bool typeIntoCurrentCell(QKeyEvent* event);
    // Makes the cell current; its row becomes the selected one unless it is
    // the current row already, whose selection stays as it is.
    void setCurrentCell(int row, int column);
    // The current cell, when its row is selected; invalid otherwise.
    QModelIndex currentCell() const;
    // The next column in the step's direction that is shown, or editable in
    // place; -1 when there is none.
    int nextShownColumn(int column, int step) const;
    int nextEditableColumn(int column, int step) const;
    // Whether some column of the list is editable in place.
    bool cellsTypedInto() const;
    friend class ListBoxModel;
    // Whether a cell stands where it could be seen now.
    bool cellShown(int row, int column) const;
    bool columnShown(int column) const;
    // Whether the person may type into the column's cells: it is editable
    // and takes room in the list.
    bool editableInPlace(int column) const;
    // Whether the column takes room in the list, so its cells can be seen.
    bool columnHasRoom(int column) const;
    // The first and last row that could be seen now; first > last when none.
    std::pair<int, int> shownRows() const;

    ListBoxModel* model_;
    QString columnWidths_;
    std::vector<ColumnType> columnTypes_;
    std::vector<int> sortDirections_;
    int sortedColumn_ = -1;
    int lastIndex_ = -1;
    bool removingRows_ = false;
    QPointer<QLineEdit> editor_;
    int editorRow_ = -1;
    int editorColumn_ = -1;
    QString editorOpenedWith_;
    // While set, editCell only makes its cell current: a window's key
    // handler moves the current cell with the calls that move its editor.
    bool movingOnly_ = false;
    bool columnLines_ = true;
    // The file type of the files the list takes from a drop (null: none), and whether it takes text.
    QString droppedFileType_;
    bool takesText_ = false;

    // A press on a list whose rows can be dragged, until its release, and
    // the gap a drag would drop the row into (-1 while no drag is under way).
    struct Press {
        int row = -1;
        int column = -1;
        QPoint point;
    };
    bool rowsDraggable_ = false;
    Press pressed_;
    int dropRow_ = -1;
};

} // namespace platform
