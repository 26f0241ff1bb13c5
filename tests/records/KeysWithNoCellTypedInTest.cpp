// One keyboard model for every list whose cells are typed into: with no
// cell being typed in, the keys that move the editor move the current cell,
// a character lands in the current cell or nowhere, and no key but Up and
// Down changes the selected row. Checked on the real windows, in the window
// and in the file it writes.
#include "app/App.h"
#include "core/DayDetailsFile.h"
#include "mainwindow/AutoButton.h"
#include "records/InfoWindow.h"
#include "records/detailsWindow.h"

#include "records/DrawerTesting.h"
#include "records/KeyTyping.h"
#include "support/DataFiles.h"
#include "support/DayTableFixture.h"
#include "support/WidgetTests.h"

#include <QApplication>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using testsupport::fileLine;

namespace {

enum class Place { DayTable, Drawer, Schedule, Roles };

// A cell the keys leave with another text than it had.
struct Changed {
    int row;
    int column;
    const char* text;
};

// Where the keys start: a click on a cell, or the place's "+" button, which
// adds a row and opens the editor of its first cell.
constexpr int kAdd = -1;

struct Keying {
    const char* name;
    Place place;
    int row;
    int column;
    const char* keys;
    // Every other cell keeps its text.
    std::vector<Changed> changed;
    int selected;
    // The control that has the keyboard focus afterwards ("editor" while a
    // cell's editor has it).
    const char* focus;
};

void PrintTo(const Keying& keying, std::ostream* out)
{
    *out << keying.name;
}

using Table = std::vector<QStringList>;

// The texts of these columns, row by row, of a list or of a file's lines.
Table listTable(const platform::ListBox& list, const std::vector<int>& columns)
{
    Table table;
    for (int row = 0; row < list.rowCount(); ++row) {
        QStringList texts;
        for (const int column : columns)
            texts << list.cell(row, column);
        table.push_back(texts);
    }
    return table;
}

Table fileTable(const QByteArray& bytes, const QString& separator, const std::vector<int>& columns,
                const QString& end = {})
{
    Table table;
    for (const QString& line : QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts)) {
        if (!end.isNull() && line == end)
            break;
        const QStringList fields = line.split(separator);
        QStringList texts;
        for (const int column : columns)
            texts << fields.value(column);
        table.push_back(texts);
    }
    return table;
}

// The place's list as the person finds it, the columns compared, and how its
// window writes its file and what the file then holds.
struct Scene {
    platform::ListBox* list = nullptr;
    std::vector<int> columns;
    std::function<void()> add;
    std::function<void()> write;
    std::function<Table()> written;
};

const QDate kFirstDay(2026, 1, 1);

Scene open(Place place)
{
    switch (place) {
    case Place::DayTable: {
        App::instance();
        // A later day's first reading begins with the 5 typed in the next
        // day, and another day's Average with the 8 typed on an Average: a
        // search for the row a character begins would find them.
        testsupport::writeDayTableFile({fileLine("1/1/26", {"5.2", "11"}), fileLine("1/2/26", {"6.1", "4.4"}),
                                        fileLine("1/3/26", {"5.9", "8.3"})});
        Window1& window = testsupport::openMainWindow();
        window.activateWindow();
        const std::vector<int> columns{0, 1, 2, 3, 4, 5, 6, 7, 9};
        return {&window.ListBox1(), columns, {}, [] { App::instance().Event_Deactivate(); },
                [columns] { return fileTable(testsupport::dayTableBytes(), QStringLiteral("@#@"), columns); }};
    }
    case Place::Drawer: {
        testsupport::writeDayTableFile({fileLine("1/1/26", {"5.2"})});
        Window1& window = testsupport::openMainWindow();
        testsupport::clickRow(window, 0);
        testsupport::clickToolbar(window, QStringLiteral("DailyBtn"));
        detailsWindow& drawer = detailsWindow::instance();
        drawer.activateWindow();
        return {&drawer.ListBox1(), {0, 1, 2}, [&drawer] { testsupport::clickButton(drawer.Canvas1()); },
                [&window] { testsupport::clickToolbar(window, QStringLiteral("DailyBtn")); },
                [] {
                    return fileTable(testsupport::dataFileBytes(DayDetailsFile::filePath(kFirstDay)),
                                     QStringLiteral("@@@"), {0, 1, 2}, QStringLiteral("endofmeds"));
                }};
    }
    case Place::Schedule:
    case Place::Roles: {
        const bool schedule = place == Place::Schedule;
        InfoWindow& window = testsupport::openTeamMeds(schedule ? 1 : 0);
        // A contact's Role and Name; a medication's three cells.
        const std::vector<int> columns = schedule ? std::vector<int>{0, 1, 2} : std::vector<int>{0, 1};
        const QString file = schedule ? QStringLiteral("BKYMedications") : QStringLiteral("BKYContacts");
        return {schedule ? &window.ListBox2() : &window.ListBox1(), columns,
                [&window] { testsupport::clickButton(window.AutoButton3()); },
                [&window] { testsupport::closeWindow(window); },
                [file, columns] {
                    return fileTable(testsupport::dataFileBytesNamed(file), QStringLiteral("@#@"), columns);
                }};
    }
    }
    return {};
}

class KeysWithNoCellTypedIn : public ::testing::TestWithParam<Keying> {};

} // namespace

TEST_P(KeysWithNoCellTypedIn, LandWhereThePersonLooks)
{
    const Keying& c = GetParam();
    const Scene scene = open(c.place);
    ASSERT_NE(scene.list, nullptr);
    Table expected = listTable(*scene.list, scene.columns);
    if (c.row == kAdd)
        scene.add();
    else
        testsupport::clickCell(*scene.list, c.row, c.column);
    testsupport::pressKeys(QString::fromUtf8(c.keys));
    for (const Changed& cell : c.changed) {
        expected.resize(std::max(expected.size(), size_t(cell.row + 1)), QStringList(int(scene.columns.size())));
        const auto column = std::find(scene.columns.begin(), scene.columns.end(), cell.column);
        expected[size_t(cell.row)][int(column - scene.columns.begin())] = QString::fromUtf8(cell.text);
    }
    EXPECT_EQ(listTable(*scene.list, scene.columns), expected);
    EXPECT_EQ(scene.list->selectedRows(), std::vector<int>{c.selected});
    EXPECT_EQ(testsupport::focusName(*scene.list), QString::fromUtf8(c.focus));
    scene.write();
    EXPECT_EQ(scene.written(), expected);
}

// Days 1/1/26 (5.2, 11; Average 8.1), 1/2/26 (6.1, 4.4) and 1/3/26 (5.9,
// 8.3); a day's details with no medication; the default contacts; one
// medication, "Insulin", "10 u", "8am". Day-table columns: 0 the date, 1-7
// the readings, 8 the Average, 9 the weight. Each character typed where it
// must change nothing begins another row's text in that column.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeysWithNoCellTypedIn,
    ::testing::Values(
        Keying{"DownAfterReturnTypesIntoTheNextDay", Place::DayTable, 0, 1, "4<Return><Down>5<Return>",
               {{0, 1, "4"}, {1, 1, "5"}}, 1, "ListBox1"},
        Keying{"UpAfterEscapeTypesIntoTheDayAbove", Place::DayTable, 1, 1, "4<Esc><Up>5<Return>", {{0, 1, "5"}}, 0,
               "ListBox1"},
        Keying{"RightAfterReturnTypesIntoTheNextReading", Place::DayTable, 0, 1, "<Return><Right>7", {{0, 2, "7"}},
               0, "editor"},
        Keying{"TabAfterReturnTypesIntoTheNextReading", Place::DayTable, 1, 1, "4<Return><Tab>5<Return>",
               {{1, 1, "4"}, {1, 2, "5"}}, 1, "ListBox1"},
        Keying{"TabAfterReturnStaysOnBeforeBed", Place::DayTable, 1, 7, "<Return><Tab>9", {{1, 7, "9"}}, 1,
               "editor"},
        Keying{"LeftToTheDateTypesNothing", Place::DayTable, 0, 1, "<Return><Left>1", {}, 0, "ListBox1"},
        Keying{"TypedOnTheAverageChangesNothing", Place::DayTable, 1, 8, "8", {}, 1, "ListBox1"},
        Keying{"RightFromBeforeBedToTheAverageTypesNothing", Place::DayTable, 2, 7, "<Return><Right>8", {}, 2,
               "ListBox1"},
        // Keys that bring no printable character, or come with Alt, type nothing.
        Keying{"BackspaceAfterReturnChangesNothing", Place::DayTable, 1, 1, "<Return><Backspace>", {}, 1, "ListBox1"},
        Keying{"AltDigitAfterReturnChangesNothing", Place::DayTable, 1, 1, "<Return><Alt5>", {}, 1, "ListBox1"},
        Keying{"RolesBackspaceAfterReturnChangesNothing", Place::Roles, 0, 0, "<Return><Backspace>", {}, 0,
               "ListBox1"},
        Keying{"DrawerTabAfterReturnTypesTheDose", Place::Drawer, kAdd, 0, "Insulin<Return><Tab>10u<Return>",
               {{0, 0, "Insulin"}, {0, 1, "10u"}}, 0, "ListBox1"},
        Keying{"ScheduleTabAfterReturnTypesTheDose", Place::Schedule, kAdd, 0,
               "Metformin<Return><Tab>500 mg<Return>", {{1, 0, "Metformin"}, {1, 1, "500 mg"}}, 1, "ListBox2"},
        Keying{"RolesTabAfterReturnLeavesForTheName", Place::Roles, 0, 0, "<SelectAll>Coach<Return><Tab>Zed",
               {{0, 0, "Coach"}, {0, 1, "Zed"}}, 0, "EditField2"},
        Keying{"RolesShiftTabAfterReturnLeavesForTheControlBefore", Place::Roles, 0, 0,
               "<SelectAll>Coach<Return><ShiftTab>", {{0, 0, "Coach"}}, 0, "TabPanel1"},
        Keying{"RolesDownAfterReturnTypesIntoTheNextRole", Place::Roles, 0, 0, "<Return><Down>Coach",
               {{1, 0, "Coach"}}, 1, "editor"}),
    [](const ::testing::TestParamInfo<Keying>& info) { return std::string(info.param.name); });

// Return with no cell being typed in is the window's: in Team/Meds it
// presses OK, which saves what was typed and closes the window.
TEST(KeysWithNoCellTypedInTeamMeds, ReturnPressesOk)
{
    InfoWindow& window = testsupport::openTeamMeds(0);
    testsupport::clickCell(window.ListBox1(), 0, 0);
    testsupport::pressKeys(QStringLiteral("<SelectAll>Coach<Return><Return>"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(InfoWindow::hasInstance());
    EXPECT_TRUE(testsupport::dataFileBytesNamed(QStringLiteral("BKYContacts")).startsWith("Coach@#@"));
}

// The current cell of a row that Ctrl-click took out of the selection takes
// no key: a character would overwrite a day the person no longer has
// selected and select it again.
TEST(KeysWithNoCellTypedInDayTable, ACharacterOnARowCtrlClickDeselectedChangesNothing)
{
    const Scene scene = open(Place::DayTable);
    const Table before = listTable(*scene.list, scene.columns);
    testsupport::clickCell(*scene.list, 0, 8);
    testsupport::clickCell(*scene.list, 1, 1, Qt::ControlModifier);
    testsupport::clickCell(*scene.list, 1, 1, Qt::ControlModifier);
    ASSERT_EQ(scene.list->selectedRows(), std::vector<int>{0});
    testsupport::pressKeys(QStringLiteral("5"));
    EXPECT_EQ(scene.list->activeCell(), nullptr);
    EXPECT_EQ(listTable(*scene.list, scene.columns), before);
    EXPECT_EQ(scene.list->selectedRows(), std::vector<int>{0});
}

// A character typed on the current cell while its row is scrolled out of
// sight brings the row back into the list, and the editor opens there,
// where the person sees what is typed.
TEST(KeysWithNoCellTypedInDayTable, ACharacterOnARowScrolledAwayTypesInSight)
{
    App::instance();
    QStringList days;
    for (int day = 1; day <= 60; ++day)
        days << fileLine(QStringLiteral("1/%1/26").arg(day), {"5.2"});
    testsupport::writeDayTableFile(days);
    Window1& window = testsupport::openMainWindow();
    window.activateWindow();
    platform::ListBox& list = window.ListBox1();
    testsupport::clickCell(list, 0, 1);
    testsupport::pressKeys(QStringLiteral("<Return>"));
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
    QApplication::processEvents();
    ASSERT_FALSE(list.viewport()->rect().intersects(list.visualRect(list.model()->index(0, 1))));
    testsupport::pressKeys(QStringLiteral("7"));
    ASSERT_NE(list.activeCell(), nullptr);
    QApplication::processEvents();
    const QRect editor(list.activeCell()->mapTo(list.viewport(), QPoint(0, 0)), list.activeCell()->size());
    EXPECT_TRUE(list.viewport()->rect().contains(editor)) << editor.y();
    testsupport::pressKeys(QStringLiteral("<Return>"));
    EXPECT_EQ(list.cell(0, 1), QStringLiteral("7"));
    EXPECT_EQ(list.selectedRows(), std::vector<int>{0});
}
