// The day table file "QBKData": one line per row, columns 0 to 10 joined by "@#@".
#include "mainwindow/Window1.h"

#include "core/DayTableFile.h"
#include "core/RecordText.h"
#include "platform/Folders.h"
#include "platform/TextFile.h"

#include <QDateTime>
#include <QFileInfo>

#include <array>
#include <deque>
#include <functional>
#include <span>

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
    listBox1_->reserveRows(listBox1_->rowCount() + DayTableFile::lineFeeds(text) + 1);
    DayTableFile::StoredRows rows(text);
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
