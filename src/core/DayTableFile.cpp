#include "core/DayTableFile.h"

#include "core/RecordText.h"
#include "platform/Folders.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <deque>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace DayTableFile {

namespace {
// Rows go to the reader a few thousand at a time: few calls, little memory
// held in views and decoded cells at once.
const int kRowsPerBatch = 4096;
} // namespace

QString fileName()
{
    return platform::Folders::dataFile(QStringLiteral("QBKData"));
}

void readRows(QStringView text, const std::function<void(RowCells cells)>& addRows)
{
    std::vector<QStringView> batch;
    batch.reserve(size_t(kRowsPerBatch) * kFields);
    // Cells that had to be decoded live here until their batch is handed over.
    std::deque<QString> decoded;
    const auto handOver = [&] {
        addRows(batch);
        batch.clear();
        decoded.clear();
    };
    StoredRows rows(text);
    std::array<QStringView, kFields> fields;
    unsigned needsDecoding = 0;
    while (rows.next(fields, needsDecoding)) {
        for (int field = 0; field < kFields; ++field) {
            if (needsDecoding & (1u << field))
                batch.push_back(decoded.emplace_back(RecordText::textOfStoredField(fields[size_t(field)])));
            else
                batch.push_back(fields[size_t(field)]);
        }
        if (batch.size() >= size_t(kRowsPerBatch) * kFields)
            handOver();
    }
    if (!batch.empty())
        handOver();
}

namespace {
// The ASCII characters stored as they stand: all but the line ends and the
// first characters of a separator or a marker.
constexpr quint64 kSpecialBelow64 = (quint64(1) << '\n') | (quint64(1) << '\r') | (quint64(1) << '#') | (quint64(1) << '$');

bool storedAsItStands(char16_t c)
{
    return c < 64 ? !((kSpecialBelow64 >> c) & 1) : c > u'@' && c < 0x80;
}

#if defined(__SSE2__)
// Whether each of eight characters is ASCII stored as it stands.
inline bool allStoredAsTheyStand(__m128i units)
{
    const auto is = [units](char16_t c) { return _mm_cmpeq_epi16(units, _mm_set1_epi16(qint16(c))); };
    // A character beyond ASCII has a bit above the lowest seven.
    const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(units, _mm_set1_epi16(qint16(0xff80))), _mm_setzero_si128());
    const __m128i special =
        _mm_or_si128(_mm_or_si128(is(u'\n'), is(u'\r')), _mm_or_si128(_mm_or_si128(is(u'#'), is(u'$')), is(u'@')));
    return _mm_movemask_epi8(_mm_andnot_si128(special, ascii)) == 0xffff;
}

// Copies the text as its UTF-8 bytes when it is ASCII stored as it stands;
// false when it is not, out then pointing anywhere within the text's room.
bool copyPlainAscii(QStringView text, char*& out)
{
    const char16_t* in = text.utf16();
    const qsizetype size = text.size();
    if (size >= 8) {
        // Eight characters at a time, the last eight overlapping those before.
        for (qsizetype at = 0;; at += 8) {
            const qsizetype from = std::min(at, size - 8);
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + from));
            if (!allStoredAsTheyStand(units))
                return false;
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + from), _mm_packus_epi16(units, units));
            if (from == size - 8)
                break;
        }
        out += size;
        return true;
    }
    for (qsizetype at = 0; at < size; ++at) {
        if (!storedAsItStands(in[at]))
            return false;
        *out++ = char(in[at]);
    }
    return true;
}
#else
// Copies the text as its UTF-8 bytes when it is ASCII stored as it stands;
// false when it is not, out then pointing anywhere within the text's room.
bool copyPlainAscii(QStringView text, char*& out)
{
    for (const QChar c : text) {
        if (!storedAsItStands(c.unicode()))
            return false;
        *out++ = char(c.unicode());
    }
    return true;
}
#endif

} // namespace

// Nearly every cell is a date, a number or a key: its bytes are its
// characters, copied straight in. A row with any other text is written as
// its line of text and converted, which gives the same bytes.
void RowWriter::appendRow(RowCells cells)
{
    const size_t count = std::min(cells.size(), size_t(kFields));
    qsizetype length = (kFields - 1) * RecordText::fieldSeparator.size() + 1;
    for (size_t field = 0; field < count; ++field)
        length += cells[field].size();
    char* const start = pieces_.makeRoom(length);
    char* out = start;
    for (size_t field = 0; field < size_t(kFields); ++field) {
        if (field > 0) {
            std::memcpy(out, "@#@", 4);
            out += 3;
        }
        if (field < count && !copyPlainAscii(cells[field], out)) {
            QString line;
            appendLine(line, cells);
            line += u'\n';
            pieces_.append(line.toUtf8());
            return;
        }
    }
    *out++ = '\n';
    pieces_.written(out - start);
}

void writeRowPieces(int rowCount, const RowTexts& rowTexts, const RowWriter::Put& put)
{
    writeInRanges(rowCount, [&rowTexts](int first, int end, const RowWriter::Put& put) {
        RowWriter writer(put);
        std::array<QStringView, kFields> cells;
        for (int row = first; row < end; ++row) {
            rowTexts(row, cells);
            writer.appendRow(cells);
        }
        writer.finish();
    }, put);
}

void appendLine(QString& text, std::span<const QStringView> cells)
{
    const size_t count = std::min(cells.size(), size_t(kFields));
    qsizetype length = (kFields - 1) * RecordText::fieldSeparator.size();
    bool plain = true;
    for (size_t field = 0; field < count; ++field) {
        length += cells[field].size();
        plain = plain && RecordText::isPlainText(cells[field]);
    }
    if (plain) {
        // Copied straight into the line: a save writes a hundred thousand of these.
        const qsizetype start = text.size();
        if (text.capacity() < start + length)
            text.reserve(std::max(text.capacity() * 2, start + length));
        text.resize(start + length);
        QChar* out = text.data() + start;
        for (size_t field = 0; field < size_t(kFields); ++field) {
            if (field > 0) {
                std::copy_n(RecordText::fieldSeparator.data(), RecordText::fieldSeparator.size(), out);
                out += RecordText::fieldSeparator.size();
            }
            if (field < count) {
                std::copy_n(cells[field].data(), cells[field].size(), out);
                out += cells[field].size();
            }
        }
        return;
    }
    for (size_t field = 0; field < size_t(kFields); ++field) {
        if (field > 0)
            text += RecordText::fieldSeparator;
        if (field < cells.size())
            RecordText::appendStoredText(text, cells[field]);
    }
}

std::array<QStringView, kFields> rawFields(QStringView line)
{
    std::array<QStringView, kFields> fields;
    unsigned needsDecoding = 0;
    StoredRows rows(line);
    if (!rows.next(fields, needsDecoding))
        fields = {};
    return fields;
}

// Line feeds found by the library's fast search for one character; only
// those that end a line holding something count, since blank lines make no
// row (a file of blank lines must not ask for room for millions of rows).
int rowsAtMost(QStringView text)
{
    const auto isLineEnd = [](QChar c) { return c == u'\n' || c == u'\r'; };
    int count = 0;
    for (qsizetype at = text.indexOf(u'\n'); at >= 0; at = text.indexOf(u'\n', at + 1)) {
        qsizetype before = at - 1;
        if (before >= 0 && text[before] == u'\r')
            --before;
        if (before >= 0 && !isLineEnd(text[before]))
            ++count;
    }
    // The last line may end without a line feed.
    if (!text.isEmpty() && !isLineEnd(text.back()))
        ++count;
    return count;
}

namespace {
constexpr char16_t kEscape = RecordText::escapeCharacter.unicode();
constexpr int kBlock = 8;
} // namespace

bool StoredRows::next(std::array<QStringView, kFields>& fields, unsigned& needsDecoding)
{
    while (next_ < end_) {
        const QChar* start = next_;
        readLine(fields, needsDecoding);
        if (lineEnd_ > start)
            return true;
    }
    return false;
}

// A bit for each of the kBlock characters from block on that may start
// something: a line end, a separator, "$%$" or the escape character.
unsigned StoredRows::notable(const QChar* block) const
{
#if defined(__SSE2__)
    if (end_ - block >= kBlock) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block));
        const auto is = [units](char16_t c) { return _mm_cmpeq_epi16(units, _mm_set1_epi16(qint16(c))); };
        const __m128i lineEnds = _mm_or_si128(is(u'\n'), is(u'\r'));
        const __m128i found = _mm_or_si128(_mm_or_si128(is(u'@'), is(u'$')), _mm_or_si128(lineEnds, is(kEscape)));
        // One byte, and so one bit, per character.
        return unsigned(_mm_movemask_epi8(_mm_packs_epi16(found, _mm_setzero_si128())));
    }
#endif
    unsigned bits = 0;
    for (int i = 0; i < kBlock && block + i < end_; ++i) {
        const char16_t c = block[i].unicode();
        if (c == u'@' || c == u'$' || c == u'\n' || c == u'\r' || c == kEscape)
            bits |= 1u << i;
    }
    return bits;
}

void StoredRows::readLine(std::array<QStringView, kFields>& fields, unsigned& needsDecoding)
{
    const QChar* fieldStart = next_;
    const QChar* lineEnd = end_;
    // Characters before this one belong to a separator already taken.
    const QChar* taken = next_;
    int field = 0;
    bool inFields = true;
    needsDecoding = 0;
    for (const QChar* block = next_; block < end_ && lineEnd == end_; block += kBlock) {
        for (unsigned bits = notable(block); bits; bits &= bits - 1) {
            const QChar* p = block + std::countr_zero(bits);
            if (p < taken)
                continue;
            const char16_t c = p->unicode();
            if (c == u'\n' || c == u'\r') {
                lineEnd = p;
                break;
            }
            if (c == u'@') {
                if (p + 2 < end_ && p[1] == u'#' && p[2] == u'@') {
                    if (inFields) {
                        fields[size_t(field)] = QStringView(fieldStart, p);
                        // The last field runs to the next separator; what follows is dropped.
                        if (++field == kFields)
                            inFields = false;
                        fieldStart = p + 3;
                    }
                    taken = p + 3;
                }
            } else if (c == u'$') {
                if (inFields && p + 2 < end_ && p[1] == u'%' && p[2] == u'$')
                    needsDecoding |= 1u << field;
            } else if (inFields) {
                needsDecoding |= 1u << field;
            }
        }
    }
    lineEnd_ = lineEnd;
    if (inFields)
        fields[size_t(field++)] = QStringView(fieldStart, lineEnd);
    for (; field < kFields; ++field)
        fields[size_t(field)] = QStringView();
    const QChar* p = lineEnd;
    next_ = p < end_ && *p == u'\r' && p + 1 < end_ && p[1] == u'\n' ? p + 2 : p + 1;
}

} // namespace DayTableFile
