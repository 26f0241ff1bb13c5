#pragma once

#include <QString>
#include <QStringView>

#include <cstring>
#include <deque>
#include <vector>

namespace platform {

// Every distinct short text once, shared by all who hold it, with its number
// read once: a list of a hundred thousand days holds "120" or "0120" a
// thousand times but stores it, and parses it, a single time. Longer texts
// (dates, notes) are rarely equal and are stored each on its own, without
// the cost of looking for a twin; so equal long texts may have different ids.
// Id 0 is the empty text, which is never counted or freed.
class InternedTexts {
public:
    // Equal texts, compared inline: most cells are a few characters long.
    static bool sameText(QStringView a, QStringView b)
    {
        return a.size() == b.size()
            && (a.size() == 0 || std::memcmp(a.data(), b.data(), size_t(a.size()) * sizeof(QChar)) == 0);
    }

    using Id = quint32;

    InternedTexts();

    // The id of the text, one more holder counted.
    Id acquire(QStringView text);
    // One holder fewer; the text is forgotten with its last holder.
    void release(Id id);
    // One holder more of a text already held.
    void retain(Id id);

    // Valid until the id's last holder releases it; the object itself stays,
    // so a reference kept too long reads an empty or a newer text, never freed memory.
    const QString& text(Id id) const { return entries_[id].text; }
    // The text read as a number (platform::numberOf).
    double number(Id id) const { return entries_[id].number; }

    // Distinct texts held, the empty text not counted.
    qsizetype size() const { return held_; }
    // Ids are below this bound.
    Id idBound() const { return Id(entries_.size()); }

private:
    struct Entry {
        QString text;
        double number = 0;
        quint32 references = 0;
        quint32 hash = 0;
    };

    static constexpr qsizetype kLongestShared = 6;
    static quint32 hashOf(QStringView text);
    Id newEntry(QStringView text, quint32 hash);
    qsizetype slotOf(QStringView text, quint32 hash) const;
    void insertSlot(Id id);
    void eraseSlot(Id id);
    void grow();

    std::deque<Entry> entries_;
    std::vector<Id> freeIds_;
    // Open addressing with linear probing: each slot holds an id (0 when
    // empty) beside its text's hash, so a probe rarely reads an entry.
    struct Slot {
        Id id = 0;
        quint32 hash = 0;
    };
    std::vector<Slot> slots_;
    qsizetype held_ = 0;
    qsizetype shared_ = 0;
};

} // namespace platform
