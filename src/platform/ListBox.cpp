#include "platform/ListBox.h"

#include "platform/InternedTexts.h"

#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVarLengthArray>

#include <algorithm>
#include <bit>
#include <numeric>
#include <span>

namespace platform {

// The cells, row after row, each an id of an interned text: a day table of a
// hundred thousand rows keeps its many equal short texts once. Beside them
// the numbers of the columns the list keeps numbers for, and which rows
// changed since each watcher last asked.
class ListBoxModel : public QAbstractTableModel {
public:
    using Id = InternedTexts::Id;

    ListBoxModel(int columns, ListBox* list)
        : QAbstractTableModel(list), list_(list), columns_(columns), headings_(size_t(columns)),
          alignments_(size_t(columns), 0)
    {
        numbers_.keep(columns, {});
    }

    ~ListBoxModel() override
    {
        for (const Id id : cells_)
            texts_.release(id);
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : columns_; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return cell(index.row(), index.column());
        if (role == Qt::TextAlignmentRole)
            return int(alignmentFlags(index.column()));
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columns_)
            return headings_[size_t(section)];
        return {};
    }

    // Every cell can be edited by code; which ones a click opens is the list's choice.
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (!index.isValid() || role != Qt::EditRole)
            return false;
        setCell(index.row(), index.column(), value.toString());
        return true;
    }

    bool inside(int row, int column) const { return row >= 0 && row < rows_ && column >= 0 && column < columns_; }

    const QString& cell(int row, int column) const
    {
        static const QString empty;
        if (!inside(row, column))
            return empty;
        return texts_.text(cells_[slot(row, column)]);
    }

    void withRowTexts(int row, const std::function<void(std::span<const QStringView>)>& use) const
    {
        if (!inside(row, 0))
            return;
        QVarLengthArray<QStringView, 32> texts;
        for (int column = 0; column < columns_; ++column)
            texts.append(texts_.view(cells_[slot(row, column)]));
        use(texts);
    }

    double cellNumber(int row, int column) const
    {
        return inside(row, column) ? texts_.number(cells_[slot(row, column)]) : 0.0;
    }

    void setCell(int row, int column, QStringView text)
    {
        if (!inside(row, column))
            return;
        Id& stored = cells_[slot(row, column)];
        if (InternedTexts::sameText(texts_.view(stored), text))
            return;
        const Id replaced = stored;
        stored = texts_.acquire(text);
        texts_.release(replaced);
        cellChanged(row, column);
    }

    void cellChanged(int row, int column)
    {
        if (numbers_.keeps(column))
            numbers_.set(row, column, texts_.number(cells_[slot(row, column)]));
        markChanged(row, column);
        // Nothing needs telling about a cell no one can see; a shown list
        // repaints what it shows.
        if (list_->cellShown(row, column)) {
            const QModelIndex changed = index(row, column);
            emit dataChanged(changed, changed, {Qt::DisplayRole});
        }
    }

    Id textId(int row, int column) const { return inside(row, column) ? cells_[slot(row, column)] : 0; }

    void copyCell(int row, int column, int fromRow, int fromColumn)
    {
        if (!inside(row, column) || !inside(fromRow, fromColumn))
            return;
        const Id id = cells_[slot(fromRow, fromColumn)];
        if (cells_[slot(row, column)] == id)
            return;
        const Id current = cells_[slot(row, column)];
        if (current != 0 && id != 0 && InternedTexts::sameText(texts_.view(current), texts_.view(id)))
            return;
        texts_.retain(id);
        const Id replaced = cells_[slot(row, column)];
        cells_[slot(row, column)] = id;
        texts_.release(replaced);
        cellChanged(row, column);
    }

    void deriveCells(std::span<const int> rows, std::span<const ListBox::ColumnPair> pairs,
                     const ListBox::CellTextMaker& make)
    {
        struct Target {
            int from;
            int to;
            bool keepsNumbers;
            // The change watches that look at the target column.
            quint8 watches;
            int firstChanged;
            int lastChanged;
        };
        QVarLengthArray<Target, 16> targets;
        for (const ListBox::ColumnPair& pair : pairs) {
            if (!inside(0, pair.from) || !inside(0, pair.to))
                return;
            quint8 watching = 0;
            for (size_t bit = 0; bit < watches_.size(); ++bit)
                if (pair.to >= watches_[bit].firstColumn && pair.to <= watches_[bit].lastColumn)
                    watching |= quint8(1u << bit);
            targets.append({pair.from, pair.to, numbers_.keeps(pair.to), watching, rows_, -1});
        }
        // While a target is also a source, a source text may change within
        // the pass, and what it gave must not be reused.
        bool remember = true;
        for (const Target& target : targets)
            for (const Target& source : targets)
                remember = remember && target.to != source.from;
        DerivedTexts derived(rows.size() * pairs.size() > 4096 ? texts_.idBound() : 0);
        for (const int row : rows) {
            if (row < 0 || row >= rows_)
                continue;
            Id* cells = cells_.data() + slot(row, 0);
            for (Target& pair : targets) {
                const Id source = cells[pair.from];
                const Id stored = cells[pair.to];
                Id target;
                if (remember && texts_.shared(source)) {
                    target = derived.find(source);
                    if (target == DerivedTexts::kUnknown) {
                        target = derive(source, stored, make);
                        if (target != DerivedTexts::kLeave)
                            derived.hold(target);
                        derived.insert(source, target);
                    }
                    if (target == DerivedTexts::kLeave || target == stored)
                        continue;
                    if (stored != 0 && target != 0
                        && InternedTexts::sameText(texts_.view(stored), texts_.view(target)))
                        continue;
                    texts_.retain(target);
                } else {
                    // A text of its own (a date) is rarely met twice: not worth remembering.
                    const std::optional<QStringView> made = make(texts_.view(source));
                    if (!made || InternedTexts::sameText(texts_.view(stored), *made))
                        continue;
                    target = texts_.acquire(*made);
                }
                texts_.release(stored);
                cells[pair.to] = target;
                if (pair.keepsNumbers)
                    numbers_.set(row, pair.to, texts_.number(target));
                for (quint8 watching = pair.watches; watching; watching &= quint8(watching - 1))
                    mark(row, std::countr_zero(watching));
                pair.firstChanged = std::min(pair.firstChanged, row);
                pair.lastChanged = std::max(pair.lastChanged, row);
            }
        }
        for (const Id id : derived.held())
            texts_.release(id);
        for (const Target& pair : targets) {
            if (pair.firstChanged > pair.lastChanged || !list_->columnShown(pair.to))
                continue;
            const auto [firstShown, lastShown] = list_->shownRows();
            const int first = std::max(pair.firstChanged, firstShown);
            const int last = std::min(pair.lastChanged, lastShown);
            if (first <= last)
                emit dataChanged(index(first, pair.to), index(last, pair.to), {Qt::DisplayRole});
        }
    }

    // Appends cells.size() / perRow rows, row after row; further cells are empty.
    void appendRows(std::span<const QStringView> cells, int perRow)
    {
        if (perRow <= 0 || cells.size() < size_t(perRow))
            return;
        const int count = int(cells.size() / size_t(perRow));
        const int first = rows_;
        beginInsertRows({}, first, first + count - 1);
        const size_t start = cells_.size();
        const size_t needed = start + size_t(count) * size_t(columns_);
        // Rows added one by one must not move the whole table each time.
        if (needed > cells_.capacity())
            cells_.reserve(std::max(needed, cells_.capacity() + cells_.capacity() / 2));
        cells_.resize(needed, 0);
        Id* out = cells_.data() + start;
        const QStringView* in = cells.data();
        const int given = std::min(perRow, columns_);
        for (int row = 0; row < count; ++row, out += columns_, in += perRow)
            for (int column = 0; column < given; ++column)
                out[column] = texts_.acquire(in[column]);
        rows_ += count;
        changes_.resize(size_t(rows_), 0);
        numbers_.appendRows(count);
        std::vector<double> values(static_cast<size_t>(count));
        for (const int column : numbers_.keptColumns()) {
            for (int row = 0; row < count; ++row)
                values[size_t(row)] = texts_.number(cells_[slot(first + row, column)]);
            numbers_.fill(column, first, values);
        }
        for (size_t bit = 0; bit < watches_.size(); ++bit)
            for (int row = first; row < rows_; ++row)
                mark(row, int(bit));
        endInsertRows();
    }

    void reserveRows(int rows)
    {
        if (rows <= rows_)
            return;
        cells_.reserve(size_t(rows) * size_t(columns_));
        changes_.reserve(size_t(rows));
        numbers_.reserveRows(rows);
    }

    void appendRow(const QStringList& cells)
    {
        std::vector<QStringView> views(static_cast<size_t>(columns_));
        for (int column = 0; column < columns_ && column < cells.size(); ++column)
            views[size_t(column)] = cells[column];
        appendRows(views, columns_);
    }

    // Rows in ascending order, each at most once.
    void removeRows(const std::vector<int>& rows)
    {
        if (rows.empty())
            return;
        // Contiguous runs, from the last to the first, so earlier rows keep their places.
        std::vector<std::pair<int, int>> runs;
        for (const int row : rows) {
            if (!runs.empty() && runs.back().second + 1 == row)
                runs.back().second = row;
            else
                runs.emplace_back(row, row);
        }
        const bool many = runs.size() > 16;
        if (many)
            beginResetModel();
        for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
            if (!many)
                beginRemoveRows({}, run->first, run->second);
            const auto from = cells_.begin() + std::ptrdiff_t(slot(run->first, 0));
            const auto to = cells_.begin() + std::ptrdiff_t(slot(run->second + 1, 0));
            for (auto id = from; id != to; ++id)
                texts_.release(*id);
            cells_.erase(from, to);
            changes_.erase(changes_.begin() + run->first, changes_.begin() + run->second + 1);
            rows_ -= run->second - run->first + 1;
            if (!many)
                endRemoveRows();
        }
        numbers_.removeRows(rows);
        rebuildWatches();
        if (many)
            endResetModel();
    }

    void clear()
    {
        beginResetModel();
        for (const Id id : cells_)
            texts_.release(id);
        cells_.clear();
        changes_.clear();
        numbers_.removeRows(allRows());
        rows_ = 0;
        rebuildWatches();
        endResetModel();
    }

    void setHeading(int column, const QString& text)
    {
        if (column < 0 || column >= columns_)
            return;
        headings_[size_t(column)] = text;
        emit headerDataChanged(Qt::Horizontal, column, column);
    }

    QString heading(int column) const { return column >= 0 && column < columns_ ? headings_[size_t(column)] : QString(); }

    void setAlignment(int column, int alignment)
    {
        if (column >= 0 && column < columns_)
            alignments_[size_t(column)] = alignment;
    }

    Qt::Alignment alignmentFlags(int column) const
    {
        const int alignment = column >= 0 && column < columns_ ? alignments_[size_t(column)] : 0;
        const Qt::Alignment horizontal = alignment == ListBox::AlignCenter ? Qt::AlignHCenter
            : alignment == ListBox::AlignRight ? Qt::AlignRight : Qt::AlignLeft;
        return horizontal | Qt::AlignVCenter;
    }

    // A stable sort on the texts of one column. Equal texts share one id, so
    // the distinct texts are ranked once and the rows sorted by their rank.
    void sortRows(int column, bool ascending)
    {
        std::vector<int> rankOfId(size_t(texts_.idBound()), -1);
        std::vector<Id> distinct;
        for (int row = 0; row < rows_; ++row) {
            const Id id = cells_[slot(row, column)];
            if (rankOfId[id] < 0) {
                rankOfId[id] = 0;
                distinct.push_back(id);
            }
        }
        std::sort(distinct.begin(), distinct.end(),
                  [&](Id a, Id b) { return texts_.view(a).compare(texts_.view(b)) < 0; });
        // Long texts are not shared, so two ids may hold one text: they rank alike.
        int ranks = 0;
        for (size_t i = 0; i < distinct.size(); ++i) {
            if (i > 0 && !InternedTexts::sameText(texts_.view(distinct[i]), texts_.view(distinct[i - 1])))
                ++ranks;
            rankOfId[distinct[i]] = ranks;
        }
        ++ranks;
        if (!ascending)
            for (const Id id : distinct)
                rankOfId[id] = ranks - 1 - rankOfId[id];
        std::vector<int> firstOfRank(size_t(ranks) + 1, 0);
        for (int row = 0; row < rows_; ++row)
            ++firstOfRank[size_t(rankOfId[cells_[slot(row, column)]]) + 1];
        for (size_t rank = 1; rank < firstOfRank.size(); ++rank)
            firstOfRank[rank] += firstOfRank[rank - 1];
        std::vector<int> order(static_cast<size_t>(rows_));
        for (int row = 0; row < rows_; ++row)
            order[size_t(firstOfRank[size_t(rankOfId[cells_[slot(row, column)]])]++)] = row;
        reorder(order);
    }

    // Numbers of these columns are kept row by row and summed on request.
    void keepNumbers(const std::vector<int>& columns)
    {
        numbers_.keep(columns_, columns);
        numbers_.appendRows(rows_ - numbers_.rowCount());
        for (int row = 0; row < rows_; ++row)
            fillNumbers(row);
    }
    const ColumnNumbers& numbers() const { return numbers_; }

    int watch(int firstColumn, int lastColumn)
    {
        if (watches_.size() >= 8)
            return -1;
        watches_.push_back({firstColumn, lastColumn, {}});
        const int bit = int(watches_.size()) - 1;
        for (int row = 0; row < rows_; ++row)
            mark(row, bit);
        return bit;
    }

    std::vector<int> takeChangedRows(int watch)
    {
        if (watch < 0 || watch >= int(watches_.size()))
            return {};
        std::vector<int> rows;
        rows.swap(watches_[size_t(watch)].rows);
        const quint8 bit = quint8(1u << watch);
        for (const int row : rows)
            changes_[size_t(row)] &= quint8(~bit);
        // Rows added in a batch come in order already.
        if (!std::is_sorted(rows.begin(), rows.end()))
            std::sort(rows.begin(), rows.end());
        return rows;
    }

private:
    // What each source text gave in one pass of deriveCells, by text id: a
    // table as long as the ids for a long pass, a hash for a short one. It
    // holds what it remembers, so no id it names is freed and given to
    // another text before the pass ends.
    class DerivedTexts {
    public:
        static constexpr Id kUnknown = 0xffffffffu;
        static constexpr Id kLeave = 0xfffffffeu;

        explicit DerivedTexts(Id idBound) : table_(idBound, kUnknown) {}

        Id find(Id source) const
        {
            if (!table_.empty())
                return table_[source];
            const auto found = hash_.constFind(source);
            return found == hash_.constEnd() ? kUnknown : *found;
        }

        void insert(Id source, Id target)
        {
            if (!table_.empty())
                table_[source] = target;
            else
                hash_.insert(source, target);
        }

        void hold(Id target) { held_.append(target); }
        const QVarLengthArray<Id, 32>& held() const { return held_; }

    private:
        std::vector<Id> table_;
        QHash<Id, Id> hash_;
        QVarLengthArray<Id, 32> held_;
    };

    // The id of what make gives for the source text, held once more; the
    // stored id itself when that is the same text, so an unchanged long
    // text is not copied; kLeave when make gives nothing.
    Id derive(Id source, Id stored, const ListBox::CellTextMaker& make)
    {
        const std::optional<QStringView> made = make(texts_.view(source));
        if (!made)
            return DerivedTexts::kLeave;
        if (InternedTexts::sameText(texts_.view(stored), *made)) {
            texts_.retain(stored);
            return stored;
        }
        return texts_.acquire(*made);
    }

    struct Watch {
        int firstColumn;
        int lastColumn;
        std::vector<int> rows;
    };

    size_t slot(int row, int column) const { return size_t(row) * size_t(columns_) + size_t(column); }

    std::vector<int> allRows() const
    {
        std::vector<int> rows(static_cast<size_t>(rows_));
        std::iota(rows.begin(), rows.end(), 0);
        return rows;
    }

    void fillNumbers(int row)
    {
        for (const int column : numbers_.keptColumns())
            numbers_.set(row, column, texts_.number(cells_[slot(row, column)]));
    }

    void mark(int row, int bit)
    {
        const quint8 flag = quint8(1u << bit);
        if (changes_[size_t(row)] & flag)
            return;
        changes_[size_t(row)] |= flag;
        watches_[size_t(bit)].rows.push_back(row);
    }

    // column -1: the whole row changed.
    void markChanged(int row, int column)
    {
        for (size_t bit = 0; bit < watches_.size(); ++bit) {
            const Watch& watch = watches_[bit];
            if (column < 0 || (column >= watch.firstColumn && column <= watch.lastColumn))
                mark(row, int(bit));
        }
    }

    void rebuildWatches()
    {
        for (Watch& watch : watches_)
            watch.rows.clear();
        for (int row = 0; row < rows_; ++row)
            for (size_t bit = 0; bit < watches_.size(); ++bit)
                if (changes_[size_t(row)] & (1u << bit))
                    watches_[bit].rows.push_back(row);
    }

    void reorder(const std::vector<int>& order)
    {
        const size_t count = order.size();
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        std::vector<int> newRowOf(count);
        std::vector<Id> cells(cells_.size());
        std::vector<quint8> changes(count);
        for (size_t i = 0; i < count; ++i) {
            const int old = order[i];
            newRowOf[size_t(old)] = int(i);
            std::copy_n(cells_.begin() + std::ptrdiff_t(slot(old, 0)), columns_,
                        cells.begin() + std::ptrdiff_t(slot(int(i), 0)));
            changes[i] = changes_[size_t(old)];
        }
        cells_ = std::move(cells);
        changes_ = std::move(changes);
        numbers_.reorder(order);
        rebuildWatches();
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex& old : before)
            after << index(newRowOf[size_t(old.row())], old.column());
        changePersistentIndexList(before, after);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

    ListBox* list_;
    int columns_;
    int rows_ = 0;
    InternedTexts texts_;
    std::vector<Id> cells_;
    std::vector<quint8> changes_;
    std::vector<Watch> watches_;
    ColumnNumbers numbers_;
    std::vector<QString> headings_;
    std::vector<int> alignments_;
};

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
            // Translucent, so the lights under a selected row stay visible.
            highlight.setAlpha(110);
            painter->fillRect(QRect(0, 0, rect.width(), rect.height()), highlight);
        }
        painter->setFont(option.font);
        const bool textDone = list_->onCellTextPaint && list_->onCellTextPaint(graphics, row, column);
        if (!textDone) {
            painter->setPen(graphics.foreColor);
            const QRect textRect(3, 0, rect.width() - 6, rect.height());
            const QString text = painter->fontMetrics().elidedText(list_->cell(row, column), Qt::ElideRight, textRect.width());
            painter->drawText(textRect, int(index.data(Qt::TextAlignmentRole).toInt()), text);
        }
        // Thin dotted lines between the columns, none between the rows.
        QPen grid(QColor(190, 190, 190));
        grid.setStyle(Qt::DotLine);
        painter->setPen(grid);
        painter->drawLine(rect.width() - 1, 0, rect.width() - 1, rect.height() - 1);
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && list_->eventFilter(watched, event))
            return true;
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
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
    case Qt::Key_Tab: return QChar(ListBox::kTab);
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
    for (const int row : rows)
        selectionRemoved = selectionRemoved || selected(row);
    // The selection changes once, however many rows go and however the view
    // reports it.
    removingRows_ = true;
    model_->removeRows(rows);
    removingRows_ = false;
    if (selectionRemoved && onChange)
        onChange();
}

quint32 ListBox::cellTextId(int row, int column) const
{
    return model_->textId(row, column);
}

void ListBox::copyCell(int row, int column, int fromRow, int fromColumn)
{
    model_->copyCell(row, column, fromRow, fromColumn);
    if (editor_ && row == editorRow_ && column == editorColumn_ && editor_->text() != cell(row, column))
        editor_->setText(cell(row, column));
}

void ListBox::withRowTexts(int row, const std::function<void(std::span<const QStringView>)>& use) const
{
    model_->withRowTexts(row, use);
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
    const QModelIndex target = model_->index(row, column);
    // Opening an editor makes its row the current row, so the up and down
    // keys walk on from there.
    if (listIndex() != row || selectedCount() != 1)
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
    scrollTo(target);
    edit(target);
}

int ListBox::editedRow() const { return editor_ ? editorRow_ : -1; }
int ListBox::editedColumn() const { return editor_ ? editorColumn_ : -1; }

void ListBox::editorCreated(QLineEdit* editor, int row, int column)
{
    editor_ = editor;
    editorRow_ = row;
    editorColumn_ = column;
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
    if (editor == editor_) {
        model_->setCell(editorRow_, editorColumn_, editor_->text());
        editor_ = nullptr;
        editorRow_ = editorColumn_ = -1;
    }
    // The list moves on by its own key handling, never by the delegate's hint.
    Q_UNUSED(hint);
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool ListBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == editor_ && event->type() == QEvent::KeyPress && onCellKeyDown) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QChar character = keyCharacter(*key);
        if (!character.isNull() && onCellKeyDown(editorRow_, editorColumn_, character))
            return true;
    }
    return QTableView::eventFilter(watched, event);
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
    if (index.isValid() && plainClick && event->button() == Qt::LeftButton
        && columnType(index.column()) == Editable)
        editCell(index.row(), index.column());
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
    if (onHeaderPressed && onHeaderPressed(column))
        return;
    setColumnSortDirection(column, -columnSortDirection(column));
    setSortedColumn(column);
    sort();
}

} // namespace platform
