#include "platform/InternedTexts.h"

#include "platform/NumberText.h"

#include <QHashFunctions>

namespace platform {

InternedTexts::InternedTexts()
    : entries_(1), slots_(64)
{
}

quint32 InternedTexts::hashOf(QStringView text)
{
    // FNV-1a over the UTF-16 units, then mixed: the texts are short.
    quint32 hash = 2166136261u;
    for (const QChar c : text)
        hash = (hash ^ c.unicode()) * 16777619u;
    hash ^= hash >> 15;
    hash *= 0x2c1b3c6dU;
    hash ^= hash >> 12;
    return hash;
}

// The slot that holds the text, or the empty slot where it would go.
qsizetype InternedTexts::slotOf(QStringView text, quint32 hash) const
{
    const qsizetype mask = qsizetype(slots_.size()) - 1;
    qsizetype slot = qsizetype(hash) & mask;
    while (const Id id = slots_[size_t(slot)].id) {
        if (slots_[size_t(slot)].hash == hash && sameText(entries_[id].text, text))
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
        return newEntry(text, 0);
    const quint32 hash = hashOf(text);
    const qsizetype slot = slotOf(text, hash);
    if (const Id found = slots_[size_t(slot)].id) {
        ++entries_[found].references;
        return found;
    }
    const Id id = newEntry(text, hash);
    slots_[size_t(slot)] = {id, hash};
    if (++shared_ * 2 > qsizetype(slots_.size()))
        grow();
    return id;
}

InternedTexts::Id InternedTexts::newEntry(QStringView text, quint32 hash)
{
    Id id;
    if (!freeIds_.empty()) {
        id = freeIds_.back();
        freeIds_.pop_back();
    } else {
        id = Id(entries_.size());
        entries_.emplace_back();
    }
    Entry& entry = entries_[id];
    entry.text = text.toString();
    entry.number = numberOf(text);
    entry.references = 1;
    entry.hash = hash;
    ++held_;
    return id;
}

void InternedTexts::retain(Id id)
{
    if (id != 0)
        ++entries_[id].references;
}

void InternedTexts::release(Id id)
{
    if (id == 0)
        return;
    Entry& entry = entries_[id];
    if (--entry.references > 0)
        return;
    if (entry.text.size() <= kLongestShared) {
        eraseSlot(id);
        --shared_;
    }
    entry.text.clear();
    entry.number = 0;
    freeIds_.push_back(id);
    --held_;
}

void InternedTexts::insertSlot(Id id)
{
    const qsizetype mask = qsizetype(slots_.size()) - 1;
    const quint32 hash = entries_[id].hash;
    qsizetype slot = qsizetype(hash) & mask;
    while (slots_[size_t(slot)].id)
        slot = (slot + 1) & mask;
    slots_[size_t(slot)] = {id, hash};
}

// Removes the id and shifts the entries behind it back, so no probe chain breaks.
void InternedTexts::eraseSlot(Id id)
{
    const qsizetype mask = qsizetype(slots_.size()) - 1;
    qsizetype hole = qsizetype(entries_[id].hash) & mask;
    while (slots_[size_t(hole)].id != id)
        hole = (hole + 1) & mask;
    qsizetype next = hole;
    for (;;) {
        next = (next + 1) & mask;
        const Slot moving = slots_[size_t(next)];
        if (!moving.id)
            break;
        const qsizetype home = qsizetype(moving.hash) & mask;
        // The entry may fill the hole only when its home lies cyclically
        // outside (hole, next].
        const bool homeBetween = hole <= next ? (home > hole && home <= next) : (home > hole || home <= next);
        if (!homeBetween) {
            slots_[size_t(hole)] = moving;
            hole = next;
        }
    }
    slots_[size_t(hole)] = {};
}

void InternedTexts::grow()
{
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot slot : old)
        if (slot.id)
            insertSlot(slot.id);
}

} // namespace platform
