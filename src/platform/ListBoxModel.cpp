/*
 * Keeps the list's cells as a row-major table of ids into an interned-text store, each cell
 * holding one reference to its text, and serves them to the Qt view through the table-model
 * interface. The paths that change cells or rows (setCell, setCellId, deriveCells, the appends,
 * removals, reorders and clear) keep four things in step: those text references, changeCount_, the
 * per-row numbers of kept columns in numbers_, and the changes_ bits together with each watch's
 * list of rows. Styles and pictures are allocated only when first set; an empty vector means none.
 * The view learns of changes through dataChanged for shown cells, insert and remove notices,
 * layout changes, or a full reset when a removal breaks into many runs.
 */
#include "platform/ListBoxModel.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <bit>
#include <numeric>

namespace platform {

namespace {
// What each source text gave in one pass of deriveCells, by text id: a
// table as long as the ids for a long pass, a hash for a short one. It
// holds what it remembers, so no id it names is freed and given to
// another text before the pass ends.
class DerivedTexts {
public:
    using Id = InternedTexts::Id;

    // Two markers stored in place of a target id: kUnknown for a source not met yet in the pass,
    // kLeave for a source that make gave nothing for, whose rows are then skipped.
    static constexpr Id kUnknown = 0xffffffffu;
    static constexpr Id kLeave = 0xfffffffeu;

    // An idBound of 0 leaves the table empty, and find and insert use the hash; a nonzero bound
    // sizes the table so that each id below it is looked up by direct index.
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

    // Each held target carries one reference taken for the pass; the caller gives every held id
    // back when the pass ends.
    void hold(Id target) { held_.append(target); }
    const QVarLengthArray<Id, 32>& held() const { return held_; }

private:
    std::vector<Id> table_;
    QHash<Id, Id> hash_;
    QVarLengthArray<Id, 32> held_;
};
// The text made for each number in one call of setCellsFromNumbers, so that
// it is written out once per distinct number (a table of a hundred thousand
// days has a few thousand distinct day Averages): open addressing on the
// number's bits.
class NumberTexts {
public:
    using Id = InternedTexts::Id;

    std::optional<Id> find(double number) const
    {
        // No slots yet means nothing was added; slotOf would otherwise mask with size minus one on
        // an empty vector.
        if (slots_.empty())
            return std::nullopt;
        const Slot& slot = slots_[slotOf(std::bit_cast<quint64>(number))];
        return slot.used ? std::optional(slot.id) : std::nullopt;
    }

    void add(double number, Id id)
    {
        // Keeps the table at most half full, so probing always reaches an empty slot: the first
        // add grows to 64 slots, and the 33rd grows to 128.
        if (ids_.size() * 2 >= slots_.size())
            grow();
        // Keyed by the bit pattern, so 0.0 and -0.0 get separate entries. add is called only after
        // find failed, so a number never gets a second slot.
        const quint64 bits = std::bit_cast<quint64>(number);
        slots_[slotOf(bits)] = {bits, id, true};
        ids_.push_back(id);
    }

    const std::vector<Id>& ids() const { return ids_; }

private:
    struct Slot {
        quint64 bits = 0;
        Id id = 0;
        bool used = false;
    };

    size_t slotOf(quint64 bits) const
    {
        const size_t mask = slots_.size() - 1;
        // Multiplies by the 64-bit golden-ratio constant, keeps the higher bits through the shift
        // and masks to the power-of-two size, then probes forward to the slot holding these bits
        // or to the first unused one.
        size_t at = size_t((bits * 0x9E3779B97F4A7C15ull) >> 20) & mask;
        while (slots_[at].used && slots_[at].bits != bits)
            at = (at + 1) & mask;
        return at;
    }

    void grow()
    {
        // The swap leaves slots_ at the new size with every slot unused and old with the previous
        // slots, each used one of which is probed into place again.
        std::vector<Slot> old(slots_.empty() ? 64 : slots_.size() * 2);
        old.swap(slots_);
        for (const Slot& slot : old)
            if (slot.used)
                slots_[slotOf(slot.bits)] = slot;
    }

    std::vector<Slot> slots_;
    std::vector<Id> ids_;
};
} // namespace

// One heading and one alignment per column; alignment 0 reads as left in alignmentFlags.
ListBoxModel::ListBoxModel(int columns, ListBox* list)
    : QAbstractTableModel(list), list_(list), columns_(columns), headings_(size_t(columns)),
      alignments_(size_t(columns), 0)
{
    // No column's numbers are kept until keepNumbers names some.
    numbers_.keep(columns, {});
}

ListBoxModel::~ListBoxModel()
{
    // Gives back the reference each cell holds.
    for (const Id id : cells_)
        texts_.release(id);
}

QVariant ListBoxModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // The view reads and edits the same text; no other role carries cell data.
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return cell(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return int(alignmentFlags(index.column()));
    return {};
}

QVariant ListBoxModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columns_)
        return headings_[size_t(section)];
    return {};
}

Qt::ItemFlags ListBoxModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every valid index is editable at model level.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool ListBoxModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    // Goes through setCell, so an edit from the view updates numbers, watches and the change count
    // as code changes do.
    setCell(index.row(), index.column(), value.toString());
    return true;
}

const QString& ListBoxModel::cell(int row, int column) const
{
    // A static empty string lets an out-of-range cell still be returned by reference.
    static const QString empty;
    if (!inside(row, column))
        return empty;
    return texts_.text(cells_[slot(row, column)]);
}

void ListBoxModel::withRowTexts(int row, const std::function<void(std::span<const QStringView>)>& use) const
{
    if (!inside(row, 0))
        return;
    // Up to 32 columns stay on the stack; a wider row spills to the heap.
    QVarLengthArray<QStringView, 32> texts;
    for (int column = 0; column < columns_; ++column)
        texts.append(texts_.view(cells_[slot(row, column)]));
    use(texts);
}

void ListBoxModel::rowTexts(int row, std::span<QStringView> texts) const
{
    if (!inside(row, 0))
        return;
    // Only min(texts.size(), columns) entries are written; any beyond the column count, and every
    // entry for a row out of range, are left as the caller had them.
    const size_t count = std::min(texts.size(), size_t(columns_));
    const Id* cells = cells_.data() + slot(row, 0);
    for (size_t column = 0; column < count; ++column)
        texts[column] = texts_.view(cells[column]);
}

double ListBoxModel::cellNumber(int row, int column) const
{
    return inside(row, column) ? texts_.number(cells_[slot(row, column)]) : 0.0;
}

void ListBoxModel::setCell(int row, int column, QStringView text)
{
    if (!inside(row, column))
        return;
    Id& stored = cells_[slot(row, column)];
    // An unchanged text costs nothing: no change count, no watch mark, no repaint.
    if (InternedTexts::sameText(texts_.view(stored), text))
        return;
    const Id replaced = stored;
    // The new text is acquired before the old one is given back.
    stored = texts_.acquire(text);
    texts_.release(replaced);
    cellChanged(row, column);
}

void ListBoxModel::cellChanged(int row, int column)
{
    // Every cell change passes here: the count grows, a kept column's number is read again, and
    // each watch covering the column marks the row.
    ++changeCount_;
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

void ListBoxModel::setCellId(int row, int column, Id id)
{
    Id& stored = cells_[slot(row, column)];
    // Equal ids, or equal texts under different nonzero ids, leave the cell untouched.
    if (stored == id || (stored != 0 && id != 0 && InternedTexts::sameText(texts_.view(stored), texts_.view(id))))
        return;
    // The cell takes its own reference; the caller keeps whatever reference it holds.
    texts_.retain(id);
    const Id replaced = stored;
    stored = id;
    texts_.release(replaced);
    cellChanged(row, column);
}

void ListBoxModel::setCellsFromNumbers(std::span<const int> rows, int column,
                                       std::span<const std::optional<double>> numbers,
                                       const std::function<QString(double)>& textOf)
{
    if (column < 0 || column >= columns_)
        return;
    NumberTexts known;
    // Stops at the shorter of rows and numbers.
    for (size_t i = 0; i < rows.size() && i < numbers.size(); ++i) {
        const int row = rows[i];
        if (row < 0 || row >= rows_)
            continue;
        if (!numbers[i]) {
            // A row with no number gets the empty text.
            setCell(row, column, QStringView());
            continue;
        }
        const double number = *numbers[i];
        if (const std::optional<Id> text = known.find(number)) {
            setCellId(row, column, *text);
            continue;
        }
        // acquire gives this call one reference, which known keeps until the release loop below;
        // setCellId adds the cell's own.
        const Id made = texts_.acquire(textOf(number));
        setCellId(row, column, made);
        // The table keeps the text it names to the end of the call.
        known.add(number, made);
    }
    for (const Id id : known.ids())
        texts_.release(id);
}

void ListBoxModel::deriveCells(std::span<const int> rows, std::span<const ListBox::ColumnPair> pairs,
                               const ListBox::CellTextMaker& make)
{
    struct Target {
        int from;
        int to;
        bool keepsNumbers;
        // The change watches that look at the target column.
        quint8 watches;
        // Starting at rows_ and -1 makes an empty range, which the final loop reads as no change
        // in that column.
        int firstChanged;
        int lastChanged;
    };
    QVarLengthArray<Target, 16> targets;
    for (const ListBox::ColumnPair& pair : pairs) {
        // Any pair with a column out of range makes the whole call do nothing, before any cell
        // changes.
        if (!inside(0, pair.from) || !inside(0, pair.to))
            return;
        quint8 watching = 0;
        // One bit per watch whose column range holds the target; with watches on 0–2 and 3–5 and
        // target 4, watching is 0b10.
        for (size_t bit = 0; bit < watches_.size(); ++bit)
            if (pair.to >= watches_[bit].firstColumn && pair.to <= watches_[bit].lastColumn)
                watching |= quint8(1u << bit);
        targets.append({pair.from, pair.to, numbers_.keeps(pair.to), watching, rows_, -1});
    }
    // While a target is also a source, a source text may change within
    // the pass, and what it gave must not be reused.
    bool remember = true;
    // For pairs {0→1} and {1→2}, column 1 is both a target and a source, so remember is false and
    // every row calls make directly.
    for (const Target& target : targets)
        for (const Target& source : targets)
            remember = remember && target.to != source.from;
    // More than 4096 row-and-pair steps justify a table as long as the id range; fewer use a hash.
    DerivedTexts derived(rows.size() * pairs.size() > 4096 ? texts_.idBound() : 0);
    for (const int row : rows) {
        if (row < 0 || row >= rows_)
            continue;
        Id* cells = cells_.data() + slot(row, 0);
        for (Target& pair : targets) {
            const Id source = cells[pair.from];
            const Id stored = cells[pair.to];
            Id target;
            // Only ids the store reports as shared are looked up; other texts go to the branch
            // below.
            if (remember && texts_.shared(source)) {
                target = derived.find(source);
                if (target == DerivedTexts::kUnknown) {
                    // derive returns an id with one reference that hold keeps for the pass, or
                    // kLeave, which is remembered too so later rows with this source skip at once.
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
                // The cell's own reference, separate from the one held for the pass.
                texts_.retain(target);
            } else {
                // A text of its own (a date) is rarely met twice: not worth remembering.
                const std::optional<QStringView> made = make(texts_.view(source));
                if (!made || InternedTexts::sameText(texts_.view(stored), *made))
                    continue;
                // acquire gives the cell its reference directly.
                target = texts_.acquire(*made);
            }
            // The target's reference is already taken, so giving back the stored one here is the
            // last step of the swap.
            texts_.release(stored);
            cells[pair.to] = target;
            ++changeCount_;
            if (pair.keepsNumbers)
                numbers_.set(row, pair.to, texts_.number(target));
            // Visits each set bit from the lowest, clearing it as it goes: 0b0101 marks watch 0,
            // then watch 2. Watches are marked directly here, not through markChanged.
            for (quint8 watching = pair.watches; watching; watching &= quint8(watching - 1))
                mark(row, std::countr_zero(watching));
            pair.firstChanged = std::min(pair.firstChanged, row);
            pair.lastChanged = std::max(pair.lastChanged, row);
        }
    }
    // The pass's holds go; cells that name those ids keep their own references.
    for (const Id id : derived.held())
        texts_.release(id);
    // One dataChanged per shown target column, clipped to the rows in view: changes on rows 10–500
    // with rows 100–130 shown report 100–130 only.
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

void ListBoxModel::appendRows(std::span<const QStringView> cells, int perRow)
{
    // At least one whole row is needed; cells past the last whole row are ignored: 7 cells at 3
    // per row make 2 rows.
    if (perRow <= 0 || cells.size() < size_t(perRow))
        return;
    const int count = int(cells.size() / size_t(perRow));
    const int first = rows_;
    beginInsertRows({}, first, first + count - 1);
    const size_t start = cells_.size();
    growCells(count);
    Id* out = cells_.data() + start;
    const QStringView* in = cells.data();
    // Cells past the column count are stepped over; missing ones keep the 0 id that growCells
    // filled in.
    const int given = std::min(perRow, columns_);
    for (int row = 0; row < count; ++row, out += columns_, in += perRow)
        for (int column = 0; column < given; ++column)
            out[column] = texts_.acquire(in[column]);
    finishAppend(first, count, false);
}

void ListBoxModel::appendRows(ListBoxRows&& rows)
{
    const int count = rows.rowCount();
    if (count == 0)
        return;
    const int first = rows_;
    beginInsertRows({}, first, first + count - 1);
    bool numbered = false;
    // Only a list with no rows and no texts, given rows of the same column count, takes the rows'
    // text store and cells wholesale, and their numbers too when they keep the same columns for
    // every row.
    if (rows_ == 0 && texts_.size() == 0 && rows.columnCount() == columns_) {
        // Nothing here holds a text yet: the rows' texts and cells become the list's.
        texts_ = std::move(rows.texts_);
        cells_ = std::move(rows.cells_);
        if (rows.numbers_.keptColumns() == numbers_.keptColumns() && rows.numbers_.rowCount() == count) {
            numbers_ = std::move(rows.numbers_);
            numbered = true;
        }
    } else {
        // Otherwise each text is acquired afresh into this list's store from a view into the rows'
        // store.
        const size_t start = cells_.size();
        growCells(count);
        Id* out = cells_.data() + start;
        const Id* in = rows.cells_.data();
        const int given = std::min(rows.columnCount(), columns_);
        for (int row = 0; row < count; ++row, out += columns_, in += rows.columnCount())
            for (int column = 0; column < given; ++column)
                out[column] = texts_.acquire(rows.texts_.view(in[column]));
    }
    // Leaves rows with no cells, whichever branch ran.
    rows.cells_.clear();
    finishAppend(first, count, numbered);
}

void ListBoxModel::growCells(int count)
{
    const size_t needed = cells_.size() + size_t(count) * size_t(columns_);
    // Rows added one by one must not move the whole table each time.
    if (needed > cells_.capacity())
        cells_.reserve(std::max(needed, cells_.capacity() + cells_.capacity() / 2));
    cells_.resize(needed, 0);
}

void ListBoxModel::finishAppend(int first, int count, bool numbered)
{
    // endInsertRows comes last, so the view sees rows whose cells, bits and numbers are all in
    // place.
    rows_ += count;
    ++changeCount_;
    changes_.resize(size_t(rows_), 0);
    // Styles and pictures are grown only when already in use; empty still means none.
    if (!styles_.empty())
        styles_.resize(cells_.size(), 0);
    if (!pictures_.empty())
        pictures_.resize(size_t(rows_));
    // Numbers already moved in with the rows are not computed again.
    if (!numbered)
        numbers_.appendRows(count, [this, first](int row, int column) {
            return texts_.number(cells_[slot(first + row, column)]);
        });
    // Every watch marks the new rows, in ascending order, so takeChangedRows seldom needs to sort.
    for (size_t bit = 0; bit < watches_.size(); ++bit)
        for (int row = first; row < rows_; ++row)
            mark(row, int(bit));
    endInsertRows();
}

void ListBoxModel::reserveRows(int rows)
{
    // Only growth is reserved; styles are not.
    if (rows <= rows_)
        return;
    cells_.reserve(size_t(rows) * size_t(columns_));
    changes_.reserve(size_t(rows));
    numbers_.reserveRows(rows);
}

void ListBoxModel::appendRow(const QStringList& cells)
{
    // One view per column: extra strings are ignored, and columns without one get a null view.
    std::vector<QStringView> views(static_cast<size_t>(columns_));
    for (int column = 0; column < columns_ && column < cells.size(); ++column)
        views[size_t(column)] = cells[column];
    appendRows(views, columns_);
}

void ListBoxModel::removeRows(const std::vector<int>& rows)
{
    // Expects rows ascending without repeats: the runs join only consecutive rows, and closeGaps
    // walks rows with one forward index.
    if (rows.empty())
        return;
    // Contiguous runs: a few are told to the view one by one, from the last
    // to the first so that earlier rows keep their places; many at once.
    std::vector<std::pair<int, int>> runs;
    for (const int row : rows) {
        if (!runs.empty() && runs.back().second + 1 == row)
            runs.back().second = row;
        else
            runs.emplace_back(row, row);
    }
    // Many runs make one model reset and one compaction instead of a notice per run.
    if (runs.size() > 16) {
        beginResetModel();
        closeGaps(rows);
        numbers_.removeRows(rows);
        rebuildWatches();
        endResetModel();
        return;
    }
    // Rows {2,3,4,9} make runs (2,4) and (9,9); row 9 goes first, then rows 2 to 4.
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        beginRemoveRows({}, run->first, run->second);
        std::vector<int> removed(size_t(run->second - run->first + 1));
        std::iota(removed.begin(), removed.end(), run->first);
        closeGaps(removed);
        endRemoveRows();
    }
    // The numbers lose all rows in one call, by the indices as given.
    numbers_.removeRows(rows);
    rebuildWatches();
}

// Every row after the first removed one moves up once, however many go.
void ListBoxModel::closeGaps(const std::vector<int>& rows)
{
    // With rows {1,3} out of five: row 0 stays, 1 is released, 2 moves to 1, 3 is released, 4
    // moves to 2, and three rows remain.
    const size_t columns = size_t(columns_);
    const bool styled = !styles_.empty();
    const bool pictured = !pictures_.empty();
    size_t kept = size_t(rows.front());
    size_t next = 0;
    for (size_t row = size_t(rows.front()); row < size_t(rows_); ++row) {
        const size_t from = row * columns;
        if (next < rows.size() && size_t(rows[next]) == row) {
            ++next;
            for (size_t column = 0; column < columns; ++column)
                texts_.release(cells_[from + column]);
            continue;
        }
        std::copy_n(cells_.begin() + std::ptrdiff_t(from), columns, cells_.begin() + std::ptrdiff_t(kept * columns));
        if (styled)
            std::copy_n(styles_.begin() + std::ptrdiff_t(from), columns, styles_.begin() + std::ptrdiff_t(kept * columns));
        // A row's watch bits move with it; rebuildWatches renumbers the watch lists afterwards.
        changes_[kept] = changes_[row];
        if (pictured)
            pictures_[kept] = std::move(pictures_[row]);
        ++kept;
    }
    rows_ = int(kept);
    ++changeCount_;
    cells_.resize(kept * columns);
    changes_.resize(kept);
    if (styled)
        styles_.resize(kept * columns);
    if (pictured)
        pictures_.resize(kept);
}

void ListBoxModel::clear()
{
    // Watches stay registered, their lists emptied by rebuildWatches once there are no rows.
    beginResetModel();
    for (const Id id : cells_)
        texts_.release(id);
    cells_.clear();
    ++changeCount_;
    changes_.clear();
    styles_.clear();
    pictures_.clear();
    numbers_.removeRows(allRows());
    rows_ = 0;
    rebuildWatches();
    endResetModel();
}

void ListBoxModel::setHeading(int column, const QString& text)
{
    if (column < 0 || column >= columns_)
        return;
    headings_[size_t(column)] = text;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void ListBoxModel::setAlignment(int column, int alignment)
{
    // No signal: the view reads the alignment through data() on its next paint.
    if (column >= 0 && column < columns_)
        alignments_[size_t(column)] = alignment;
}

int ListBoxModel::alignment(int column) const
{
    return column >= 0 && column < columns_ ? alignments_[size_t(column)] : 0;
}

quint8 ListBoxModel::cellStyle(int row, int column) const
{
    return inside(row, column) && !styles_.empty() ? styles_[slot(row, column)] : 0;
}

void ListBoxModel::setCellStyle(int row, int column, quint8 style)
{
    // Setting style 0 on a list without styles returns here and allocates nothing.
    if (!inside(row, column) || cellStyle(row, column) == style)
        return;
    if (styles_.empty())
        styles_.resize(cells_.size(), 0);
    styles_[slot(row, column)] = style;
    // A cell out of view is not announced.
    if (list_->cellShown(row, column))
        emit dataChanged(index(row, column), index(row, column), {Qt::FontRole});
}

void ListBoxModel::setRowPicture(int row, const QPixmap& picture)
{
    if (!inside(row, 0))
        return;
    if (pictures_.empty())
        pictures_.resize(size_t(rows_));
    pictures_[size_t(row)] = picture;
    // The whole row is announced, shown or not.
    emit dataChanged(index(row, 0), index(row, columns_ - 1), {Qt::DecorationRole});
}

QPixmap ListBoxModel::rowPicture(int row) const
{
    return inside(row, 0) && !pictures_.empty() ? pictures_[size_t(row)] : QPixmap();
}

void ListBoxModel::moveRowTo(int from, int to)
{
    // Expects from and to within 0..rows_-1. Five rows, from 1 to 3: the order is [0,2,3,1,4].
    std::vector<int> order(static_cast<size_t>(rows_));
    std::iota(order.begin(), order.end(), 0);
    order.erase(order.begin() + from);
    order.insert(order.begin() + to, from);
    reorder(order);
}

Qt::Alignment ListBoxModel::alignmentFlags(int column) const
{
    const int alignment = column >= 0 && column < columns_ ? alignments_[size_t(column)] : 0;
    // AlignDefault, AlignLeft and any unknown value read as left; the text is always centred
    // vertically.
    const Qt::Alignment horizontal = alignment == ListBox::AlignCenter ? Qt::AlignHCenter
        : alignment == ListBox::AlignRight ? Qt::AlignRight : Qt::AlignLeft;
    return horizontal | Qt::AlignVCenter;
}

void ListBoxModel::sortRows(int column, bool ascending)
{
    // One id per row from the column; the store works out the order, and reorder applies it.
    std::vector<Id> ids(static_cast<size_t>(rows_));
    for (int row = 0; row < rows_; ++row)
        ids[size_t(row)] = cells_[slot(row, column)];
    reorder(texts_.orderByText(ids, ascending));
}

void ListBoxModel::keepNumbers(const std::vector<int>& columns)
{
    // The numbers are reshaped for the new columns, extended to every row, then filled from the
    // cells.
    numbers_.keep(columns_, columns);
    numbers_.appendRows(rows_ - numbers_.rowCount());
    for (int row = 0; row < rows_; ++row)
        fillNumbers(row);
}

int ListBoxModel::watch(int firstColumn, int lastColumn)
{
    // Bits of a quint8 per row allow eight watches; a ninth gets -1.
    if (watches_.size() >= 8)
        return -1;
    watches_.push_back({firstColumn, lastColumn, {}});
    const int bit = int(watches_.size()) - 1;
    // A new watch starts holding every row.
    for (int row = 0; row < rows_; ++row)
        mark(row, bit);
    return bit;
}

std::vector<int> ListBoxModel::takeChangedRows(int watch)
{
    if (watch < 0 || watch >= int(watches_.size()))
        return {};
    std::vector<int> rows;
    // Swapping hands the list over and leaves the watch empty; clearing its bit on those rows lets
    // them be marked again.
    rows.swap(watches_[size_t(watch)].rows);
    const quint8 bit = quint8(1u << watch);
    for (const int row : rows)
        changes_[size_t(row)] &= quint8(~bit);
    // Rows added in a batch come in order already.
    if (!std::is_sorted(rows.begin(), rows.end()))
        std::sort(rows.begin(), rows.end());
    return rows;
}

ListBoxModel::Id ListBoxModel::derive(Id source, Id stored, const ListBox::CellTextMaker& make)
{
    const std::optional<QStringView> made = make(texts_.view(source));
    // Nothing made: kLeave tells the caller to leave the cell as it is.
    if (!made)
        return DerivedTexts::kLeave;
    if (InternedTexts::sameText(texts_.view(stored), *made)) {
        // Returning the stored id with one more reference gives every non-kLeave result one
        // reference for the caller to hold.
        texts_.retain(stored);
        return stored;
    }
    // A new text, acquired with one reference.
    return texts_.acquire(*made);
}

std::vector<int> ListBoxModel::allRows() const
{
    std::vector<int> rows(static_cast<size_t>(rows_));
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

void ListBoxModel::fillNumbers(int row)
{
    // Reads each kept column's number from the cell's text.
    for (const int column : numbers_.keptColumns())
        numbers_.set(row, column, texts_.number(cells_[slot(row, column)]));
}

void ListBoxModel::mark(int row, int bit)
{
    const quint8 flag = quint8(1u << bit);
    // The bit keeps a row in a watch's list at most once between takes.
    if (changes_[size_t(row)] & flag)
        return;
    changes_[size_t(row)] |= flag;
    watches_[size_t(bit)].rows.push_back(row);
}

void ListBoxModel::markChanged(int row, int column)
{
    for (size_t bit = 0; bit < watches_.size(); ++bit) {
        const Watch& watch = watches_[bit];
        // A negative column marks the row for every watch.
        if (column < 0 || (column >= watch.firstColumn && column <= watch.lastColumn))
            mark(row, int(bit));
    }
}

void ListBoxModel::rebuildWatches()
{
    // After rows move or go, the listed row numbers are stale; the bits moved with the rows, so
    // the lists are rebuilt from them in ascending row order.
    for (Watch& watch : watches_)
        watch.rows.clear();
    for (int row = 0; row < rows_; ++row)
        for (size_t bit = 0; bit < watches_.size(); ++bit)
            if (changes_[size_t(row)] & (1u << bit))
                watches_[bit].rows.push_back(row);
}

namespace {
// Row i takes what row order[i] held, every row moved once along the cycles
// of the order: moveRow(from, to) moves one row, -1 standing for a row held
// aside. Moving in place needs no second table of the whole size, which the
// system would hand over a page at a time, at a cost beyond the moving.
template <typename MoveRow, typename Prefetch>
void followCycles(const std::vector<int>& order, const MoveRow& moveRow, const Prefetch& prefetch)
{
    // With order [2,0,1]: row 0 is held aside, 2 moves to 0, 1 moves to 2, the held row lands at
    // 1, and all three are marked done.
    std::vector<bool> done(order.size(), false);
    for (size_t start = 0; start < order.size(); ++start) {
        // Expects order to be a permutation of 0..n-1; rows already in place and rows moved in an
        // earlier cycle are skipped.
        if (done[start] || size_t(order[start]) == start)
            continue;
        moveRow(int(start), -1);
        // The rows a few steps on along the cycle are asked for early, so
        // that their reading from memory overlaps the moving.
        size_t ahead = start;
        // Starts eight steps ahead along the cycle and stays there; in a shorter cycle the
        // lookahead wraps round it.
        for (int step = 0; step < 8; ++step) {
            ahead = size_t(order[ahead]);
            prefetch(int(ahead));
        }
        size_t to = start;
        for (;;) {
            done[to] = true;
            const size_t from = size_t(order[to]);
            if (from == start)
                break;
            ahead = size_t(order[ahead]);
            prefetch(int(ahead));
            moveRow(int(from), int(to));
            to = from;
        }
        moveRow(-1, int(to));
    }
}
} // namespace

void ListBoxModel::reorder(const std::vector<int>& order)
{
    // The layout notices around the move let the view keep its selection and current index through
    // the remapping below.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    ++changeCount_;
    const size_t columns = size_t(columns_);
    const bool styled = !styles_.empty();
    // Room for the one row held aside per cycle; changes_ bits and styles are held alongside.
    std::vector<Id> heldCells(columns);
    std::vector<quint8> heldStyles(columns);
    quint8 heldChanges = 0;
    followCycles(order, [&](int from, int to) {
        const Id* cellsFrom = from < 0 ? heldCells.data() : cells_.data() + size_t(from) * columns;
        Id* cellsTo = to < 0 ? heldCells.data() : cells_.data() + size_t(to) * columns;
        std::copy_n(cellsFrom, columns, cellsTo);
        (to < 0 ? heldChanges : changes_[size_t(to)]) = from < 0 ? heldChanges : changes_[size_t(from)];
        if (styled)
            std::copy_n(from < 0 ? heldStyles.data() : styles_.data() + size_t(from) * columns, columns,
                        to < 0 ? heldStyles.data() : styles_.data() + size_t(to) * columns);
    }, [this, columns](int row) { __builtin_prefetch(cells_.data() + size_t(row) * columns); });
    // Pictures are moved into a fresh vector, which costs only moves of QPixmap handles.
    if (!pictures_.empty()) {
        std::vector<QPixmap> pictures(order.size());
        for (size_t i = 0; i < order.size(); ++i)
            pictures[i] = std::move(pictures_[size_t(order[i])]);
        pictures_ = std::move(pictures);
    }
    numbers_.reorder(order);
    // Watch lists are rebuilt because their row numbers no longer match.
    rebuildWatches();
    const QModelIndexList before = persistentIndexList();
    if (!before.isEmpty()) {
        // Inverts the order: with [2,0,1], old row 0 goes to 1, old 1 to 2 and old 2 to 0, so a
        // persistent index on old row 0 moves to row 1.
        std::vector<int> newRowOf(order.size());
        for (size_t i = 0; i < order.size(); ++i)
            newRowOf[size_t(order[i])] = int(i);
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex& old : before)
            after << index(newRowOf[size_t(old.row())], old.column());
        changePersistentIndexList(before, after);
    }
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace platform
