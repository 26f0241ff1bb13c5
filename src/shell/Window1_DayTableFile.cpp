// The day table file "QBKData": one line per row, columns 0 to 10 joined by "@#@".
#include "mainwindow/Window1.h"

#include "platform/Folders.h"
#include "platform/TextFile.h"
#include "shell/DayTableFile.h"
#include "shell/RecordText.h"

#include <QDateTime>
#include <QFileInfo>

#include <array>
#include <bit>
#include <deque>
#include <functional>
#include <span>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

QString dayTablePath()
{
    return platform::Folders::dataFile(QStringLiteral("QBKData"));
}

// Where a session whose day table file could not be read keeps its rows,
// so that neither that file nor the rows typed meanwhile are lost.
QString unsavedPath()
{
    static const QString name = QStringLiteral("QBKData (unsaved %1)")
                                    .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hhmmss")));
    return platform::Folders::dataFile(name);
}

const int kRowsPerBatch = 4096;

// How many rows the text may hold at most, found by the library's fast
// search for one character.
int lineFeeds(QStringView text)
{
    int count = 0;
    for (qsizetype at = text.indexOf(u'\n'); at >= 0; at = text.indexOf(u'\n', at + 1))
        ++count;
    return count;
}

// The rows of the day table text, each as its eleven stored fields: the lines
// the line reader gives (ended by LF, CR LF or CR; empty ones skipped), each
// split as DayTableFile::rawFields splits it, with a mark on every field that
// RecordText must decode. One pass over the characters does all three, which
// a table of a hundred thousand days notices.
class StoredRows {
public:
    explicit StoredRows(QStringView text) : next_(text.data()), end_(text.data() + text.size()) {}

    // The next row's fields, or false at the end of the text.
    bool next(std::array<QStringView, DayTableFile::kFields>& fields, unsigned& needsDecoding)
    {
        while (next_ < end_) {
            const QChar* start = next_;
            readLine(fields, needsDecoding);
            if (lineEnd_ > start)
                return true;
        }
        return false;
    }

private:
    static constexpr char16_t kEscape = RecordText::escapeCharacter.unicode();
    static constexpr int kBlock = 8;

    // A bit for each of the kBlock characters from block on that may start
    // something: a line end, a separator, "$%$" or the escape character.
    unsigned notable(const QChar* block) const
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

    void readLine(std::array<QStringView, DayTableFile::kFields>& fields, unsigned& needsDecoding)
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
                            if (++field == DayTableFile::kFields)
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
        for (; field < DayTableFile::kFields; ++field)
            fields[size_t(field)] = QStringView();
        const QChar* p = lineEnd;
        next_ = p < end_ && *p == u'\r' && p + 1 < end_ && p[1] == u'\n' ? p + 2 : p + 1;
    }

    const QChar* next_;
    const QChar* end_;
    const QChar* lineEnd_ = nullptr;
};

} // namespace

void Window1::saveData()
{
    QString path = dayTablePath();
    if (dayTableFileUnreadable_ && QFileInfo::exists(path)) {
        if (listBox1_->rowCount() == 0)
            return;
        path = unsavedPath();
    }
    if (!platform::Folders::ensureDataFolder())
        return;
    const platform::ListBox& list = *listBox1_;
    const int rows = list.rowCount();
    QString text;
    text.reserve(qsizetype(rows) * 96);
    const std::function<void(std::span<const QStringView>)> appendRow = [&text](std::span<const QStringView> cells) {
        DayTableFile::appendLine(text, cells.first(DayTableFile::kFields));
        text += u'\n';
    };
    for (int row = 0; row < rows; ++row)
        list.withRowTexts(row, appendRow);
    platform::saveText(path, text);
}

void Window1::getData()
{
    const QString path = dayTablePath();
    if (!QFileInfo(platform::Folders::dataFolder()).isDir() || !QFileInfo::exists(path))
        return;
    std::optional<platform::TextInputStream> stream = platform::TextInputStream::open(path);
    if (!stream) {
        dayTableFileUnreadable_ = true;
        return;
    }
    std::vector<QStringView> batch;
    batch.reserve(size_t(kRowsPerBatch) * DayTableFile::kFields);
    // Cells that had to be decoded live here until their batch is added.
    std::deque<QString> decoded;
    auto addBatch = [&] {
        listBox1_->addRows(batch, DayTableFile::kFields);
        batch.clear();
        decoded.clear();
    };
    const QString text = stream->readAll();
    listBox1_->reserveRows(listBox1_->rowCount() + lineFeeds(text) + 1);
    StoredRows rows(text);
    std::array<QStringView, DayTableFile::kFields> fields;
    unsigned needsDecoding = 0;
    while (rows.next(fields, needsDecoding)) {
        for (int field = 0; field < DayTableFile::kFields; ++field) {
            if (needsDecoding & (1u << field))
                batch.push_back(decoded.emplace_back(RecordText::textOfStoredField(fields[size_t(field)])));
            else
                batch.push_back(fields[size_t(field)]);
        }
        if (batch.size() >= size_t(kRowsPerBatch) * DayTableFile::kFields)
            addBatch();
    }
    if (!batch.empty())
        addBatch();
    doAverages();
    doSortColumns();
}
