#pragma once

#include <QSet>
#include <QString>
#include <QStringView>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <vector>

namespace platform {

// Every distinct short text once, shared by all who hold it, with its number
// read once: a list of a hundred thousand days holds "120" or "0120" a
// thousand times but stores it, and parses it, a single time. Longer texts
// (dates, keys, notes) are rarely equal and are stored each on its own,
// without the cost of looking for a twin; so equal long texts may have
// different ids. Those of moderate length are kept side by side in large
// blocks rather than each in a string of its own, and become a QString only
// when one is asked for. Id 0 is the empty text, which is never counted or freed.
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

    // The id of the text, one more holder counted. The text may be a view
    // of one held here.
    Id acquire(QStringView text);
    // One holder fewer; the text is forgotten with its last holder.
    void release(Id id)
    {
        if (id != 0 && --references_[id] == 0)
            forget(id);
    }
    // One holder more of a text already held.
    void retain(Id id)
    {
        if (id != 0)
            ++references_[id];
    }

    // The text as a QString, made when first asked for. Valid until the id's
    // last holder releases it; the object itself stays, so a reference kept
    // too long reads an empty or a newer text, never freed memory.
    const QString& text(Id id) const;
    // The text without making a QString: valid until the next acquire or
    // the release of its last holder.
    QStringView view(Id id) const
    {
        const quint32 location = locations_[id];
        if (location >= kVeryLong)
            return string(id);
        const char16_t* stored = blockText(location);
        return QStringView(stored + 1, qsizetype(stored[0]));
    }
    // The text read as a number (platform::numberOf), read when first asked.
    double number(Id id) const
    {
        double& number = numbers_[id];
        if (std::isnan(number))
            number = readNumber(view(id));
        return number;
    }
    // Whether other equal texts get this id too (short texts do).
    bool shared(Id id) const { return locations_[id] == kShort; }

    // The stable order of rows by their texts, ids[row] being each row's:
    // order[i] is the row that comes i-th, ascending or descending as
    // QStringView::compare orders, rows of equal texts as they were, in time
    // that grows as n log n or better whatever the texts hold. Each text's
    // first characters are packed into a number that orders as the texts do
    // where numbers differ, the numbers sorted by their digits, and whole
    // texts compared only where numbers tie; few distinct texts are put in
    // order once and the rows counted into place by their rank.
    std::vector<int> orderByText(std::span<const Id> ids, bool ascending) const;

    // Distinct texts held, the empty text not counted.
    qsizetype size() const { return held_; }
    // Ids are below this bound.
    Id idBound() const { return Id(references_.size()); }

private:
    // Where a text stands, for those not in the blocks: a short text and a
    // very long one in its string.
    static constexpr quint32 kShort = 0xffffffffu;
    static constexpr quint32 kVeryLong = 0xfffffffeu;

    // The strings live in chunks that never move, so a text handed out by
    // reference stays where it is while others are added. A short or a very
    // long text is always there; the others once asked for.
    static constexpr int kChunkBits = 12;
    static constexpr Id kChunkSize = Id(1) << kChunkBits;
    QString& string(Id id) const { return chunks_[id >> kChunkBits][id & (kChunkSize - 1)]; }

    // Texts of up to this length are shared; longer ones, up to the block
    // limit, stand in blocks, each after a character that holds its length.
    // Five characters hold every reading, Average, weight and key as people
    // write them, and no date: dates are rarely equal, and sharing them
    // would fill the table every lookup goes through.
    static constexpr qsizetype kLongestShared = 5;
    static constexpr qsizetype kLongestInBlocks = 1024;
    static constexpr int kBlockBits = 16;
    static constexpr quint32 kBlockSize = quint32(1) << kBlockBits;
    const char16_t* blockText(quint32 location) const
    {
        return blocks_[location >> kBlockBits].get() + (location & (kBlockSize - 1));
    }
    quint32 storeInBlocks(QStringView text);
    bool insideBlocks(QStringView text) const;
    void compactBlocks();

    static double readNumber(QStringView text);
    // A short text's key: a Latin-1 text of up to five characters packed
    // whole, so equal keys are equal texts; any other short text as a
    // marked hash that needs a look at the text itself.
    static quint64 keyOf(QStringView text);
    static bool keyIsWhole(quint64 key) { return !(key >> 63); }
    static size_t homeOf(quint64 key, size_t mask);
    Id newEntry(QStringView text);
    void forget(Id id);
    void startAnew();
    size_t slotOf(QStringView text, quint64 key) const;
    void eraseSlot(quint64 key, Id id);
    void grow();

    // By id, each in an array of its own, so a pass over many texts reads
    // only what it needs: holders, where the text stands, and its number
    // (NaN until first asked: most long texts, dates and keys, are never read
    // as numbers).
    std::vector<quint32> references_;
    std::vector<quint32> locations_;
    mutable std::vector<double> numbers_;
    // Each text's sort key (packedKey), made when a sort first asks for it;
    // kNotPacked until then. Most are dates' keys, sorted again and again.
    static constexpr quint64 kNotPacked = 1;
    mutable std::vector<quint64> packedKeys_;
    quint64 packedKeyOf(Id id) const;
    std::vector<std::unique_ptr<QString[]>> chunks_;
    // The ids of texts in the blocks whose string was asked for: few, and a
    // release of any other need not look at its string.
    mutable QSet<Id> madeStrings_;
    std::vector<Id> freeIds_;
    // Open addressing with linear probing over the shared texts; a slot
    // holds a key beside its id, so a probe reads no text but that of a
    // short text beyond Latin-1.
    struct Slot {
        quint64 key = 0;
        Id id = 0;
    };
    std::vector<Slot> slots_;
    qsizetype held_ = 0;
    qsizetype shared_ = 0;

    std::vector<std::unique_ptr<char16_t[]>> blocks_;
    // Where the next text goes in the last block.
    quint32 blockEnd_ = kBlockSize;
    // Characters of the blocks that held texts now released, and of those still held.
    qsizetype blockGarbage_ = 0;
    qsizetype blockLive_ = 0;
};

} // namespace platform
