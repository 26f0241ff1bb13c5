#include "platform/DataFiles.h"

#include "support/DataFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

namespace DataFiles = platform::DataFiles;
using platform::FileReading;

namespace {
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes, int secondsAgo = 0)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    std::filesystem::last_write_time(path.toStdString(),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
}

class DataFilesTest : public ::testing::Test {
protected:
    DataFilesTest() { DataFiles::setReporter([this](const QString& message) { told << message; }); }
    ~DataFilesTest() override { DataFiles::setReporter({}); }

    QString file(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
    QStringList told;
};
} // namespace

// Whatever made it unreadable, the file stays as it was for the rest of the
// run; what would have gone into it goes beside it, and the person is told
// once where.
TEST_F(DataFilesTest, AFileThatCouldNotBeReadIsNeverWrittenOverOrRemoved)
{
    const QString path = file(u"BKYLogData"_qs);
    writeBytes(path, "years of logs\n");
    platform::FileFaults::failReading(path, EIO);
    bool taken = false;
    EXPECT_EQ(DataFiles::load(path, [&](QString) { taken = true; }), FileReading::Unreadable);
    EXPECT_FALSE(taken);
    EXPECT_EQ(DataFiles::load(path, [&](QString) { taken = true; }), FileReading::Unreadable);
    ASSERT_EQ(told.size(), 1);
    const QString kept = DataFiles::keptAsidePath(path);
    EXPECT_TRUE(told[0].contains(u"\"BKYLogData\""_qs)) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(u"Input/output error"_qs)) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(QFileInfo(kept).fileName())) << told[0].toStdString();
    EXPECT_TRUE(QFileInfo(kept).fileName().startsWith(u"BKYLogData (kept aside "_qs));

    // Nothing entered, nothing kept.
    EXPECT_TRUE(DataFiles::save(path, u""));
    EXPECT_FALSE(QFile::exists(kept));
    EXPECT_TRUE(DataFiles::save(path, u"typed since\n"));
    EXPECT_TRUE(DataFiles::save(path, u"typed since, and more\n"));
    EXPECT_EQ(bytesOf(path), "years of logs\n");
    EXPECT_EQ(bytesOf(kept), "typed since, and more\n");
    EXPECT_TRUE(DataFiles::failedSaves().isEmpty());

    // For the rest of the run what was kept is the file's text, even once the
    // file reads again: loaded from there, and gone with a removal.
    platform::FileFaults::clear();
    QString loaded;
    EXPECT_EQ(DataFiles::load(path, [&](QString text) { loaded = text; }), FileReading::Read);
    EXPECT_EQ(loaded, u"typed since, and more\n"_qs);
    EXPECT_FALSE(DataFiles::remove(path));
    EXPECT_EQ(bytesOf(path), "years of logs\n");
    EXPECT_FALSE(QFile::exists(kept));
    EXPECT_EQ(told.size(), 1);
}

// A NUL byte makes a file unreadable whether the load reads it or a reading
// ahead did: 4 KB of random bytes, as a damaged disk or another program
// leaves them, or a day table with one NUL in it. The same random bytes
// without their NULs read as Latin-1 text.
TEST_F(DataFilesTest, AFileHoldingANulByteFallsUnderTheRule)
{
    const QByteArray random = testsupport::randomBytes(2026);
    ASSERT_TRUE(random.contains('\0'));
    QByteArray latin1 = random;
    latin1.replace('\0', "");
    const struct {
        const char* name;
        QByteArray bytes;
        bool readAhead;
    } rows[] = {
        {"random", random, false},
        {"random read ahead", random, true},
        {"a day table with a NUL", QByteArray("12/1/26@#@5.5\n\0\n", 16), true},
    };
    const auto prepare = [](QStringView text) -> DataFiles::Prepared { return std::make_shared<QString>(text.toString()); };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        told.clear();
        const QString path = file(QString::fromLatin1(row.name));
        writeBytes(path, row.bytes);
        if (row.readAhead)
            DataFiles::readAhead(path, prepare)();
        bool taken = false;
        EXPECT_EQ(DataFiles::load(path, [&](QString) { taken = true; }, [&](DataFiles::Prepared) { taken = true; }),
                  FileReading::Unreadable);
        EXPECT_FALSE(taken);
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].contains(u"\"%1\" in "_qs.arg(QString::fromLatin1(row.name)))) << told[0].toStdString();
        EXPECT_TRUE(told[0].contains(u"(it holds bytes that are not text)"_qs)) << told[0].toStdString();
        EXPECT_TRUE(DataFiles::save(path, u"typed\n"));
        EXPECT_EQ(bytesOf(path), row.bytes);
        EXPECT_EQ(bytesOf(DataFiles::keptAsidePath(path)), "typed\n");
    }

    const QString path = file(u"Latin-1"_qs);
    writeBytes(path, latin1);
    DataFiles::readAhead(path)();
    QString loaded;
    EXPECT_EQ(DataFiles::load(path, [&](QString text) { loaded = text; }), FileReading::Read);
    EXPECT_EQ(loaded, QString::fromLatin1(latin1));
}

// A load that runs out of memory half-way has taken part of the text; the
// file counts as unreadable all the same.
TEST_F(DataFilesTest, ALoadThatFailsPartWayCountsAsUnreadable)
{
    const QString path = file(u"QBKData"_qs);
    writeBytes(path, "0123456789");
    platform::FileFaults::runOutOfMemoryReading(path);
    QString taken;
    EXPECT_EQ(DataFiles::load(path, [&](QString text) { taken = text; }), FileReading::Unreadable);
    EXPECT_EQ(taken, u"01234");
    EXPECT_TRUE(DataFiles::isUnreadable(path));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(u"not enough memory"_qs)) << told[0].toStdString();

    const QString thrower = file(u"QBKHeadings"_qs);
    writeBytes(thrower, "Breakfast\n");
    EXPECT_EQ(DataFiles::load(thrower, [](QString) { throw std::runtime_error("bad heading"); }), FileReading::Unreadable);
    EXPECT_TRUE(DataFiles::isUnreadable(thrower));
    EXPECT_EQ(DataFiles::load(file(u"absent"_qs), [](QString) {}), FileReading::Missing);
    EXPECT_FALSE(DataFiles::isUnreadable(file(u"absent"_qs)));
}

// A file read ahead loads the text it holds when it is loaded: what was read
// ahead (and what was made of it there) when the file is unchanged, else the
// file as it is now, however it changed in between.
TEST_F(DataFilesTest, AFileReadAheadLoadsWhatItHoldsWhenLoaded)
{
    const auto prepare = [](QStringView text) -> DataFiles::Prepared {
        return std::make_shared<QString>(u"made of "_qs + text.toString());
    };
    const auto loadPrepared = [](const QString& path, QString& loaded) {
        return DataFiles::load(
            path, [&](QString text) { loaded = text; },
            [&](DataFiles::Prepared made) { loaded = *static_cast<QString*>(made.get()); });
    };
    const struct {
        const char* name;
        std::function<void(const QString& path)> change;
        QByteArray loaded;
    } cases[] = {
        {"unchanged", [](const QString&) {}, "made of 1/1/16@#@5.0\n"},
        {"saved over", [](const QString& path) { ASSERT_TRUE(DataFiles::save(path, u"2/2/16@#@6.0\n")); }, "2/2/16@#@6.0\n"},
        {"edited in place, same size", [](const QString& path) { writeBytes(path, "3/3/16@#@7.0\n", 60); },
         "3/3/16@#@7.0\n"},
        {"removed", [](const QString& path) { QFile::remove(path); }, ""},
    };
    for (const auto& c : cases) {
        const QString path = file(QString::fromLatin1(c.name));
        writeBytes(path, "1/1/16@#@5.0\n", 3600);
        // Run to its end first, so a change cannot come before it.
        DataFiles::readAhead(path, prepare)();
        c.change(path);
        QString loaded;
        loadPrepared(path, loaded);
        EXPECT_EQ(loaded.toUtf8(), c.loaded) << c.name;
        // Taken once: a second load reads the file.
        writeBytes(path, "4/4/16@#@8.0\n", 7200);
        loadPrepared(path, loaded);
        EXPECT_EQ(loaded, u"4/4/16@#@8.0\n"_qs) << c.name;
    }
    // Making it ready may fail there; the load then takes the text read.
    const QString failing = file(u"failing"_qs);
    writeBytes(failing, "6/6/16\n");
    DataFiles::readAhead(failing, [](QStringView) -> DataFiles::Prepared { throw std::bad_alloc(); })();
    QString taken;
    EXPECT_EQ(loadPrepared(failing, taken), FileReading::Read);
    EXPECT_EQ(taken, u"6/6/16\n"_qs);
    // A file that is not there when read ahead is read when it comes.
    const QString later = file(u"later"_qs);
    DataFiles::readAhead(later)();
    writeBytes(later, "5/5/16\n");
    QString loaded;
    EXPECT_EQ(DataFiles::load(later, [&](QString text) { loaded = text; }), FileReading::Read);
    EXPECT_EQ(loaded, u"5/5/16\n"_qs);
}

// A load that comes before the reading has run waits for it and takes what
// it made; a reading dropped without running leaves the load to read the
// file itself.
TEST_F(DataFilesTest, ALoadWaitsForItsReadingAheadOrReadsTheFileWhenTheReadingIsDropped)
{
    const auto prepare = [](QStringView text) -> DataFiles::Prepared {
        return std::make_shared<QString>(u"made of "_qs + text.toString());
    };
    const QString path = file(u"ahead"_qs);
    writeBytes(path, "1/1/16@#@5.0\n");
    const auto load = [&] {
        QString loaded;
        EXPECT_EQ(DataFiles::load(
                      path, [&](QString text) { loaded = u"read "_qs + text; },
                      [&](DataFiles::Prepared made) { loaded = *static_cast<QString*>(made.get()); }),
                  FileReading::Read);
        return loaded;
    };

    std::thread reading([run = DataFiles::readAhead(path, prepare)] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        run();
    });
    EXPECT_EQ(load(), u"made of 1/1/16@#@5.0\n"_qs);
    reading.join();

    {
        const auto dropped = DataFiles::readAhead(path, prepare);
    }
    EXPECT_EQ(load(), u"read 1/1/16@#@5.0\n"_qs);
}

// A failed save says which file and why, once until it saves again, keeps
// the text beside the file, and stands among the failed saves until then.
TEST_F(DataFilesTest, AFailedSaveIsToldOnceAndItsTextKeptBeside)
{
    const QString path = file(u"QBKData"_qs);
    writeBytes(path, "before\n");
    platform::FileFaults::failSaving(path, EROFS);
    EXPECT_FALSE(DataFiles::save(path, u"typed\n"));
    EXPECT_FALSE(DataFiles::save(path, u"typed more\n"));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(u"could not save \"QBKData\""_qs)) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(u"Read-only file system"_qs)) << told[0].toStdString();
    const QString kept = DataFiles::keptAsidePath(path);
    EXPECT_TRUE(told[0].contains(QFileInfo(kept).fileName())) << told[0].toStdString();
    EXPECT_EQ(bytesOf(path), "before\n");
    EXPECT_EQ(bytesOf(kept), "typed more\n");
    ASSERT_EQ(DataFiles::failedSaves().size(), 1);
    EXPECT_EQ(DataFiles::failedSaves()[0].path, path);
    EXPECT_EQ(DataFiles::failedSaves()[0].keptPath, kept);

    platform::FileFaults::clear();
    EXPECT_TRUE(DataFiles::save(path, u"saved\n"));
    EXPECT_EQ(bytesOf(path), "saved\n");
    EXPECT_TRUE(DataFiles::failedSaves().isEmpty());

    // Where nothing can be written beside the file, the home folder keeps it.
    platform::FileFaults::failSaving(path, EACCES);
    platform::FileFaults::failSaving(kept, EACCES);
    EXPECT_FALSE(DataFiles::save(path, u"again\n"));
    ASSERT_EQ(told.size(), 2);
    const QString home = QDir::homePath() + u'/' + QFileInfo(kept).fileName();
    EXPECT_EQ(DataFiles::failedSaves()[0].keptPath, home);
    EXPECT_EQ(bytesOf(home), "again\n");
    QFile::remove(home);
}

// A save killed between linking its complete copy "<name>.XXXXXX" and the
// rename is finished at the next start. A file of that form older than the
// file may be the person's own copy and stays as it is.
TEST_F(DataFilesTest, AnInterruptedSaveIsFinishedAndNoCopyOfThePersonsIsTouched)
{
    const QString path = file(u"QBKData"_qs);
    const struct {
        const char* name;
        QByteArray file;                                      // empty: none
        std::vector<std::pair<const char*, int>> leftovers;   // name, seconds ago
        QByteArray after;
        QStringList left;
    } rows[] = {
        {"newer copy replaces the file", "old\n", {{"QBKData.AbCdEf", 0}}, "QBKData.AbCdEf", {}},
        {"a copy without a file becomes it", "", {{"QBKData.x1Y2z3", 0}}, "QBKData.x1Y2z3", {}},
        {"the newest wins, older ones stay", "old\n", {{"QBKData.aaaaaa", 30}, {"QBKData.bbbbbb", 0}, {"QBKData.cccccc", 20}},
         "QBKData.bbbbbb", {u"QBKData.aaaaaa"_qs, u"QBKData.cccccc"_qs}},
        {"a copy older than the file stays", "current\n", {{"QBKData.backup", 60}}, "current\n", {u"QBKData.backup"_qs}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
            QFile::remove(file(name));
        if (!row.file.isEmpty())
            writeBytes(path, row.file, 10);
        for (const auto& [name, ago] : row.leftovers)
            writeBytes(file(QString::fromLatin1(name)), name, ago);
        DataFiles::finishInterruptedSaves({path});
        EXPECT_EQ(bytesOf(path), row.after);
        for (const QString& name : row.left)
            EXPECT_EQ(bytesOf(file(name)), name.toLatin1());
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{u"QBKData"_qs} + row.left);
    }
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
        QFile::remove(file(name));

    // Several files of one folder at once: each takes its own newest copy.
    const QString logs = file(u"BKYLogData"_qs);
    writeBytes(path, "old\n", 10);
    writeBytes(logs, "old logs\n", 10);
    writeBytes(file(u"QBKData.Z9y8X7"_qs), "new\n");
    writeBytes(file(u"BKYLogData.q1W2e3"_qs), "new logs\n");
    DataFiles::finishInterruptedSaves({path, logs});
    EXPECT_EQ(bytesOf(path), "new\n");
    EXPECT_EQ(bytesOf(logs), "new logs\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{u"BKYLogData"_qs, u"QBKData"_qs}));
    QFile::remove(logs);

    // Only that file's copies: other names stay as they are.
    const QStringList others{u"QBKData.backup1"_qs, u"QBKData.txt"_qs, u"BKYLogData.AbCdEf"_qs, u"QBKDataAbCdEf"_qs};
    for (const QString& name : others)
        writeBytes(file(name), "other");
    DataFiles::finishInterruptedSaves({path});
    for (const QString& name : others)
        EXPECT_EQ(bytesOf(file(name)), "other") << name.toStdString();

    // A folder of files by date: each file's copies.
    const QString details = file(u"Details"_qs);
    QDir().mkpath(details);
    writeBytes(details + u"/12-1-26"_qs, "old", 10);
    writeBytes(details + u"/12-1-26.Qw3rTy"_qs, "new");
    writeBytes(details + u"/12-2-26.Zx9cVb"_qs, "only");
    DataFiles::finishInterruptedSavesIn(details);
    EXPECT_EQ(QDir(details).entryList(QDir::Files), (QStringList{u"12-1-26"_qs, u"12-2-26"_qs}));
    EXPECT_EQ(bytesOf(details + u"/12-1-26"_qs), "new");
    EXPECT_EQ(bytesOf(details + u"/12-2-26"_qs), "only");
}
