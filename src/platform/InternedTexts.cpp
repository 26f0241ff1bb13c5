#include "platform/InternedTexts.h"

#include "platform/NumberText.h"

#include <QHashFunctions>

namespace platform {

InternedTexts::InternedTexts()
    : entries_(1), slots_(64, 0)
{
}

quint32 InternedTexts::hashOf(QStringView text)
{
    return quint32(qHash(text, 0));
}

// The slot that holds the text, or the empty slot where it would go.
qsizetype InternedTexts::slotOf(QStringView text, quint32 hash) const
{
    const qsizetype mask = qsizetype(slots_.size()) - 1;
    qsizetype slot = qsizetype(hash) & mask;
    while (const Id id = slots_[size_t(slot)]) {
        const Entry& entry = entries_[id];
        if (entry.hash == hash && QStringView(entry.text) == text)
            return slot;
        slot = (slot + 1) & mask;
    }
    return slot;
}

InternedTexts::Id InternedTexts::acquire(QStringView text)
{
    if (text.isEmpty())
        return 0;
    const quint32 hash = hashOf(text);
    const qsizetype slot = slotOf(text, hash);
    if (const Id found = slots_[size_t(slot)]) {
        ++entries_[found].references;
        return found;
    }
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
    slots_[size_t(slot)] = id;
    ++held_;
    if (held_ * 2 > qsizetype(slots_.size()))
        grow();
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
    eraseSlot(id);
    entry.text.clear();
    entry.number = 0;
    freeIds_.push_back(id);
    --held_;
}

void InternedTexts::insertSlot(Id id)
{
    const qsizetype mask = qsizetype(slots_.size()) - 1;
    qsizetype slot = qsizetype(entries_[id].hash) & mask;
    while (slots_[size_t(slot)])
        slot = (slot + 1) & mask;
    slots_[size_t(slot)] = id;
}

// Removes the id and shifts the entries behind it back, so no probe chain breaks.
void InternedTexts::eraseSlot(Id id)
{
    const qsizetype mask = qsizetype(slots_.size()) - 1;
    qsizetype hole = qsizetype(entries_[id].hash) & mask;
    while (slots_[size_t(hole)] != id)
        hole = (hole + 1) & mask;
    qsizetype next = hole;
    for (;;) {
        next = (next + 1) & mask;
        const Id moving = slots_[size_t(next)];
        if (!moving)
            break;
        const qsizetype home = qsizetype(entries_[moving].hash) & mask;
        // The entry may fill the hole only when its home lies cyclically
        // outside (hole, next].
        const bool homeBetween = hole <= next ? (home > hole && home <= next) : (home > hole || home <= next);
        if (!homeBetween) {
            slots_[size_t(hole)] = moving;
            hole = next;
        }
    }
    slots_[size_t(hole)] = 0;
}

void InternedTexts::grow()
{
    std::vector<Id> old(slots_.size() * 2, 0);
    old.swap(slots_);
    for (const Id id : old)
        if (id)
            insertSlot(id);
}

} // namespace platform
