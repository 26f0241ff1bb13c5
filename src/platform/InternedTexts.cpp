#include "platform/InternedTexts.h"

#include "platform/NumberText.h"

namespace platform {

InternedTexts::InternedTexts()
    : slots_(64)
{
    chunks_.push_back(std::make_unique<Entry[]>(kChunkSize));
}

double InternedTexts::readNumber(const QString& text)
{
    return numberOf(text);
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
        if (slots_[slot].key == key && (whole || sameText(entry(id).text, text)))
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
        ++entry(found).references;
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
        id = nextId_++;
        if ((id >> kChunkBits) >= chunks_.size())
            chunks_.push_back(std::make_unique<Entry[]>(kChunkSize));
    }
    Entry& added = entry(id);
    added.text = text.toString();
    added.number = std::numeric_limits<double>::quiet_NaN();
    added.references = 1;
    ++held_;
    return id;
}

void InternedTexts::retain(Id id)
{
    if (id != 0)
        ++entry(id).references;
}

void InternedTexts::release(Id id)
{
    if (id == 0)
        return;
    Entry& held = entry(id);
    if (--held.references > 0)
        return;
    if (held.text.size() <= kLongestShared) {
        eraseSlot(keyOf(held.text), id);
        --shared_;
    }
    held.text.clear();
    held.number = std::numeric_limits<double>::quiet_NaN();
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
