/*
 * Tests the day table file end to end through the main window. Lines written with
 * writeDayTableFile load into ListBox1, get edited, sorted or imported there, and are saved by
 * saveData or by App's deactivation and close events. A fresh window then reads them back. The
 * expected bytes show fields split by "@#@" and rows by newlines. The helpers compare the file's
 * inode before and after an event, because a save puts a new file in place, so an unchanged inode
 * means nothing was written. Several tests expect to start with no day table file and no main
 * window.
 */
#include "app/App.h"
#include "core/DayTableColumns.h"
#include "core/SortKeys.h"
#include "exchange/importWindow.h"
#include "mainwindow/DateWindow.h"
#include "platform/DataFiles.h"
#include "platform/Dates.h"

#include "support/DayTableFixture.h"
#include "support/ScriptedInteraction.h"
#include "support/WidgetTests.h"
#include "support/Printers.h"

#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <sys/stat.h>
#include <thread>

using testsupport::column;

namespace {
// Every save puts a new file in the old one's place; 0 when there is none.
ino_t dayTableInode()
{
    // Zero-initialised, so a failed stat leaves nothing meaningful behind; the function then
    // reports 0 rather than a stale inode.
    struct stat status {};
    // encodeName gives the local 8-bit form of the path that stat needs; a missing file yields 0,
    // so the first save after "no file" also counts as a change.
    return ::stat(QFile::encodeName(testsupport::dayTableFile()).constData(), &status) == 0 ? status.st_ino : 0;
}

// The cells a person enters, row by row: the date, the readings and the weight.
std::vector<QStringList> enteredCells(const platform::ListBox& list)
{
    std::vector<QStringList> rows;
    for (int row = 0; row < list.rowCount(); ++row) {
        QStringList cells;
        // Walks the date column through the weight column. kAverage lies inside that range and is
        // skipped, so the lists hold only what a person enters and not what the window computes.
        for (int column = DayTableColumns::kDate; column <= DayTableColumns::kWeight; ++column)
            if (column != DayTableColumns::kAverage)
                cells << list.cell(row, column);
        rows.push_back(cells);
    }
    return rows;
}

// True only when Event_Deactivate put a new file in place. Both a skipped save and a failed save
// leave the inode as it was and read as false.
bool deactivationWrites()
{
    const ino_t before = dayTableInode();
    App::instance().Event_Deactivate();
    return dayTableInode() != before;
}
} // namespace

TEST(DayTableFile, SaveWritesTheRowsInTheirOrderAndLoadReadsThemBack)
{
    // The five lines are: a full row with a key field; an empty line; a line of nothing but
    // separators; a short row with only three fields; and an undated row with more fields than the
    // table has. The empty line is dropped and the all-separator line becomes a blank row, which
    // gives the four rows asserted below.
    const QStringList lines{
        "12/1/26@#@5@#@@#@@#@@#@@#@@#@7@#@6.0@#@@#@003913142400",
        "",
        "@#@@#@@#@@#@@#@@#@@#@@#@@#@@#@",
        "11/30/26@#@120@#@130",
        "someday@#@x@#@@#@@#@@#@@#@@#@@#@@#@@#@KEEP@#@extra@#@fields",
    };
    testsupport::writeDayTableFile(lines);
    Window1& window = testsupport::openMainWindow();
    platform::ListBox& list = window.ListBox1();
    ASSERT_EQ(list.rowCount(), 4);
    EXPECT_EQ(column(list, 0), (QStringList{"12/1/26", "", "11/30/26", "someday"}));
    // Column 8 gets "125.0" for readings 120 and 130 even though the file holds nothing there, so
    // it is computed on load.
    EXPECT_EQ(column(list, 8), (QStringList{"6.0", "", "125.0", ""}));
    const QString november30 = SortKeys::dateKey(QDate(2026, 11, 30));
    const QString december1 = SortKeys::dateKey(QDate(2026, 12, 1));
    // Dated rows get their key from SortKeys::dateKey, so the number stored in the file is not
    // kept. The undated row keeps "KEEP", as the next lines check.
    EXPECT_EQ(list.cell(0, 10), december1);
    EXPECT_EQ(list.cell(2, 10), november30);
    EXPECT_EQ(list.cell(3, 10), QStringLiteral("KEEP"));
    // Sorting on the date column gives the saved order below: the blank row first, the two dates
    // in calendar order, and the undated row last.
    window.ListBox1_HeaderPressed(0);
    // Puts the field separator and a carriage return inside one cell, to test that the save
    // escapes them.
    list.setCell(1, 2, QStringLiteral("a@#@b\rc"));
    window.saveData();
    // Inside the cell, the separator is broken by an inserted escape sequence, and the carriage
    // return becomes that sequence followed by "r", so the line still splits into eleven fields.
    // The fields after the key on the undated row are not written.
    const QByteArray expected = "@#@@#@@#@@#@@#@@#@@#@@#@@#@@#@\n"
                                "11/30/26@#@120@#@a@\xef\xb7\x90#@b\xef\xb7\x90rc@#@@#@@#@@#@@#@@#@125.0@#@@#@" + november30.toUtf8() + "\n"
                                "12/1/26@#@5@#@@#@@#@@#@@#@@#@7@#@6.0@#@@#@" + december1.toUtf8() + "\n"
                                "someday@#@x@#@@#@@#@@#@@#@@#@@#@@#@@#@KEEP\n";
    EXPECT_EQ(testsupport::dayTableBytes().toStdString(), expected.toStdString());

    // Closing the window and running the event loop disposes of it; instance() then builds a new
    // window that loads the file just written.
    window.close();
    QApplication::processEvents();
    Window1& again = Window1::instance();
    // The cell comes back whole, its carriage return included.
    EXPECT_EQ(again.ListBox1().cell(1, 2), QStringLiteral("a@#@b\rc"));
    // The next field is still empty, so the escaped text did not spill into a neighbour on
    // reading.
    EXPECT_EQ(again.ListBox1().cell(1, 3), QString());
}

// The rows made ready on the reading thread at start, with their Averages
// and keys, are the table a load in the window makes: every cell, the kept
// numbers, the averages row, and a table that needs no save.
TEST(DayTableFile, RowsMadeReadyAtStartAreTheTableALoadMakes)
{
    // The lines cover a stale average and key, a short row, an undated row with a negative
    // reading, a leap day with every reading, and a blank row.
    testsupport::writeDayTableFile({
        "12/1/26@#@5@#@@#@@#@@#@@#@@#@7@#@9.9@#@70.5@#@stale",
        "11/30/26@#@120@#@130@#@@#@@#@@#@@#@@#@@#@@#@",
        "someday@#@x@#@-2@#@@#@@#@@#@@#@@#@4.0@#@@#@KEEP",
        "2/29/24@#@5.5@#@5.5@#@5.5@#@5.5@#@5.5@#@5.5@#@5.5@#@@#@81",
        "@#@@#@@#@@#@@#@@#@@#@@#@@#@@#@",
    });
    // Flattens every cell's text together with its cellNumber, then the five summary labels. Any
    // difference in parsed numbers, computed averages or summaries therefore makes the two lists
    // differ.
    const auto table = [](Window1& window) {
        const platform::ListBox& list = window.ListBox1();
        QStringList cells;
        for (int row = 0; row < list.rowCount(); ++row)
            for (int column = 0; column < list.columnCount(); ++column)
                cells << list.cell(row, column) + u'|' + QString::number(list.cellNumber(row, column));
        for (QLabel* label : {&window.StaticText1(), &window.StaticText6(), &window.StaticText16(),
                              &window.StaticText22(), &window.StaticText23()})
            cells << label->text();
        return cells;
    };
    const QStringList loaded = table(testsupport::openMainWindow());
    // A plain load must not count as a change, even though it recomputed the stale average and
    // key.
    EXPECT_FALSE(deactivationWrites());
    testsupport::closeWindow(Window1::instance());

    // The callable from readDataAhead runs on its own thread while the window opens. The window
    // built meanwhile must equal the plain load, and again need no save.
    std::thread reading(Window1::readDataAhead());
    const QStringList madeReady = table(testsupport::openMainWindow());
    reading.join();
    EXPECT_EQ(madeReady, loaded);
    EXPECT_FALSE(deactivationWrites());
}

TEST(DayTableFile, EmptyTableWritesAnEmptyFileAndAMissingFileLoadsNothing)
{
    Window1& window = testsupport::openMainWindow();
    EXPECT_EQ(window.ListBox1().rowCount(), 0);
    // With no file there are no rows, and the label shows "000".
    EXPECT_EQ(window.StaticText16().text(), QStringLiteral("000"));
    // Saving an empty table creates an empty file rather than leaving none.
    window.saveData();
    EXPECT_TRUE(QFile::exists(testsupport::dayTableFile()));
    EXPECT_EQ(testsupport::dayTableBytes(), QByteArray());
}

// A day table file that exists but cannot be read is never replaced; rows
// typed meanwhile go to a file of their own beside it.
TEST(DayTableFile, AnUnreadableFileIsNeverReplaced)
{
    platform::Folders::ensureDataFolder();
    // A folder takes the day table's path, with a file inside it, so the path exists but cannot be
    // read as a file or replaced.
    ASSERT_TRUE(QDir().mkpath(testsupport::dayTableFile()));
    QFile(testsupport::dayTableFile() + QStringLiteral("/inside")).open(QIODevice::WriteOnly);
    Window1& window = testsupport::openMainWindow();
    EXPECT_EQ(window.ListBox1().rowCount(), 0);
    // With no rows to keep, the save leaves the folder untouched.
    window.saveData();
    EXPECT_TRUE(QFileInfo(testsupport::dayTableFile()).isDir());
    // BevelButton1 adds a day, so the next save has a row it must put somewhere.
    QTest::mouseClick(&window.BevelButton1(), Qt::LeftButton);
    window.saveData();
    EXPECT_TRUE(QFileInfo(testsupport::dayTableFile()).isDir());
    // The row lands in exactly one file whose name starts "QBKData (kept aside", next to the
    // folder.
    const QStringList kept = QDir(platform::Folders::dataFolder()).entryList({"QBKData (kept aside*"});
    ASSERT_EQ(kept.size(), 1);
    QFile file(platform::Folders::dataFile(kept.front()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The kept-aside file holds today's short date, which is the day just added.
    EXPECT_TRUE(file.readAll().contains(platform::shortDate(QDate::currentDate()).toUtf8()));
}

TEST(DayTableFile, TheApplicationSavesOnDeactivationAndCloseOnlyThroughAnOpenWindow)
{
    // With no main window, neither event creates a window or a file.
    App::instance().Event_Deactivate();
    App::instance().Event_Close();
    EXPECT_FALSE(Window1::hasInstance());
    EXPECT_FALSE(QFile::exists(testsupport::dayTableFile()));
    Window1& window = testsupport::openMainWindow();
    // Each click adds one row. The deactivation then writes one line, and the close writes both
    // lines.
    QTest::mouseClick(&window.BevelButton1(), Qt::LeftButton);
    App::instance().Event_Deactivate();
    EXPECT_EQ(testsupport::dayTableBytes().count('\n'), 1);
    QTest::mouseClick(&window.BevelButton1(), Qt::LeftButton);
    App::instance().Event_Close();
    EXPECT_EQ(testsupport::dayTableBytes().count('\n'), 2);
}

// Losing the focus writes the table only when something the file holds
// changed since the last save: every kind of change counts, and a save that
// failed leaves its change to the next deactivation.
TEST(DayTableFile, ADeactivationWritesTheTableOnlyAfterAChange)
{
    using namespace DayTableColumns;
    // fileLine builds a line from a date and its readings.
    testsupport::writeDayTableFile({testsupport::fileLine("12/1/26", {"5", "6"}),
                                    testsupport::fileLine("12/2/26", {"7"}),
                                    testsupport::fileLine("12/3/26", {"8"})});
    Window1& window = testsupport::openMainWindow();
    platform::ListBox& list = window.ListBox1();
    // Right after loading, two deactivations in a row write nothing.
    EXPECT_FALSE(deactivationWrites());
    EXPECT_FALSE(deactivationWrites());

    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"a typed reading", [&] {
             list.setCell(0, kFirstReading, QStringLiteral("9"));
             window.ListBox1_CellTextChange(0, kFirstReading);
         }},
        {"a day added", [&] { QTest::mouseClick(&window.BevelButton1(), Qt::LeftButton); }},
        {"a day removed", [&] {
             // Exactly row 1 is selected before BevelButton2_Action removes it.
             list.clearSelection();
             list.setSelected(1, true);
             window.BevelButton2_Action();
         }},
        {"a new date", [&] {
             // Row 0 is made current, then the date window gives it a new date and confirms.
             list.setListIndex(0);
             DateWindow::instance().CalendarControl1().setSelectedDate(QDate(2026, 11, 15));
             DateWindow::instance().PushButton1_Action();
         }},
        {"a sort", [&] {
             window.ListBox1_HeaderPressed(kDate);
             window.ListBox1_HeaderPressed(kDate);
         }},
        {"a sort the other way", [&] { window.ListBox1_HeaderPressed(kDate); }},
        {"an import", [&] { importWindow::appendRows(u"12/9/26,4\n", u','); }},
    };
    // Every change must make the next deactivation write new bytes with one line per row. The
    // deactivation after that must write nothing, so a saved change is not written twice.
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        const QByteArray before = testsupport::dayTableBytes();
        c.change();
        EXPECT_TRUE(deactivationWrites());
        EXPECT_NE(testsupport::dayTableBytes(), before);
        EXPECT_EQ(testsupport::dayTableBytes().count('\n'), list.rowCount());
        EXPECT_FALSE(deactivationWrites());
    }

    // Changed through setCell only; the write after the faults are cleared shows that the save
    // still notices it.
    list.setCell(0, kWeight, QStringLiteral("70.5"));
    const QString path = testsupport::dayTableFile();
    // Both the day table path and its kept-aside path fail with a read-only error, so the save can
    // land nowhere and the inode stays the same.
    platform::FileFaults::failSaving(path, EROFS);
    platform::FileFaults::failSaving(platform::DataFiles::keptAsidePath(path), EROFS);
    EXPECT_FALSE(deactivationWrites());
    platform::FileFaults::clear();
    // Once the faults are cleared, the change still pending is written, including the new weight.
    EXPECT_TRUE(deactivationWrites());
    EXPECT_TRUE(testsupport::dayTableBytes().contains("@#@70.5@#@"));
    EXPECT_FALSE(deactivationWrites());
}

// Whatever reaches a cell, typed, pasted into its editor or imported, the
// table saved is one the next start reads back whole: the same days, with
// every character but a NUL, which no text file can hold.
TEST(DayTableFile, EveryCharacterThatReachesACellComesBackAtTheNextStart)
{
    using namespace DayTableColumns;
    testsupport::writeDayTableFile({testsupport::fileLine("12/1/26", {"5"})});
    Window1& window = testsupport::openMainWindow();
    // The window is activated so that clicks and key events reach the cell editors.
    window.activateWindow();
    platform::ListBox& list = window.ListBox1();
    // The text mixes control characters, non-ASCII letters, a surrogate pair, invisible spaces,
    // the separators that the day table and log files use, a noncharacter, and a quote, a
    // backslash and a comma.
    const QString odd = QStringLiteral("\x01\x1b\x7f|\u00e9\u20ac") + QChar(0xD83D) + QChar(0xDE00)
        + QStringLiteral("|\uFEFF\u00a0|@#@|$%$|@@@|###|") + QChar(0xFDD0) + QStringLiteral("|\"\\,");

    // Clicks the centre of the cell in the viewport and returns the editor that opens, or null
    // when none does.
    const auto editorOn = [&list](int row, int column) {
        const QPoint at = list.visualRect(list.model()->index(row, column)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
        return list.activeCell();
    };
    QWidget* editor = editorOn(0, kFirstReading);
    ASSERT_NE(editor, nullptr);
    // Typed "6.1", then "é" sent as a key event with text, then both separators; Return commits
    // the cell.
    QTest::keyClicks(editor, QStringLiteral("6.1"));
    QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_Eacute, QStringLiteral("\u00e9"), {});
    QTest::keyClicks(editor, QStringLiteral("@#@$%$"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The clipboard text holds NULs and a tab. Pasting it into the weight editor must get a NUL
    // into the cell, as the assertion below requires, so the save has one to drop.
    QApplication::clipboard()->setText(QStringLiteral("7") + QChar(0) + QStringLiteral(".2\t") + odd + QChar(0));
    editor = editorOn(0, kWeight);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(list.cell(0, kWeight).contains(QChar(0)));
    // One file in UTF-8, one from an older program, in Latin-1.
    const auto import = [&window](const QByteArray& bytes) {
        const QString imported = QDir(platform::Folders::dataFolder()).filePath(QStringLiteral("odd.txt"));
        QFile file(imported);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        window.FileImportData_Action();
        QTest::mouseClick(&importWindow::instance().RadioButton2(), Qt::LeftButton);
        testsupport::scripted().nextFilesToOpen.push_back(imported);
        importWindow::instance().PushButton1_Action();
    };
    import((QStringLiteral("12/2/26\t") + odd + QStringLiteral("\t\u00e9\r\n\t\t") + odd + QStringLiteral("\n")).toUtf8());
    import("\xe9t\xe9\t8\n");
    ASSERT_EQ(list.rowCount(), 4);

    // The expectation is the cells with every NUL removed, since the file cannot hold one and the
    // reload must match everything else.
    std::vector<QStringList> expected = enteredCells(list);
    for (QStringList& cells : expected)
        for (QString& cell : cells)
            cell.remove(QChar(0));
    EXPECT_EQ(expected[0][kFirstReading], QStringLiteral("6.1\u00e9@#@$%$"));
    EXPECT_EQ(expected[1][kFirstReading], odd);
    EXPECT_EQ(expected[3][kDate], QStringLiteral("\u00e9t\u00e9"));
    EXPECT_EQ(expected[3][kFirstReading], QStringLiteral("8"));
    // The deactivation saves, and the file must carry no NUL byte.
    App::instance().Event_Deactivate();
    EXPECT_FALSE(testsupport::dayTableBytes().contains('\0'));

    testsupport::closeWindow(window);
    Window1& next = testsupport::openMainWindow();
    // The reloaded file must not be flagged unreadable, and every entered cell must match.
    EXPECT_FALSE(platform::DataFiles::isUnreadable(testsupport::dayTableFile()));
    EXPECT_EQ(enteredCells(next.ListBox1()), expected);
}
