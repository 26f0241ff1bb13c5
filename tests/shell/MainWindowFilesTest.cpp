/*
 * Tests the files the main window keeps besides the day table: the log texts in BKYLogData, the
 * headings in QBKHeadings, and what is written, and in what order, when the window closes or the
 * program quits. reopenMainWindow mimics a restart, so any value seen afterwards must have come
 * back from a file. DataFolderWatch reads Linux inotify events on the data folder to record which
 * data files came into place, and in what order.
 */
#include "app/App.h"
#include "core/Globals.h"
#include "core/LogsFile.h"
#include "mainwindow/Window1.h"
#include "platform/Folders.h"

#include "support/DataFiles.h"
#include "support/Printers.h"
#include "support/WidgetTests.h"

#include <QFile>
#include <QHeaderView>

#include <sys/inotify.h>
#include <unistd.h>

#include <gtest/gtest.h>

using testsupport::dataFileBytesNamed;
using testsupport::writeDataFile;

namespace {
// Closes the main window (it saves its files), forgets the settings of the
// run and builds the next main window, as the next start of the program does.
Window1& reopenMainWindow()
{
    testsupport::closeWindow(Window1::instance());
    // Resetting Globals before the new window is built means any value that survives must have
    // been read from the files.
    Globals::resetToDefaults();
    return Window1::instance();
}

const QString paragraph = QString(QChar(QChar::ParagraphSeparator));
} // namespace

TEST(MainWindowLogs, MultiLineTextsStayOnOneLineAndComeBack)
{
    // The texts cover a CRLF, a lone CR, a paragraph separator and a trailing newline.
    Globals::gExercise = QStringLiteral("walked\r\nswam");
    Globals::gFood = QStringLiteral("soup\rbread") + paragraph + QStringLiteral("tea");
    Globals::gJournal = QStringLiteral("Monday\nfelt fine\n");
    Globals::gMedication = QStringLiteral("insulin");
    Window1::instance().saveLogs();

    // Each newline becomes "$%$". A CR and the paragraph separator each become an escape sequence
    // followed by "r" or "p". The four texts are joined by "@#@" on one line ending in a newline.
    EXPECT_EQ(dataFileBytesNamed(QStringLiteral("BKYLogData")),
              QByteArray("walked\xef\xb7\x90r$%$swam@#@soup\xef\xb7\x90rbread\xef\xb7\x90ptea@#@"
                         "Monday$%$felt fine$%$@#@insulin\n"));

    Window1& window = reopenMainWindow();
    EXPECT_EQ(Globals::gExercise, QStringLiteral("walked\r\nswam"));
    EXPECT_EQ(Globals::gFood, QStringLiteral("soup\rbread") + paragraph + QStringLiteral("tea"));
    EXPECT_EQ(Globals::gJournal, QStringLiteral("Monday\nfelt fine\n"));
    EXPECT_EQ(Globals::gMedication, QStringLiteral("insulin"));
    EXPECT_EQ(window.JournalFld().toPlainText(), QStringLiteral("Monday\nfelt fine\n"));
}

TEST(MainWindowLogs, SeparatorsInsideTextsDoNotShiftLaterFields)
{
    // The texts hold the separator itself, a partial separator at the end, separators around a
    // newline, and a trailing @ followed by a noncharacter.
    const LogsFile::LogTexts texts{QStringLiteral("ran @#@ 5 km"), QStringLiteral("ends with @#"),
                                   QStringLiteral("@#@\n@#@"),
                                   QStringLiteral("last@") + QChar(0xFDD0)};
    // toGlobals puts the texts into Globals; the reopen saves and reloads them, and fromGlobals
    // must return them unchanged.
    LogsFile::toGlobals(texts);
    reopenMainWindow();
    EXPECT_EQ(LogsFile::fromGlobals(), texts);
}

// The file's forms are core's (tests/core/LogsFileTest.cpp); the window puts
// what it reads into Globals and the journal into its field.
TEST(MainWindowLogs, GetLogsFillsGlobalsAndTheJournal)
{
    Globals::gJournal = QStringLiteral("stale");
    // The first line carries "$%$" inside two fields; the second line is never read.
    writeDataFile(QStringLiteral("BKYLogData"), "a$%$b@#@food@#@jour$%$nal@#@med\nignored@#@line\n");
    Window1::instance().getLogs();
    EXPECT_EQ(LogsFile::fromGlobals(), (LogsFile::LogTexts{QStringLiteral("a\nb"), QStringLiteral("food"),
                                                           QStringLiteral("jour\nnal"), QStringLiteral("med")}));
    EXPECT_EQ(Window1::instance().JournalFld().toPlainText(), QStringLiteral("jour\nnal"));
}

TEST(MainWindowLogs, MissingFileLeavesTextsAlone)
{
    Globals::gFood = QStringLiteral("kept");
    Window1& window = Window1::instance();
    window.JournalFld().setPlainText(QStringLiteral("typed"));
    // Without a BKYLogData file, getLogs leaves both Globals and the journal field as they were.
    window.getLogs();
    EXPECT_EQ(Globals::gFood, QStringLiteral("kept"));
    EXPECT_EQ(window.JournalFld().toPlainText(), QStringLiteral("typed"));
}

// Where the window opens from its geometry file: WindowPlaceTest.cpp, on a
// screen of a known size.

TEST(Headings, MainWindowTakesTheThirteenLinesOfTheFile)
{
    writeDataFile(QStringLiteral("QBKHeadings"),
                  "Desayuno\r\nAlmuerzo\r\nCena\r\nPeso\r\nB1\r\nA1\r\nB2\r\nA2\r\nB3\r\nA3\r\nNight\r\nMean\r\nKg\r\nExtra\r\n");
    Window1& window = Window1::instance();
    window.getHeadings();
    EXPECT_EQ(window.StaticText13().text(), QStringLiteral("Desayuno"));
    EXPECT_EQ(window.StaticText14().text(), QStringLiteral("Almuerzo"));
    EXPECT_EQ(window.StaticText15().text(), QStringLiteral("Cena"));
    EXPECT_EQ(window.StaticText20().text(), QStringLiteral("Peso"));
    const QStringList columns{QStringLiteral("Date"), QStringLiteral("B1"), QStringLiteral("A1"), QStringLiteral("B2"),
                              QStringLiteral("A2"), QStringLiteral("B3"), QStringLiteral("A3"), QStringLiteral("Night"),
                              QStringLiteral("Mean"), QStringLiteral("Kg"), QString()};
    for (int column = 0; column < columns.size(); ++column)
        EXPECT_EQ(window.ListBox1().heading(column), columns[column]) << column;
}

TEST(Headings, ShortFileChangesOnlyTheHeadingsItHolds)
{
    // Three lines, the second of them empty. No getHeadings call is made here, so building the
    // window reads the file itself; the empty line clears its label, and headings past the file
    // keep their defaults.
    writeDataFile(QStringLiteral("QBKHeadings"), "Early\n\nLate");
    Window1& window = Window1::instance();
    EXPECT_EQ(window.StaticText13().text(), QStringLiteral("Early"));
    EXPECT_EQ(window.StaticText14().text(), QString());
    EXPECT_EQ(window.StaticText15().text(), QStringLiteral("Late"));
    EXPECT_EQ(window.StaticText20().text(), QStringLiteral("Weight"));
    EXPECT_EQ(window.ListBox1().heading(1), QStringLiteral("Before"));
    EXPECT_EQ(window.ListBox1().heading(9), QStringLiteral("Weight"));
}

namespace {
// The data files as the kernel sees them come into place, in order: a save
// ends when its file takes its name, whether it is created under it or
// renamed to it.
class DataFolderWatch {
public:
    DataFolderWatch()
    {
        platform::Folders::ensureDataFolder();
        // Non-blocking, so order() stops once the queued events run out instead of waiting. Only
        // events after construction are seen.
        descriptor_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        // A save ends either by creating a file under its name or by renaming one to it, so
        // creation, moves in and closes after writing are all watched.
        inotify_add_watch(descriptor_, QFile::encodeName(platform::Folders::dataFolder()).constData(),
                          IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~DataFolderWatch() { ::close(descriptor_); }

    // Each of these names once, in the order it first came into place.
    QStringList order(const QStringList& names)
    {
        QStringList seen;
        // Aligned for inotify_event, since the records are read in place from the buffer.
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            const ssize_t length = ::read(descriptor_, buffer, sizeof buffer);
            // With IN_NONBLOCK, read fails once the queue is empty, which ends the loop.
            if (length <= 0)
                break;
            for (char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // A record with len 0 concerns the folder itself and carries no name.
                const QString name = event->len ? QFile::decodeName(event->name) : QString();
                if (names.contains(name) && !seen.contains(name))
                    seen << name;
                // Each record is its header plus len bytes of name with padding.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return seen;
    }

private:
    int descriptor_ = -1;
};
} // namespace

TEST(MainWindowLogs, ClosingWritesTheDayTableThenTheLogsThenTheFrame)
{
    Window1& window = Window1::instance();
    // A row is added so the day table has something to write; the watch starts afterwards, so only
    // the close's writes are seen.
    window.ListBox1().addRowCells({QStringLiteral("1/1/26"), QStringLiteral("6")});
    DataFolderWatch watch;
    testsupport::closeWindow(window);
    EXPECT_EQ(watch.order({QStringLiteral("QBKData"), QStringLiteral("BKYLogData"), QStringLiteral("BKYWindowData")}),
              (QStringList{QStringLiteral("QBKData"), QStringLiteral("BKYLogData"), QStringLiteral("BKYWindowData")}));
}

TEST(MainWindowLogs, QuittingTheProgramSavesTheJournalAndFrame)
{
    Window1& window = Window1::instance();
    window.Timer1_Action();
    window.JournalFld().setPlainText(QStringLiteral("written\nbefore quitting"));
    App::instance().quit();
    // Quitting writes the journal field into the third field, with its newline as "$%$", after two
    // empty fields.
    EXPECT_EQ(dataFileBytesNamed(QStringLiteral("BKYLogData")), QByteArray("@#@@#@written$%$before quitting@#@\n"));
    EXPECT_FALSE(dataFileBytesNamed(QStringLiteral("BKYWindowData")).isEmpty());
}
