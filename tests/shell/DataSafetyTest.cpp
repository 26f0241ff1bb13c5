// No reading is ever lost: files that cannot be read or saved, a second
// start, bytes from other programs, texts that look like markup and saves
// cut short, each as a person meets them in the main window.
#include "app/App.h"
#include "core/ContactsAndMedicationFiles.h"
#include "core/DayDetailsFile.h"
#include "core/DayTableFile.h"
#include "core/HeadingsFile.h"
#include "core/LinksFile.h"
#include "core/LogsFile.h"
#include "core/PreferencesFile.h"
#include "mainwindow/Window1.h"
#include "platform/DataFiles.h"
#include "platform/Dates.h"
#include "platform/Folders.h"
#include "platform/SingleInstance.h"
#include "records/InfoWindow.h"
#include "shell/Toolbar1.h"

#include "support/DataFiles.h"
#include "support/DayTableFixture.h"
#include "support/ScriptedInteraction.h"

#include <QDir>
#include <QLabel>
#include <QLocalServer>
#include <QLockFile>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <sys/stat.h>

using testsupport::dataFileBytes;
using testsupport::dataFileBytesNamed;
using testsupport::scripted;

namespace {
const QStringList kThreeDays{testsupport::fileLine("12/1/26", {"5.5", "7.1"}),
                             testsupport::fileLine("12/2/26", {"6.0"}, "71.5"),
                             testsupport::fileLine("12/3/26", {"", "", "8.8"})};

// The messages shown once the handlers that raised them have run.
QStringList messagesShown()
{
    QApplication::processEvents();
    return scripted().messages;
}

QString keptAside(const QString& path)
{
    return platform::DataFiles::keptAsidePath(path);
}

void addDay(Window1& window)
{
    QTest::mouseClick(&window.BevelButton1(), Qt::LeftButton);
}
} // namespace

// A day table file that exists but cannot be read, for whatever reason, is
// said to be so, shows none of its rows, and is never written over: not
// when the program is left for another, not at Quit. Days added meanwhile
// go beside it, where the message says.
TEST(DataSafety, ADayTableFileThatCannotBeReadIsToldAndNeverWrittenOver)
{
    const struct {
        const char* name;
        std::function<void(const QString& path)> spoil;
        const char* reason;
    } rows[] = {
        {"no read permission", [](const QString& path) { platform::FileFaults::failReading(path, EACCES); },
         "Permission denied"},
        {"an input/output error", [](const QString& path) { platform::FileFaults::failReading(path, EIO); },
         "Input/output error"},
        {"out of memory part-way", [](const QString& path) { platform::FileFaults::runOutOfMemoryReading(path); },
         "not enough memory"},
        {"a pipe in its place",
         [](const QString& path) {
             QFile::remove(path);
             ::mkfifo(QFile::encodeName(path).constData(), 0600);
         },
         "not an ordinary file"},
        {"a folder in its place",
         [](const QString& path) {
             QFile::remove(path);
             QDir().mkpath(path + "/inside");
         },
         "folder"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        App::instance();
        testsupport::writeDayTableFile(kThreeDays);
        const QByteArray before = testsupport::dayTableBytes();
        const QString path = testsupport::dayTableFile();
        row.spoil(path);

        Window1& window = testsupport::openMainWindow();
        EXPECT_EQ(window.ListBox1().rowCount(), 0);
        const QStringList told = messagesShown();
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].contains("\"QBKData\"")) << told[0].toStdString();
        EXPECT_TRUE(told[0].contains(row.reason)) << told[0].toStdString();
        EXPECT_TRUE(told[0].contains(QFileInfo(keptAside(path)).fileName())) << told[0].toStdString();

        App::instance().Event_Deactivate();
        EXPECT_FALSE(QFileInfo::exists(keptAside(path)));
        addDay(window);
        App::instance().Event_Deactivate();
        App::instance().quit();
        EXPECT_TRUE(scripted().quitQuestions.isEmpty());
        EXPECT_EQ(scripted().exitCodes, std::vector<int>{0});
        if (QFileInfo(path).isFile())
            EXPECT_EQ(testsupport::dayTableBytes(), before);
        else
            EXPECT_FALSE(QFileInfo(path).isFile());
        EXPECT_TRUE(dataFileBytes(keptAside(path)).startsWith(platform::shortDate(QDate::currentDate()).toUtf8()));
        EXPECT_EQ(messagesShown().size(), 1);

        // The next start, with the file readable again, has every day back.
        delete &App::instance();
        platform::FileFaults::clear();
        platform::DataFiles::forget();
        scripted().reset();
        App::instance();
        if (QFileInfo(path).isFile()) {
            EXPECT_EQ(testsupport::openMainWindow().ListBox1().rowCount(), 3);
        }
        App::instance().quit();
        QApplication::processEvents();
        QDir(platform::Folders::dataFolder()).removeRecursively();
        scripted().reset();
        delete &App::instance();
    }
}

// A data file that holds a NUL byte is no text, whichever file it is: 4 KB
// of random bytes, as a damaged disk or another program leaves them, or a
// text with a NUL in it. The person is told once, and the file keeps its
// bytes through a session that opens every window reading it.
TEST(DataSafety, EveryDataFileHoldingANulByteIsToldOnceAndKeepsItsBytes)
{
    const QByteArray random = testsupport::randomBytes(13);
    ASSERT_TRUE(random.contains('\0'));
    const QByteArray days = kThreeDays.join('\n').toUtf8() + '\n';
    namespace Files = ContactsAndMedicationFiles;
    const struct {
        QString name;
        QString path;
        QByteArray bytes;
    } rows[] = {
        {"QBKData", testsupport::dayTableFile(), days + QByteArray("\0\n", 2)},
        {"BKYLogData", LogsFile::fileName(), random},
        {"BKYWindowData", platform::Folders::dataFile("BKYWindowData"), random},
        {"QBKHeadings", HeadingsFile::fileName(), random},
        {"BKYContacts", Files::path(Files::contacts), random},
        {"BKYMedications", Files::path(Files::medications), random},
        {"BKYFileData", LinksFile::filePath(), random},
        {"12%2F1%2F26", DayDetailsFile::filePath(QDate(2026, 12, 1)), QByteArray("Insulin@@@4\0@@@noon\nendofmeds\n\n\n", 32)},
        {"Quillbook Preferences", PreferencesFile::fileName(), random},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        if (row.name != u"QBKData")
            testsupport::writeDayTableFile(kThreeDays);
        QDir().mkpath(QFileInfo(row.path).absolutePath());
        QFile spoiled(row.path);
        ASSERT_TRUE(spoiled.open(QIODevice::WriteOnly));
        spoiled.write(row.bytes);
        spoiled.close();

        App::instance().Event_Open();
        Window1& window = testsupport::openMainWindow();
        window.ListBox1().setListIndex(0);
        Toolbar1& toolbar = window.Toolbar11();
        for (QAction* item : {toolbar.LogsBtn, toolbar.HeadingsBtn, toolbar.TeamMedBtn, toolbar.ResourcesBtn, toolbar.DailyBtn})
            item->trigger();
        App::instance().quit();
        EXPECT_EQ(scripted().exitCodes, std::vector<int>{0});
        EXPECT_EQ(dataFileBytes(row.path), row.bytes);
        const QStringList told = messagesShown();
        EXPECT_EQ(told.size(), 1);
        const QString message = told.value(0);
        EXPECT_TRUE(message.contains("could not read \"" + row.name + "\"")) << message.toStdString();
        EXPECT_TRUE(message.contains("(it holds bytes that are not text)")) << message.toStdString();

        delete &App::instance();
        platform::DataFiles::forget();
        scripted().reset();
        QDir(platform::Folders::dataFolder()).removeRecursively();
        QFile::remove(PreferencesFile::fileName());
    }
}

// The logs file is guarded as the day table is: one that could not be read
// at the start is not replaced at Quit; the journal typed meanwhile is kept
// beside it.
TEST(DataSafety, ALogsFileThatCannotBeReadIsNotReplacedAtQuit)
{
    const QByteArray logs = "walked@#@soup@#@a year of journal@#@insulin\n";
    testsupport::writeDataFile("BKYLogData", logs);
    App::instance();
    platform::FileFaults::failReading(LogsFile::fileName(), EACCES);
    Window1& window = testsupport::openMainWindow();
    window.JournalFld().setPlainText("typed today");
    App::instance().quit();
    EXPECT_EQ(dataFileBytesNamed("BKYLogData"), logs);
    EXPECT_EQ(dataFileBytes(keptAside(LogsFile::fileName())), QByteArray("@#@@#@typed today@#@\n"));
    const QStringList told = messagesShown();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("\"BKYLogData\"")) << told[0].toStdString();
}

// A save that fails says which file and why; quitting then asks, and staying
// keeps the window with everything typed. The end of the session asks
// nothing and keeps what it could not save beside the file, or at home.
TEST(DataSafety, AFailedSaveIsToldAndQuittingAsksFirst)
{
    App::instance();
    Window1& window = testsupport::openMainWindow();
    addDay(window);
    const QString path = testsupport::dayTableFile();
    // A read-only data folder: nothing can be written there at all.
    platform::FileFaults::failSaving(path, EROFS);
    platform::FileFaults::failSaving(keptAside(path), EROFS);
    App::instance().Event_Deactivate();
    App::instance().Event_Deactivate();
    const QStringList told = messagesShown();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("could not save \"QBKData\"")) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains("Read-only file system")) << told[0].toStdString();

    App::instance().quit();
    ASSERT_EQ(scripted().quitQuestions.size(), 1);
    EXPECT_TRUE(scripted().quitQuestions[0].contains("\"QBKData\"")) << scripted().quitQuestions[0].toStdString();
    EXPECT_FALSE(App::instance().isQuitting());
    ASSERT_TRUE(Window1::hasInstance());
    window.close();
    EXPECT_EQ(scripted().quitQuestions.size(), 2);
    ASSERT_TRUE(Window1::hasInstance());
    EXPECT_EQ(Window1::instance().ListBox1().rowCount(), 1);
    EXPECT_TRUE(scripted().exitCodes.empty());

    // Once the folder takes saves again, Quit saves and asks nothing more.
    platform::FileFaults::clear();
    App::instance().quit();
    EXPECT_EQ(scripted().quitQuestions.size(), 2);
    EXPECT_EQ(scripted().exitCodes, std::vector<int>{0});
    EXPECT_EQ(testsupport::dayTableBytes().count('\n'), 1);
}

TEST(DataSafety, QuitAnywayQuitsAndTheEndOfTheSessionNeverAsks)
{
    Window1& window = testsupport::openMainWindow();
    addDay(window);
    const QString path = testsupport::dayTableFile();
    platform::FileFaults::failSaving(path, EACCES);
    scripted().nextQuitAnswers = {true};
    App::instance().quit();
    EXPECT_EQ(scripted().quitQuestions.size(), 1);
    EXPECT_EQ(scripted().exitCodes, std::vector<int>{0});
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(dataFileBytes(keptAside(path)).count('\n'), 1);

    delete &App::instance();
    scripted().reset();
    addDay(testsupport::openMainWindow());
    App::instance().endSession();
    EXPECT_TRUE(scripted().quitQuestions.isEmpty());
    EXPECT_EQ(scripted().exitCodes, std::vector<int>{0});
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(dataFileBytes(keptAside(path)).count('\n'), 1);
}

// The windows that keep files save before the question too: staying keeps
// them open with what they hold.
TEST(DataSafety, QuittingAsksWhenAnOpenWindowsFileCannotBeSaved)
{
    App::instance();
    testsupport::openMainWindow();
    InfoWindow::instance().show();
    namespace Files = ContactsAndMedicationFiles;
    platform::FileFaults::failSaving(Files::path(Files::contacts), ENOSPC);
    App::instance().quit();
    ASSERT_EQ(scripted().quitQuestions.size(), 1);
    EXPECT_TRUE(scripted().quitQuestions[0].contains("\"BKYContacts\"")) << scripted().quitQuestions[0].toStdString();
    EXPECT_TRUE(scripted().quitQuestions[0].contains("No space left on device"));
    EXPECT_TRUE(InfoWindow::hasInstance());
    EXPECT_TRUE(Window1::hasInstance());
    EXPECT_TRUE(QFileInfo::exists(Files::path(Files::medications)));
}

// A file the person chose says so too when it cannot be saved.
TEST(DataSafety, AnExportThatCannotBeSavedSaysWhichFileAndWhy)
{
    Window1& window = testsupport::openMainWindow();
    addDay(window);
    const QString file = QDir::homePath() + "/Quillbook Data";
    platform::FileFaults::failSaving(file, ENOSPC);
    window.ExportData(",", file);
    ASSERT_EQ(scripted().messages.size(), 1);
    EXPECT_EQ(scripted().messages[0],
              "Quillbook could not save \"Quillbook Data\" in " + QDir::homePath() + ": No space left on device.");
}

// Another program holds the data folder but does not answer: this start
// says so and ends, reading and writing nothing.
TEST(DataSafety, ASecondStartThatFindsNoAnswerSaysSo)
{
    platform::Folders::ensureDataFolder();
    QLockFile held(platform::Folders::dataFile("Quillbook.lock"));
    ASSERT_TRUE(held.tryLock(0));
    // A program that hangs: the system takes the connection, nobody answers.
    QLocalServer hung;
    ASSERT_TRUE(hung.listen(platform::SingleInstance::nameForCurrentUser("Quillbook")));
    testsupport::writeDayTableFile(kThreeDays);
    const QByteArray before = testsupport::dayTableBytes();

    App::instance().Event_Open();
    EXPECT_FALSE(Window1::hasInstance());
    EXPECT_EQ(scripted().exitCodes, std::vector<int>{1});
    ASSERT_EQ(scripted().messages.size(), 1);
    EXPECT_TRUE(scripted().messages[0].contains("already running but does not answer"));
    EXPECT_EQ(testsupport::dayTableBytes(), before);
}

// Bytes that are not UTF-8, from an older program or an editor, keep their
// characters through a load and a save.
TEST(DataSafety, BytesFromAnotherProgramKeepTheirCharacters)
{
    testsupport::writeDataFile("QBKData", "12/1/26@#@5.5@#@@#@@#@@#@@#@@#@@#@@#@caf\xe9\n");
    testsupport::writeDataFile("BKYLogData", "Stra\xdf" "e@#@@#@Tr\xe4nen@#@\n");
    Window1& window = testsupport::openMainWindow();
    EXPECT_EQ(window.ListBox1().cell(0, 9), QStringLiteral("café"));
    EXPECT_EQ(window.JournalFld().toPlainText(), QStringLiteral("Tränen"));
    App::instance().quit();
    EXPECT_TRUE(testsupport::dayTableBytes().contains("caf\xc3\xa9@#@"));
    EXPECT_EQ(dataFileBytesNamed("BKYLogData"), QByteArray("Stra\xc3\x9f" "e@#@@#@Tr\xc3\xa4nen@#@\n"));
    EXPECT_TRUE(messagesShown().isEmpty());
}

// A heading is the user's text: it shows as it stands, never as markup that
// could load a file.
TEST(DataSafety, EveryLabelShowsTheUsersTextAsPlainText)
{
    testsupport::writeDataFile("QBKHeadings", "<img src=\"/nonexistent/picture.png\">\n<b>Lunch</b>\nSupper\n<i>kg</i>\n");
    Window1& window = testsupport::openMainWindow();
    EXPECT_EQ(window.StaticText13().text(), QStringLiteral("<img src=\"/nonexistent/picture.png\">"));
    for (QLabel* label : window.findChildren<QLabel*>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
}

// A save killed after its complete copy was linked and before the rename is
// finished at the next start, before the day table is read.
TEST(DataSafety, ASaveCutShortIsFinishedAtTheNextStart)
{
    testsupport::writeDayTableFile(kThreeDays.mid(0, 1));
    std::filesystem::last_write_time(testsupport::dayTableFile().toStdString(),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::seconds(60));
    testsupport::writeDataFile("QBKData.AbCdEf", kThreeDays.join('\n').toUtf8() + '\n');
    App::instance().Event_Open();
    EXPECT_EQ(Window1::instance().ListBox1().rowCount(), 3);
    EXPECT_FALSE(QFileInfo::exists(platform::Folders::dataFile("QBKData.AbCdEf")));
}
