/*
 * Builds rows of interned text ids away from the list, laid out columns_ wide, so that
 * ListBoxModel, a friend, can take the cells, their texts and their numbers whole. Rows are added
 * with append and changed with setCell and deriveCells. keepNumbers comes last, since it reads the
 * cells as they stand at that moment.
 */
#include "platform/ListBoxRows.h"

#include <QHash>

#include <algorithm>

namespace platform {

ListBoxRows::ListBoxRows(int perRow, int columns) : perRow_(std::max(perRow, 0)), columns_(std::max(columns, 0)) {}

void ListBoxRows::append(std::span<const QStringView> cells)
{
    if (perRow_ <= 0)
        return;
    const size_t rows = cells.size() / size_t(perRow_);
    // Each row ends up columns_ ids long, so rowCount can divide; with perRow 5 and columns 3,
    // three of every five given cells are kept, and with perRow 2 and columns 3 one id of 0 is
    // added.
    const int kept = std::min(perRow_, columns_);
    for (size_t row = 0; row < rows; ++row) {
        const QStringView* given = cells.data() + row * size_t(perRow_);
        for (int column = 0; column < kept; ++column)
            cells_.push_back(texts_.acquire(given[column]));
        cells_.insert(cells_.end(), size_t(columns_ - kept), 0);
    }
}

void ListBoxRows::setCell(int row, int column, QStringView text)
{
    InternedTexts::Id& cell = cells_[slot(row, column)];
    // Acquiring before releasing keeps a text alive when a cell is set to its own text.
    const InternedTexts::Id made = texts_.acquire(text);
    texts_.release(cell);
    cell = made;
}

void ListBoxRows::deriveCells(int from, int to, const CellTextMaker& make)
{
    // Equal sources (short texts share an id) give one text, made once; a
    // text equal to the one in place keeps the cell as it is.
    QHash<InternedTexts::Id, std::optional<InternedTexts::Id>> made;
    for (int row = 0; row < rowCount(); ++row) {
        const InternedTexts::Id source = cells_[slot(row, from)];
        InternedTexts::Id& cell = cells_[slot(row, to)];
        auto found = made.find(source);
        if (found == made.end()) {
            const std::optional<QStringView> text = make(texts_.view(source));
            std::optional<InternedTexts::Id> id;
            if (text && InternedTexts::sameText(texts_.view(cell), *text)) {
                // Each entry in made holds one reference of its own, which the loop at the end
                // releases.
                texts_.retain(cell);
                id = cell;
            } else if (text) {
                id = texts_.acquire(*text);
            }
            found = made.insert(source, id);
        }
        if (!*found || **found == cell)
            continue;
        // This adds the cell's own reference to the text.
        texts_.retain(**found);
        texts_.release(cell);
        cell = **found;
    }
    for (const std::optional<InternedTexts::Id>& id : std::as_const(made))
        if (id)
            texts_.release(*id);
}

void ListBoxRows::keepNumbers(const std::vector<int>& columns)
{
    // The numbers start over, so an earlier call's columns are not carried into this one.
    numbers_ = ColumnNumbers();
    numbers_.keep(columns_, columns);
    numbers_.appendRows(rowCount(), [this](int row, int column) { return number(row, column); });
}

} // namespace platform
