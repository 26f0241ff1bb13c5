#include "platform/InternedTexts.h"

#include "platform/NumberText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <numeric>
#include <utility>

namespace platform {

InternedTexts::InternedTexts()
    : references_(1, 0), locations_(1, kShort), numbers_(1, 0.0), packedKeys_(1, 0), slots_(64)
{
    chunks_.push_back(std::make_unique<QString[]>(kChunkSize));
}

double InternedTexts::readNumber(QStringView text)
{
    return numberOf(text);
}

const QString& InternedTexts::text(Id id) const
{
    QString& text = string(id);
    if (locations_[id] < kVeryLong && !madeStrings_.contains(id)) {
        text = view(id).toString();
        madeStrings_.insert(id);
    }
    return text;
}

quint64 InternedTexts::keyOf(QStringView text)
{
    quint64 key = quint64(text.size());
    int shift = 8;
    for (const QChar c : text) {
        if (c.unicode() > 0xff) {
            // FNV-1a over the UTF-16 units, marked as a hash.
            quint32 hash = 2166136261u;
            for (const QChar unit : text)
                hash = (hash ^ unit.unicode()) * 16777619u;
            return (quint64(1) << 63) | hash;
        }
        key |= quint64(c.unicode()) << shift;
        shift += 8;
    }
    return key;
}

size_t InternedTexts::homeOf(quint64 key, size_t mask)
{
    quint64 mixed = key * 0x9E3779B97F4A7C15ull;
    mixed ^= mixed >> 29;
    return size_t(mixed) & mask;
}

// The slot that holds the text, or the empty slot where it would go.
size_t InternedTexts::slotOf(QStringView text, quint64 key) const
{
    const size_t mask = slots_.size() - 1;
    size_t slot = homeOf(key, mask);
    const bool whole = keyIsWhole(key);
    while (const Id id = slots_[slot].id) {
        if (slots_[slot].key == key && (whole || sameText(view(id), text)))
            return slot;
        slot = (slot + 1) & mask;
    }
    return slot;
}

InternedTexts::Id InternedTexts::acquire(QStringView text)
{
    if (text.isEmpty())
        return 0;
    if (text.size() > kLongestShared)
        return newEntry(text);
    const quint64 key = keyOf(text);
    const size_t slot = slotOf(text, key);
    if (const Id found = slots_[slot].id) {
        ++references_[found];
        return found;
    }
    const Id id = newEntry(text);
    slots_[slot] = {key, id};
    if (++shared_ * 2 > qsizetype(slots_.size()))
        grow();
    return id;
}

InternedTexts::Id InternedTexts::newEntry(QStringView text)
{
    Id id;
    if (!freeIds_.empty()) {
        id = freeIds_.back();
        freeIds_.pop_back();
    } else {
        id = Id(references_.size());
        references_.push_back(0);
        locations_.push_back(kShort);
        numbers_.push_back(0.0);
        packedKeys_.push_back(kNotPacked);
        if ((id >> kChunkBits) >= chunks_.size())
            chunks_.push_back(std::make_unique<QString[]>(kChunkSize));
    }
    if (text.size() <= kLongestShared) {
        locations_[id] = kShort;
        string(id) = text.toString();
    } else if (text.size() > kLongestInBlocks) {
        locations_[id] = kVeryLong;
        string(id) = text.toString();
    } else {
        locations_[id] = storeInBlocks(text);
    }
    numbers_[id] = std::numeric_limits<double>::quiet_NaN();
    packedKeys_[id] = kNotPacked;
    references_[id] = 1;
    ++held_;
    return id;
}

quint32 InternedTexts::storeInBlocks(QStringView text)
{
    const quint32 needed = quint32(text.size()) + 1;
    if (blockEnd_ + needed > kBlockSize) {
        // Before a new block, take back the room of released texts once they
        // fill more than the texts still held; a text that stands in the
        // blocks itself must wait for the next time.
        if (blockGarbage_ >= qsizetype(kBlockSize) && blockGarbage_ > blockLive_ && !insideBlocks(text))
            compactBlocks();
        if (blockEnd_ + needed > kBlockSize) {
            blocks_.push_back(std::make_unique_for_overwrite<char16_t[]>(kBlockSize));
            blockEnd_ = 0;
        }
    }
    const quint32 location = (quint32(blocks_.size() - 1) << kBlockBits) | blockEnd_;
    char16_t* out = blocks_.back().get() + blockEnd_;
    out[0] = char16_t(text.size());
    std::memcpy(out + 1, text.data(), size_t(text.size()) * sizeof(char16_t));
    blockEnd_ += needed;
    blockLive_ += needed;
    return location;
}

bool InternedTexts::insideBlocks(QStringView text) const
{
    const auto at = reinterpret_cast<quintptr>(text.data());
    for (const auto& block : blocks_) {
        const auto start = reinterpret_cast<quintptr>(block.get());
        if (at >= start && at < start + kBlockSize * sizeof(char16_t))
            return true;
    }
    return false;
}

// The texts still held, moved into new blocks in the order of their ids.
void InternedTexts::compactBlocks()
{
    std::vector<std::unique_ptr<char16_t[]>> old;
    old.swap(blocks_);
    blockEnd_ = kBlockSize;
    blockGarbage_ = 0;
    blockLive_ = 0;
    for (quint32& location : locations_) {
        // Released texts, like short and very long ones, stand in no block.
        if (location >= kVeryLong)
            continue;
        const char16_t* stored = old[location >> kBlockBits].get() + (location & (kBlockSize - 1));
        location = storeInBlocks(QStringView(stored + 1, qsizetype(stored[0])));
    }
}

// The text's last holder let it go.
void InternedTexts::forget(Id id)
{
    const QStringView text = view(id);
    if (locations_[id] == kShort) {
        eraseSlot(keyOf(text), id);
        --shared_;
    } else if (locations_[id] != kVeryLong) {
        blockGarbage_ += text.size() + 1;
        blockLive_ -= text.size() + 1;
        // With no text left in them the blocks go at once.
        if (blockLive_ == 0) {
            blocks_.clear();
            blockEnd_ = kBlockSize;
            blockGarbage_ = 0;
        }
    }
    // A string handed out reads as empty from now on.
    if (locations_[id] >= kVeryLong || (!madeStrings_.isEmpty() && madeStrings_.remove(id)))
        string(id).clear();
    locations_[id] = kShort;
    freeIds_.push_back(id);
    if (--held_ == 0)
        startAnew();
}

// With no text held, ids start from 1 again and the tables shrink: what
// passes over all ids cost follows the texts held now, not the most ever
// held, and new ids follow the order texts come in. The strings stay, for
// a reference kept too long.
void InternedTexts::startAnew()
{
    references_.resize(1);
    locations_.resize(1);
    numbers_.resize(1);
    packedKeys_.resize(1);
    freeIds_.clear();
    slots_.assign(64, Slot());
    shared_ = 0;
}

// Removes the id and shifts the slots behind it back, so no probe chain breaks.
void InternedTexts::eraseSlot(quint64 key, Id id)
{
    const size_t mask = slots_.size() - 1;
    size_t hole = homeOf(key, mask);
    while (slots_[hole].id != id)
        hole = (hole + 1) & mask;
    size_t next = hole;
    for (;;) {
        next = (next + 1) & mask;
        const Slot moving = slots_[next];
        if (!moving.id)
            break;
        const size_t home = homeOf(moving.key, mask);
        // The slot may fill the hole only when its home lies cyclically
        // outside (hole, next].
        const bool homeBetween = hole <= next ? (home > hole && home <= next) : (home > hole || home <= next);
        if (!homeBetween) {
            slots_[hole] = moving;
            hole = next;
        }
    }
    slots_[hole] = {};
}

void InternedTexts::grow()
{
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    const size_t mask = slots_.size() - 1;
    for (const Slot slot : old) {
        if (!slot.id)
            continue;
        size_t at = homeOf(slot.key, mask);
        while (slots_[at].id)
            at = (at + 1) & mask;
        slots_[at] = slot;
    }
}

namespace {

// Twelve bytes, not sixteen: a sort of a hundred thousand rows moves these
// through fresh memory twice, and the system hands it over a page at a time.
#pragma pack(push, 4)
struct Keyed {
    quint64 key;
    quint32 index;
};
#pragma pack(pop)
static_assert(sizeof(Keyed) == 12);

// Where the bits in which keys differ lie: from low on, width bits.
struct KeyBits {
    int low;
    int width;
};

// The keys with the bits that are alike in all of them taken out, when
// those lie between bits that differ: the order of keys and their ties stay
// as they were, since two keys are told apart at a bit in which keys differ.
// Digits packed as characters differ only in the low four bits of seven.
KeyBits compactKeys(std::vector<Keyed>& items, quint64 differing)
{
    const int low = std::countr_zero(differing);
    const int span = 64 - std::countl_zero(differing) - low;
    struct Run {
        int low;
        quint64 mask;
        int to;
    };
    std::vector<Run> runs;
    int to = 0;
    for (quint64 left = differing; left;) {
        const int first = std::countr_zero(left);
        const int width = std::countr_one(left >> first);
        runs.push_back({first, width == 64 ? ~quint64(0) : (quint64(1) << width) - 1, to});
        to += width;
        left = first + width >= 64 ? 0 : left & (~quint64(0) << (first + width));
    }
    // A pass over the keys of its own, worth it where it saves passes of the sort.
    constexpr size_t kMostRuns = 12;
    if (runs.size() == 1 || runs.size() > kMostRuns || span - to < 8)
        return {low, span};
    for (Keyed& item : items) {
        quint64 compact = 0;
        for (const Run& run : runs)
            compact |= ((item.key >> run.low) & run.mask) << run.to;
        item.key = compact;
    }
    return {0, to};
}

// Stable, least significant digit first, over the bits in which the keys
// differ at all.
void sortByKeyDigits(std::vector<Keyed>& items)
{
    quint64 differing = 0;
    for (const Keyed& item : items)
        differing |= item.key ^ items.front().key;
    if (differing == 0)
        return;
    const auto [low, width] = compactKeys(items, differing);
    // Wider digits for more items: fewer passes over them, and a count per
    // digit value still far fewer than the items; the width shared evenly.
    const int widest = items.size() > 50000 ? 14 : 11;
    const int digits = (width + widest - 1) / widest;
    const int bits = (width + digits - 1) / digits;
    const quint64 mask = (quint64(1) << bits) - 1;
    const size_t values = size_t(1) << bits;
    std::vector<quint32> counts(size_t(digits) * values, 0);
    for (const Keyed& item : items)
        for (int digit = 0; digit < digits; ++digit)
            ++counts[size_t(digit) * values + ((item.key >> (low + bits * digit)) & mask)];
    const auto spare = std::make_unique_for_overwrite<Keyed[]>(items.size());
    Keyed* from = items.data();
    Keyed* to = spare.get();
    for (int digit = 0; digit < digits; ++digit) {
        quint32* count = counts.data() + size_t(digit) * values;
        const int shift = low + bits * digit;
        quint32 start = 0;
        for (size_t value = 0; value < values; ++value)
            start += std::exchange(count[value], start);
        for (size_t i = 0; i < items.size(); ++i)
            to[count[(from[i].key >> shift) & mask]++] = from[i];
        std::swap(from, to);
    }
    if (from != items.data())
        std::copy_n(from, items.size(), items.data());
}

// A number for each text that orders as the texts do where numbers differ:
// the first nine characters, each as 7 bits, and 0 for the end of a text,
// which comes before any character. Characters from 0x7f on all stand as
// 0x7f and tie with each other, so a text's number ends there; a character
// 0 ties with the end of a text. Texts whose numbers tie are compared whole.
quint64 packedKey(QStringView text)
{
    constexpr qsizetype kPacked = 9;
    const char16_t* units = text.utf16();
    const qsizetype present = std::min(text.size(), kPacked);
    quint64 key = 0;
    qsizetype packed = 0;
    while (packed < present) {
        const char16_t unit = units[packed++];
        key = (key << 7) | std::min<quint64>(unit, 0x7f);
        if (unit >= 0x7f)
            break;
    }
    // An empty text's number is 0: a shift by all 64 bits would be undefined.
    return packed == 0 ? 0 : key << (7 * (kPacked - packed) + 1);
}

// The stable order of count texts, textAt(i) giving text i and keyAt(i) its
// packedKey: positions[k] is the text that comes k-th. The keys are sorted
// by their digits, and whole texts compared only where keys tie. keyAt is
// asked in the order of i.
template <typename KeyAt, typename TextAt>
void orderOfTexts(size_t count, const KeyAt& keyAt, const TextAt& textAt, bool ascending, std::span<int> positions)
{
    const auto inOrder = [&](int a, int b) {
        const int order = textAt(size_t(a)).compare(textAt(size_t(b)));
        if (order != 0)
            return ascending ? order < 0 : order > 0;
        return a < b;
    };
    std::iota(positions.begin(), positions.end(), 0);
    if (count < 64) {
        std::sort(positions.begin(), positions.end(), inOrder);
        return;
    }
    std::vector<Keyed> items(count);
    for (size_t i = 0; i < count; ++i) {
        const quint64 key = keyAt(i);
        items[i] = {ascending ? key : ~key, quint32(i)};
    }
    sortByKeyDigits(items);
    for (size_t first = 0; first < count;) {
        size_t end = first + 1;
        while (end < count && items[end].key == items[first].key)
            ++end;
        for (size_t i = first; i < end; ++i)
            positions[i] = int(items[i].index);
        if (end - first > 1)
            std::sort(positions.begin() + std::ptrdiff_t(first), positions.begin() + std::ptrdiff_t(end), inOrder);
        first = end;
    }
}

} // namespace

quint64 InternedTexts::packedKeyOf(Id id) const
{
    quint64& key = packedKeys_[id];
    if (key == kNotPacked)
        key = packedKey(view(id));
    return key;
}

std::vector<int> InternedTexts::orderByText(std::span<const Id> ids, bool ascending) const
{
    const size_t rows = ids.size();
    std::vector<int> order(rows);
    // Texts that are mostly each a row's own (dates, their keys) stand in
    // memory in the order they came, which after a sort on another column is
    // not the order of the rows: each is asked for a few rows ahead, so that
    // the processor fetches many at once.
    // Which kind a column holds is told by a few hundred of its rows: each
    // look is a fetch from memory of its own.
    const size_t step = std::max<size_t>(1, rows / 256);
    size_t looked = 0;
    size_t ownTexts = 0;
    for (size_t row = 0; row < rows; row += step, ++looked)
        ownTexts += !shared(ids[row]);
    if (ownTexts * 4 > looked) {
        constexpr size_t kAhead = 48;
        const auto keyAt = [&](size_t row) {
            if (row + kAhead < rows)
                __builtin_prefetch(&packedKeys_[ids[row + kAhead]]);
            return packedKeyOf(ids[row]);
        };
        orderOfTexts(rows, keyAt, [&](size_t row) { return view(ids[row]); }, ascending, order);
        return order;
    }
    // Shared texts (readings) are put in order once, and the rows counted
    // into place by the rank of their text.
    std::vector<int> rankOfId(size_t(idBound()), -1);
    std::vector<Id> distinct;
    for (const Id id : ids) {
        if (rankOfId[id] < 0) {
            rankOfId[id] = 0;
            distinct.push_back(id);
        }
    }
    std::vector<int> sorted(distinct.size());
    const auto textAt = [&](size_t i) { return view(distinct[i]); };
    orderOfTexts(distinct.size(), [&](size_t i) { return packedKey(textAt(i)); }, textAt, true, sorted);
    // Long texts are not shared, so two ids may hold one text: they rank alike.
    int ranks = 0;
    for (size_t i = 0; i < sorted.size(); ++i) {
        const Id id = distinct[size_t(sorted[i])];
        if (i > 0 && !sameText(view(id), view(distinct[size_t(sorted[i - 1])])))
            ++ranks;
        rankOfId[id] = ranks;
    }
    ++ranks;
    if (!ascending)
        for (const Id id : distinct)
            rankOfId[id] = ranks - 1 - rankOfId[id];
    std::vector<int> firstOfRank(size_t(ranks) + 1, 0);
    for (const Id id : ids)
        ++firstOfRank[size_t(rankOfId[id]) + 1];
    for (size_t rank = 1; rank < firstOfRank.size(); ++rank)
        firstOfRank[rank] += firstOfRank[rank - 1];
    for (size_t row = 0; row < rows; ++row)
        order[size_t(firstOfRank[size_t(rankOfId[ids[row]])]++)] = int(row);
    return order;
}

} // namespace platform
