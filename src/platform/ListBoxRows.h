#pragma once

#include "platform/InternedTexts.h"

#include <QStringView>

#include <span>
#include <vector>

namespace platform {

class ListBoxModel;

// Rows made ready for a list away from it, on any thread: their texts held
// and the numbers of some columns read, so that handing them to an empty
// list costs little more than placing their ids.
class ListBoxRows {
public:
    explicit ListBoxRows(int perRow) : perRow_(perRow) {}

    void reserve(int rows) { cells_.reserve(size_t(rows) * size_t(perRow_)); }
    // Appends cells.size() / perRow rows, row after row.
    void append(std::span<const QStringView> cells);
    // Reads the numbers of these columns now, so that the list need not.
    void readNumbers(std::span<const int> columns) const;

    int perRow() const { return perRow_; }
    int rowCount() const { return perRow_ > 0 ? int(cells_.size() / size_t(perRow_)) : 0; }

private:
    friend class ListBoxModel;

    int perRow_;
    InternedTexts texts_;
    std::vector<InternedTexts::Id> cells_;
};

} // namespace platform
