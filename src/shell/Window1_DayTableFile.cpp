// The day table file "QBKData": one line per row, columns 0 to 10 joined by "@#@".
#include "mainwindow/Window1.h"

#include "platform/Folders.h"
#include "platform/TextFile.h"
#include "shell/DayTableFile.h"
#include "shell/RecordText.h"

#include <QDateTime>
#include <QFileInfo>

#include <deque>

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
    void readLine(std::array<QStringView, DayTableFile::kFields>& fields, unsigned& needsDecoding)
    {
        // Line ends and the first character of "$%$" among the characters below "@".
        constexpr quint64 kNotable = (quint64(1) << u'\n') | (quint64(1) << u'\r') | (quint64(1) << u'$');
        const QChar* p = next_;
        const QChar* fieldStart = p;
        int field = 0;
        bool inFields = true;
        needsDecoding = 0;
        for (; p < end_; ++p) {
            const char16_t c = p->unicode();
            if (c < 64) {
                if (!((kNotable >> c) & 1))
                    continue;
                if (c == u'$') {
                    if (inFields && p + 2 < end_ && p[1] == u'%' && p[2] == u'$')
                        needsDecoding |= 1u << field;
                    continue;
                }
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
                    p += 2;
                }
            } else if (c == RecordText::escapeCharacter.unicode() && inFields) {
                needsDecoding |= 1u << field;
            }
        }
        lineEnd_ = p;
        if (inFields)
            fields[size_t(field++)] = QStringView(fieldStart, p);
        for (; field < DayTableFile::kFields; ++field)
            fields[size_t(field)] = QStringView();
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
    const auto appendRow = [&text](std::span<const QStringView> cells) {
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
