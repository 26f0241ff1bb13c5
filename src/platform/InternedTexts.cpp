#include "platform/InternedTexts.h"

#include "platform/NumberText.h"

namespace platform {

InternedTexts::InternedTexts()
    : references_(1, 0), locations_(1, kShort), numbers_(1, 0.0), slots_(64)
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
    --held_;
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

} // namespace platform
