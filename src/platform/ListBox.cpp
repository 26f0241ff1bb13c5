#include "platform/ListBox.h"

#include "platform/FileTypes.h"
#include "platform/ListBoxModel.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>
#include <span>
#include <utility>

namespace platform {

void CellGraphics::drawPictures()
{
    for (const auto& [at, picture] : pictures_)
        painter.drawPixmap(at, picture);
    pictures_.clear();
}

// Paints each cell through the list's paint handlers and makes the editors.
class ListBoxDelegate : public QStyledItemDelegate {
public:
    explicit ListBoxDelegate(ListBox* list)
        : QStyledItemDelegate(list), list_(list)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect rect = option.rect;
        const int row = index.row();
        const int column = index.column();
        painter->save();
        painter->translate(rect.topLeft());
        painter->setClipRect(QRect(0, 0, rect.width(), rect.height()));
        CellGraphics graphics{*painter, rect.width(), rect.height(), option.palette.color(QPalette::Text)};
        const bool backgroundDone = list_->onCellBackgroundPaint && list_->onCellBackgroundPaint(graphics, row, column);
        if (!backgroundDone && (option.state & QStyle::State_Selected)) {
            QColor highlight = option.palette.color(QPalette::Highlight);
            // Translucent, so the row's stripe still shows through.
            highlight.setAlpha(110);
            painter->fillRect(QRect(0, 0, rect.width(), rect.height()), highlight);
        }
        graphics.drawPictures();
        // A row's picture stands at the left of its first column, the text after it.
        int pictureWidth = 0;
        if (column == 0) {
            const QPixmap picture = list_->rowPicture(row);
            if (!picture.isNull()) {
                painter->drawPixmap(0, (rect.height() - picture.height()) / 2, picture);
                pictureWidth = picture.width();
            }
        }
        painter->setFont(cellFont(option.font, row, column));
        const bool textDone = list_->onCellTextPaint && list_->onCellTextPaint(graphics, row, column);
        if (!textDone) {
            painter->setPen(graphics.foreColor);
            const QRect textRect = cellTextRect(rect.size(), pictureWidth);
            const QString text = painter->fontMetrics().elidedText(list_->cell(row, column), Qt::ElideRight, textRect.width());
            painter->drawText(textRect, int(index.data(Qt::TextAlignmentRole).toInt()), text);
        }
        // Thin dotted lines between the columns, none between the rows.
        if (list_->columnLines()) {
            QPen grid(QColor(190, 190, 190));
            grid.setStyle(Qt::DotLine);
            painter->setPen(grid);
            painter->drawLine(rect.width() - 1, 0, rect.width() - 1, rect.height() - 1);
        }
        // While the list has the keyboard its current cell is framed: it is
        // where a key typed now lands, though the whole row is highlighted.
        if ((option.state & QStyle::State_HasFocus) && list_->selected(row)) {
            QPen frame(option.palette.color(QPalette::Highlight).darker(200), 2);
            frame.setJoinStyle(Qt::MiterJoin);
            painter->setPen(frame);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(QRectF(1, 1, rect.width() - 2, rect.height() - 2));
        }
        painter->restore();
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        editor->setFont(option.font);
        editor->setAlignment(Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()));
        list_->editorCreated(editor, index.row(), index.column());
        return editor;
    }

    // The editor of a first cell leaves the row's picture in sight.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QRect rect = option.rect;
        if (index.column() == 0)
            rect.setLeft(rect.left() + list_->rowPicture(index.row()).width());
        editor->setGeometry(rect);
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* line = static_cast<QLineEdit*>(editor);
        if (line->text() != list_->cell(index.row(), index.column()))
            line->setText(list_->cell(index.row(), index.column()));
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        list_->setCell(index.row(), index.column(), static_cast<QLineEdit*>(editor)->text());
    }

    // A text cut short in its cell shows whole in a tool tip while the pointer rests on it.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event->type() != QEvent::ToolTip || !index.isValid())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        const int row = index.row();
        const int column = index.column();
        const QString& text = list_->cell(row, column);
        const int pictureWidth = column == 0 ? list_->rowPicture(row).width() : 0;
        const int room = cellTextRect(option.rect.size(), pictureWidth).width();
        if (QFontMetrics(cellFont(option.font, row, column)).elidedText(text, Qt::ElideRight, room) == text) {
            QToolTip::hideText();
            event->ignore();
            return false;
        }
        // A tool tip reads markup as rich text; the cell's text is the person's own, shown as typed.
        QToolTip::showText(event->globalPos(), QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped()),
                           view->viewport(), option.rect);
        return true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && list_->eventFilter(watched, event))
            return true;
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
    QFont cellFont(QFont font, int row, int column) const
    {
        font.setBold(font.bold() || list_->cellBold(row, column));
        font.setItalic(list_->cellItalic(row, column));
        font.setUnderline(list_->cellUnderline(row, column));
        return font;
    }

    // Where a cell's text stands within the cell: 3 pixels in from either
    // side, after the row's picture when the cell has one.
    static QRect cellTextRect(QSize cell, int pictureWidth)
    {
        const int left = 3 + pictureWidth;
        return QRect(left, 0, cell.width() - left - 3, cell.height());
    }

    ListBox* list_;
};

namespace {
QChar keyCharacter(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Left: return QChar(ListBox::kLeftArrow);
    case Qt::Key_Right: return QChar(ListBox::kRightArrow);
    case Qt::Key_Up: return QChar(ListBox::kUpArrow);
    case Qt::Key_Down: return QChar(ListBox::kDownArrow);
    case Qt::Key_Tab:
        return QChar(event.modifiers() & Qt::ShiftModifier ? ListBox::kShiftTab : ListBox::kTab);
    case Qt::Key_Backtab: return QChar(ListBox::kShiftTab);
    case Qt::Key_Return: return QChar(ListBox::kReturn);
    case Qt::Key_Enter: return QChar(ListBox::kEnter);
    case Qt::Key_Escape: return QChar(ListBox::kEscape);
    case Qt::Key_Backspace: return QChar(ListBox::kBackspace);
    case Qt::Key_Delete: return QChar(ListBox::kDelete);
    default: break;
    }
    const QString text = event.text();
    return text.isEmpty() ? QChar() : text.front();
}
} // namespace

ListBox::ListBox(int columnCount, QWidget* parent)
    : QTableView(parent),
      model_(new ListBoxModel(columnCount, this)),
      columnTypes_(size_t(columnCount), Default),
      sortDirections_(size_t(columnCount), Ascending)
{
    setModel(model_);
    setItemDelegate(new ListBoxDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(15);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(0);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &ListBox::headerPressed);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (onChange && !removingRows_)
            onChange();
    });
}

int ListBox::rowCount() const { return model_->rowCount(); }
int ListBox::columnCount() const { return model_->columnCount(); }
const QString& ListBox::cell(int row, int column) const { return model_->cell(row, column); }

void ListBox::setCell(int row, int column, const QString& text)
{
    setCell(row, column, QStringView(text));
}

void ListBox::setCell(int row, int column, QStringView text)
{
    model_->setCell(row, column, text);
    if (editor_ && row == editorRow_ && column == editorColumn_ && editor_->text() != text)
        editor_->setText(text.toString());
}

void ListBox::addRow(const QString& text)
{
    addRowCells(QStringList{text});
}

void ListBox::addRowCells(QStringList cells)
{
    model_->appendRow(cells);
    lastIndex_ = model_->rowCount() - 1;
}

void ListBox::addRows(std::span<const QStringView> cells, int cellsPerRow)
{
    const int before = model_->rowCount();
    model_->appendRows(cells, cellsPerRow);
    if (model_->rowCount() > before)
        lastIndex_ = model_->rowCount() - 1;
}

void ListBox::addRows(ListBoxRows&& rows)
{
    const int before = model_->rowCount();
    model_->appendRows(std::move(rows));
    if (model_->rowCount() > before)
        lastIndex_ = model_->rowCount() - 1;
}

void ListBox::reserveRows(int rows)
{
    model_->reserveRows(rows);
}

void ListBox::removeRow(int row)
{
    removeRows({row});
}

void ListBox::removeRows(std::vector<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(), [this](int row) { return row < 0 || row >= rowCount(); }),
               rows.end());
    if (rows.empty())
        return;
    if (editor_)
        closeEditor(editor_, QAbstractItemDelegate::NoHint);
    bool selectionRemoved = false;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        const auto first = std::lower_bound(rows.begin(), rows.end(), range.top());
        selectionRemoved = selectionRemoved || (first != rows.end() && *first <= range.bottom());
    }
    // The selection changes once, however many rows go and however the view
    // reports it.
    removingRows_ = true;
    model_->removeRows(rows);
    // A removed selection leaves no row selected, though the view of a
    // single-selection list would select a neighbour.
    if (selectionRemoved && selectionMode() == QAbstractItemView::SingleSelection)
        setListIndex(-1);
    removingRows_ = false;
    if (selectionRemoved && onChange)
        onChange();
}

void ListBox::setCellsFromNumbers(std::span<const int> rows, int column,
                                  std::span<const std::optional<double>> numbers,
                                  const std::function<QString(double)>& textOf)
{
    model_->setCellsFromNumbers(rows, column, numbers, textOf);
    if (editor_ && column == editorColumn_ && editor_->text() != cell(editorRow_, editorColumn_))
        editor_->setText(cell(editorRow_, editorColumn_));
}

void ListBox::withRowTexts(int row, const std::function<void(std::span<const QStringView>)>& use) const
{
    model_->withRowTexts(row, use);
}

void ListBox::rowTexts(int row, std::span<QStringView> texts) const
{
    model_->rowTexts(row, texts);
}

quint64 ListBox::changeCount() const
{
    return model_->changeCount();
}

double ListBox::cellNumber(int row, int column) const
{
    return model_->cellNumber(row, column);
}

void ListBox::keepColumnNumbers(const std::vector<int>& columns)
{
    model_->keepNumbers(columns);
}

ColumnNumbers::Total ListBox::positiveTotal(int column) const
{
    return model_->numbers().positiveTotal(column);
}

ColumnNumbers::TotalBounds ListBox::positiveTotalBounds(int column) const
{
    return model_->numbers().positiveTotalBounds(column);
}

ColumnNumbers::Total ListBox::positiveTotal(int column, const std::vector<int>& rows) const
{
    return model_->numbers().positiveTotal(column, rows);
}

int ListBox::watchChanges(int firstColumn, int lastColumn)
{
    return model_->watch(firstColumn, lastColumn);
}

std::vector<int> ListBox::takeChangedRows(int watch)
{
    return model_->takeChangedRows(watch);
}

void ListBox::deriveCells(std::span<const int> rows, std::span<const ColumnPair> columns, const CellTextMaker& make)
{
    model_->deriveCells(rows, columns, make);
    if (!editor_)
        return;
    for (const ColumnPair& pair : columns)
        if (pair.to == editorColumn_ && editor_->text() != cell(editorRow_, editorColumn_))
            editor_->setText(cell(editorRow_, editorColumn_));
}

bool ListBox::columnShown(int column) const
{
    return isVisible() && !isColumnHidden(column) && columnWidth(column) > 0;
}

std::pair<int, int> ListBox::shownRows() const
{
    if (!isVisible())
        return {0, -1};
    const int first = rowAt(0);
    int last = rowAt(viewport()->height() - 1);
    if (last < 0)
        last = rowCount() - 1;
    return first < 0 ? std::pair(0, -1) : std::pair(first, last);
}

bool ListBox::cellShown(int row, int column) const
{
    if (!columnShown(column))
        return false;
    const auto [first, last] = shownRows();
    return row >= first && row <= last;
}

void ListBox::deleteAllRows()
{
    if (editor_)
        closeEditor(editor_, QAbstractItemDelegate::NoHint);
    model_->clear();
    lastIndex_ = -1;
}

void ListBox::setHeading(int column, const QString& text) { model_->setHeading(column, text); }
QString ListBox::heading(int column) const { return model_->heading(column); }

void ListBox::setColumnWidths(const QString& widths)
{
    columnWidths_ = widths;
    applyColumnWidths();
}

void ListBox::applyColumnWidths()
{
    const QStringList parts = columnWidths_.split(u',', Qt::SkipEmptyParts);
    const int available = viewport()->width();
    for (int column = 0; column < columnCount(); ++column) {
        if (column >= parts.size()) {
            setColumnHidden(column, true);
            continue;
        }
        const QString part = parts[column].trimmed();
        int width = 0;
        if (part.endsWith(u'%'))
            width = int(part.chopped(1).toDouble() * available / 100.0);
        else
            width = part.toInt();
        setColumnHidden(column, width <= 0);
        if (width > 0)
            setColumnWidth(column, width);
    }
}

int ListBox::columnWidthActual(int column) const
{
    return isColumnHidden(column) ? 0 : QTableView::columnWidth(column);
}

void ListBox::setColumnType(int column, ColumnType type)
{
    if (column >= 0 && column < columnCount())
        columnTypes_[size_t(column)] = type;
}

ListBox::ColumnType ListBox::columnType(int column) const
{
    return column >= 0 && column < columnCount() ? columnTypes_[size_t(column)] : Default;
}

void ListBox::setColumnAlignment(int column, Alignment alignment)
{
    model_->setAlignment(column, alignment);
    viewport()->update();
}

ListBox::Alignment ListBox::columnAlignment(int column) const
{
    return Alignment(model_->alignment(column));
}

bool ListBox::hasHeading() const
{
    return !horizontalHeader()->isHidden();
}

namespace {
enum CellStyle : quint8 { Bold = 1, Italic = 2, Underline = 4 };
} // namespace

bool ListBox::cellBold(int row, int column) const { return model_->cellStyle(row, column) & Bold; }
bool ListBox::cellItalic(int row, int column) const { return model_->cellStyle(row, column) & Italic; }
bool ListBox::cellUnderline(int row, int column) const { return model_->cellStyle(row, column) & Underline; }

void ListBox::setCellStyleFlag(int row, int column, quint8 flag, bool on)
{
    const quint8 style = model_->cellStyle(row, column);
    model_->setCellStyle(row, column, on ? quint8(style | flag) : quint8(style & ~flag));
}

void ListBox::setCellBold(int row, int column, bool bold) { setCellStyleFlag(row, column, Bold, bold); }
void ListBox::setCellItalic(int row, int column, bool italic) { setCellStyleFlag(row, column, Italic, italic); }
void ListBox::setCellUnderline(int row, int column, bool underline) { setCellStyleFlag(row, column, Underline, underline); }

void ListBox::setRowPicture(int row, const QPixmap& picture)
{
    model_->setRowPicture(row, picture);
}

QPixmap ListBox::rowPicture(int row) const
{
    return model_->rowPicture(row);
}

void ListBox::setColumnLines(bool shown)
{
    columnLines_ = shown;
    viewport()->update();
}

void ListBox::acceptFileDrops(const QString& fileType)
{
    droppedFileType_ = fileType.isNull() ? QStringLiteral("") : fileType;
    setAcceptDrops(true);
}

void ListBox::acceptTextDrops()
{
    takesText_ = true;
    setAcceptDrops(true);
}

void ListBox::dragEnterEvent(QDragEnterEvent* event)
{
    if (acceptDrops())
        event->acceptProposedAction();
    else
        event->ignore();
}

void ListBox::dragMoveEvent(QDragMoveEvent* event)
{
    if (acceptDrops())
        event->acceptProposedAction();
    else
        event->ignore();
}

void ListBox::dropEvent(QDropEvent* event)
{
    if (!acceptDrops()) {
        event->ignore();
        return;
    }
    const QMimeData* data = event->mimeData();
    DropItem item;
    const QList<QUrl> urls = data->urls();
    if (!droppedFileType_.isNull() && !urls.isEmpty() && urls.front().isLocalFile()
        && FileTypes::matches(droppedFileType_, urls.front().toLocalFile()))
        item.file = urls.front().toLocalFile();
    if (!item.isFile() && takesText_) {
        if (data->hasText())
            item.text = data->text();
        else if (!urls.isEmpty() && !urls.front().isLocalFile())
            item.text = urls.front().toString();
    }
    event->acceptProposedAction();
    if (onDropObject)
        onDropObject(item);
}

void ListBox::moveRow(int from, int to)
{
    if (from < 0 || from >= rowCount() || to < 0 || to >= rowCount() || from == to)
        return;
    if (editor_)
        closeEditor(editor_, QAbstractItemDelegate::NoHint);
    model_->moveRowTo(from, to);
}

int ListBox::columnSortDirection(int column) const
{
    return column >= 0 && column < columnCount() ? sortDirections_[size_t(column)] : Ascending;
}

void ListBox::setColumnSortDirection(int column, int direction)
{
    if (column >= 0 && column < columnCount())
        sortDirections_[size_t(column)] = direction < 0 ? Descending : Ascending;
}

void ListBox::setSortedColumn(int column)
{
    sortedColumn_ = column;
}

void ListBox::sort()
{
    if (sortedColumn_ < 0 || sortedColumn_ >= columnCount())
        return;
    if (editor_)
        closeEditor(editor_, QAbstractItemDelegate::NoHint);
    model_->sortRows(sortedColumn_, columnSortDirection(sortedColumn_) == Ascending);
}

int ListBox::listIndex() const
{
    const QModelIndex current = currentIndex();
    if (current.isValid() && selected(current.row()))
        return current.row();
    int first = -1;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        if (first < 0 || range.top() < first)
            first = range.top();
    return first;
}

void ListBox::setListIndex(int row)
{
    if (row < 0 || row >= rowCount()) {
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    selectionModel()->setCurrentIndex(model_->index(row, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(model_->index(row, 0));
}

bool ListBox::selected(int row) const
{
    for (const QItemSelectionRange& range : selectionModel()->selection())
        if (row >= range.top() && row <= range.bottom())
            return true;
    return false;
}

void ListBox::setSelected(int row, bool isSelected)
{
    if (row < 0 || row >= rowCount())
        return;
    selectionModel()->select(model_->index(row, 0), (isSelected ? QItemSelectionModel::Select
                                                                 : QItemSelectionModel::Deselect)
                                                         | QItemSelectionModel::Rows);
}

std::vector<int> ListBox::selectedRows() const
{
    std::vector<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

int ListBox::selectedCount() const
{
    return int(selectedRows().size());
}

void ListBox::setMultipleSelection(bool multiple)
{
    setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void ListBox::editCell(int row, int column)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return;
    if (editor_)
        closeEditor(editor_, QAbstractItemDelegate::NoHint);
    // Opening an editor makes its row the current row, so the up and down
    // keys walk on from there.
    setCurrentCell(row, column);
    if (!movingOnly_)
        edit(model_->index(row, column));
}

void ListBox::setCurrentCell(int row, int column)
{
    const QModelIndex target = model_->index(row, column);
    selectionModel()->setCurrentIndex(target, listIndex() == row
                                                  ? QItemSelectionModel::NoUpdate
                                                  : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(target);
}

QModelIndex ListBox::currentCell() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() && selected(current.row()) ? current : QModelIndex();
}

int ListBox::editedRow() const { return editor_ ? editorRow_ : -1; }
int ListBox::editedColumn() const { return editor_ ? editorColumn_ : -1; }

void ListBox::editorCreated(QLineEdit* editor, int row, int column)
{
    editor_ = editor;
    editorRow_ = row;
    editorColumn_ = column;
    editorOpenedWith_ = cell(row, column);
    connect(editor, &QLineEdit::textEdited, this, &ListBox::editorTextEdited);
}

void ListBox::editorTextEdited(const QString& text)
{
    if (!editor_ || sender() != editor_)
        return;
    const int row = editorRow_;
    const int column = editorColumn_;
    model_->setCell(row, column, text);
    if (onCellTextChange)
        onCellTextChange(row, column);
}

void ListBox::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    int closedRow = -1;
    int closedColumn = -1;
    if (editor == editor_) {
        model_->setCell(editorRow_, editorColumn_, editor_->text());
        closedRow = editorRow_;
        closedColumn = editorColumn_;
        editor_ = nullptr;
        editorRow_ = editorColumn_ = -1;
    }
    // The list moves on by its own key handling, never by the delegate's hint.
    Q_UNUSED(hint);
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (closedRow >= 0 && onCellLostFocus)
        onCellLostFocus(closedRow, closedColumn);
}

bool ListBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != editor_ || event->type() != QEvent::KeyPress)
        return QTableView::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (onCellKeyDown) {
        const QChar character = keyCharacter(*key);
        if (!character.isNull() && onCellKeyDown(editorRow_, editorColumn_, character))
            return true;
        // The handler may have moved the editing to another cell, whose editor takes the key as it comes.
        if (watched != editor_)
            return QTableView::eventFilter(watched, event);
    }
    // The keys that would close the editor by Qt's own handling: Tab and
    // Shift+Tab move it along the row or out of the list, Return and Enter
    // end the editing and Escape takes it back.
    switch (key->key()) {
    case Qt::Key_Tab:
        editAlongRow(key->modifiers() & Qt::ShiftModifier ? -1 : 1);
        return true;
    case Qt::Key_Backtab:
        editAlongRow(-1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        endEditing(false);
        return true;
    case Qt::Key_Escape:
        endEditing(true);
        return true;
    default:
        return QTableView::eventFilter(watched, event);
    }
}

bool ListBox::editableInPlace(int column) const
{
    return columnType(column) == Editable && columnHasRoom(column);
}

bool ListBox::columnHasRoom(int column) const
{
    return !isColumnHidden(column) && columnWidth(column) > 0;
}

bool ListBox::cellsTypedInto() const
{
    for (int column = 0; column < columnCount(); ++column)
        if (editableInPlace(column))
            return true;
    return false;
}

int ListBox::nextEditableColumn(int column, int step) const
{
    for (column += step; column >= 0 && column < columnCount(); column += step)
        if (editableInPlace(column))
            return column;
    return -1;
}

int ListBox::nextShownColumn(int column, int step) const
{
    for (column += step; column >= 0 && column < columnCount(); column += step)
        if (columnHasRoom(column))
            return column;
    return -1;
}

// Tab and Shift+Tab that the list's handler leaves alone open the editor of
// the next or the previous editable column of the row and select its text.
// Past the last (or first) such column they leave the list as they leave any
// other control, the text kept, so what is typed next goes to the next field
// instead of into this cell.
void ListBox::editAlongRow(int step)
{
    const int row = editorRow_;
    if (const int column = nextEditableColumn(editorColumn_, step); column >= 0) {
        editCell(row, column);
        if (editor_)
            editor_->selectAll();
        return;
    }
    closeEditor(editor_, QAbstractItemDelegate::NoHint);
    // The view's own override walks from cell to cell; the window's focus chain is wanted here.
    QWidget::focusNextPrevChild(step > 0);
}

// Return keeps what was typed; Escape takes it back: the cell gets the text
// it had when its editor opened, and the text-change event tells whoever
// follows the cell. Either way the cell is no longer being edited.
void ListBox::endEditing(bool takeBack)
{
    const int row = editorRow_;
    const int column = editorColumn_;
    const bool typed = takeBack && cell(row, column) != editorOpenedWith_;
    if (takeBack)
        editor_->setText(editorOpenedWith_);
    closeEditor(editor_, QAbstractItemDelegate::NoHint);
    if (typed && onCellTextChange)
        onCellTextChange(row, column);
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    // A key the open editor has no use for (an up arrow in a list that moves
    // no editor on it, say) comes here; the view would move the current cell
    // on it and close the editor, and what is typed next would go nowhere.
    if (editor_) {
        event->accept();
        return;
    }
    if (cellsTypedInto() && (moveCurrentCell(*event) || typeIntoCurrentCell(event)))
        return;
    QTableView::keyPressEvent(event);
}

// With no cell being typed in, the keys that move the editor move the
// current cell the same way, so that typing on lands in the cell they
// reached. Up and Down are the view's own: they select the row above or below.
bool ListBox::moveCurrentCell(QKeyEvent& event)
{
    const QModelIndex current = currentCell();
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (!current.isValid() || (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        if (modifiers != Qt::NoModifier)
            return false;
        const int column = nextShownColumn(current.column(), event.key() == Qt::Key_Right ? 1 : -1);
        if (column >= 0)
            setCurrentCell(current.row(), column);
        return true;
    }
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        const bool back = event.key() == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier);
        if (onCellKeyDown) {
            const QScopedValueRollback<bool> moving(movingOnly_, true);
            if (onCellKeyDown(current.row(), current.column(), QChar(back ? kShiftTab : kTab)))
                return true;
        }
        const int step = back ? -1 : 1;
        if (const int column = nextEditableColumn(current.column(), step); column >= 0)
            setCurrentCell(current.row(), column);
        else
            QWidget::focusNextPrevChild(step > 0);
        return true;
    }
    default:
        return false;
    }
}

// A character typed on the current cell starts an edit whose first
// keystroke replaces the text, as in a spreadsheet: adding to what is there
// would leave a wrong text that looks right. On a cell the person cannot
// type into (its column not editable in place) it goes nowhere.
bool ListBox::typeIntoCurrentCell(QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty() || !text.front().isPrint()
        || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const QModelIndex current = currentCell();
    if (!current.isValid() || !editableInPlace(current.column())) {
        QApplication::beep();
        return true;
    }
    editCell(current.row(), current.column());
    if (editor_) {
        editor_->selectAll();
        QApplication::sendEvent(editor_, event);
    }
    return true;
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && event->button() == Qt::LeftButton) {
        const QRect rect = visualRect(index);
        const QPoint inCell = event->position().toPoint() - rect.topLeft();
        if (onCellClick && onCellClick(index.row(), index.column(), inCell.x(), inCell.y()))
            return;
    }
    QTableView::mousePressEvent(event);
    const bool plainClick = !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier));
    if (!index.isValid() || !plainClick || event->button() != Qt::LeftButton)
        return;
    // A plain click selects the row it lands on and no other, at once. The
    // view leaves a selection the press lands in alone until the release, in
    // case a drag begins, and never narrows it when the press opens an
    // editor or another window takes the release: what "-" removes and what
    // follows the selection would still be the rows selected before.
    if (selectedRows() != std::vector<int>{index.row()})
        selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // A list whose rows can be dragged waits for the release to tell a drag from a click.
    if (rowsDraggable_) {
        pressed_ = {index.row(), index.column(), event->position().toPoint()};
        dropRow_ = -1;
        return;
    }
    if (columnType(index.column()) == Editable)
        editCell(index.row(), index.column());
}

void ListBox::mouseMoveEvent(QMouseEvent* event)
{
    if (pressed_.row < 0) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    if (dropRow_ < 0 && (at - pressed_.point).manhattanLength() < QApplication::startDragDistance())
        return;
    // The row goes into the gap nearest the mouse.
    const int over = rowAt(at.y());
    int gap = rowCount();
    if (over >= 0)
        gap = at.y() < rowViewportPosition(over) + rowHeight(over) / 2 ? over : over + 1;
    dropRow_ = gap;
    viewport()->update();
}

void ListBox::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    if (pressed_.row < 0 || event->button() != Qt::LeftButton)
        return;
    const Press press = std::exchange(pressed_, Press{});
    const int gap = std::exchange(dropRow_, -1);
    viewport()->update();
    if (gap >= 0)
        moveRow(press.row, gap > press.row ? gap - 1 : gap);
    else if (columnType(press.column) == Editable)
        editCell(press.row, press.column);
}

void ListBox::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (dropRow_ < 0)
        return;
    // Where a dragged row will land: a line across the list at the gap.
    const int y = dropRow_ < rowCount() ? rowViewportPosition(dropRow_)
                                         : rowViewportPosition(rowCount() - 1) + rowHeight(rowCount() - 1);
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawLine(0, y, viewport()->width(), y);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && onDoubleClick)
        onDoubleClick(index.row(), index.column());
}

void ListBox::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    if (columnWidths_.contains(u'%'))
        applyColumnWidths();
}

void ListBox::headerPressed(int column)
{
    if (!onHeaderPressed || !onHeaderPressed(column)) {
        setColumnSortDirection(column, -columnSortDirection(column));
        setSortedColumn(column);
        sort();
    }
    // The pressed heading shows the direction of the sort it caused, also
    // when its handler sorted on another column (a hidden key) for it.
    if (sortedColumn_ < 0)
        return;
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(
        column, columnSortDirection(sortedColumn_) == Ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

} // namespace platform
