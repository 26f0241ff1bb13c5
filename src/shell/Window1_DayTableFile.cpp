// The day table file "QBKData": the main window's rows in and out of it.
#include "mainwindow/Window1.h"

#include "core/DayTableFile.h"
#include "platform/Folders.h"
#include "platform/TextFile.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

// Where a session whose day table file could not be read keeps its rows,
// so that neither that file nor the rows typed meanwhile are lost.
QString unsavedPath()
{
    static const QString name = QStringLiteral("QBKData (unsaved %1)")
                                    .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hhmmss")));
    return platform::Folders::dataFile(name);
}

} // namespace

void Window1::saveData()
{
    QString path = DayTableFile::fileName();
    if (dayTableFileUnreadable_ && QFileInfo::exists(path)) {
        if (listBox1_->rowCount() == 0)
            return;
        path = unsavedPath();
    }
    if (!platform::Folders::ensureDataFolder())
        return;
    const platform::ListBox& list = *listBox1_;
    platform::saveText(path, DayTableFile::writeRows(list.rowCount(), [&list](int row, const auto& use) {
        list.withRowTexts(row, use);
    }));
}

void Window1::getData()
{
    const QString path = DayTableFile::fileName();
    if (!QFileInfo(platform::Folders::dataFolder()).isDir() || !QFileInfo::exists(path))
        return;
    std::optional<platform::TextInputStream> stream = platform::TextInputStream::open(path);
    if (!stream) {
        dayTableFileUnreadable_ = true;
        return;
    }
    const QString text = stream->readAll();
    listBox1_->reserveRows(listBox1_->rowCount() + DayTableFile::lineFeeds(text) + 1);
    DayTableFile::readRows(text, [this](DayTableFile::RowCells cells) {
        listBox1_->addRows(cells, DayTableFile::kFields);
    });
    doAverages();
    doSortColumns();
}
