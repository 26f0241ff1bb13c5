// What a person's keys leave in the lists of the real windows once a cell's
// editing ends: in the window, and in the file the window writes.
#include "app/App.h"
#include "records/InfoWindow.h"
#include "records/fileWindow.h"

#include "records/DrawerTesting.h"
#include "records/KeyTyping.h"
#include "support/DataFiles.h"
#include "support/DayTableFixture.h"
#include "support/WidgetTests.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <functional>

using testsupport::clickCell;
using testsupport::fileLine;
using testsupport::focusName;
using testsupport::pressKeys;

namespace {

enum class Place { DayTable, Links, Contacts, Schedule };

struct Typing {
    const char* name;
    Place place;
    // The column whose cell is clicked in the first row (Ctrl-clicked in the links).
    int column;
    // Typed where the keyboard focus is (testsupport::pressKeys).
    const char* keys;
    // What the row holds afterwards, in the window and in its file: the day
    // table's clicked reading and the day's Average; a link's name; a
    // contact's Role and Name; the clicked cell of a medication.
    QStringList left;
    // The control that has the keyboard focus afterwards ("editor" while a
    // cell's editor has it).
    const char* focus;
};

QStringList fields(const QByteArray& line, const QString& separator, std::initializer_list<int> wanted)
{
    const QStringList all = QString::fromUtf8(line).split(separator);
    QStringList texts;
    for (const int field : wanted)
        texts << all.value(field);
    return texts;
}

QByteArray firstLine(const QByteArray& bytes)
{
    return bytes.left(bytes.indexOf('\n'));
}

void PrintTo(const Typing& typing, std::ostream* out)
{
    *out << typing.name;
}

class KeysAfterEditing : public ::testing::TestWithParam<Typing> {};

// A place's list, opened as the person finds it, and the row's texts as the
// window holds them and, once it has written them, as its file does.
struct Scene {
    platform::ListBox* list = nullptr;
    Qt::KeyboardModifiers clickModifiers;
    std::function<QStringList()> held;
    std::function<void()> write;
    std::function<QStringList()> written;
};

Scene open(const Typing& c)
{
    const int column = c.column;
    switch (c.place) {
    case Place::DayTable: {
        App::instance();
        testsupport::writeDayTableFile({fileLine("1/1/26", {"5.2"})});
        Window1& window = testsupport::openMainWindow();
        window.activateWindow();
        platform::ListBox* list = &window.ListBox1();
        return {list, {}, [list, column] { return QStringList{list->cell(0, column), list->cell(0, 8)}; },
                [] { App::instance().Event_Deactivate(); },
                [column] {
                    return fields(firstLine(testsupport::dayTableBytes()), QStringLiteral("@#@"), {column, 8});
                }};
    }
    case Place::Links: {
        testsupport::writeDataFile(QStringLiteral("BKYFileData"), "Ex@@@www.ex.example\n");
        Window1& window = testsupport::openMainWindow();
        testsupport::clickToolbar(window, QStringLiteral("ResourcesBtn"));
        fileWindow& drawer = fileWindow::instance();
        drawer.activateWindow();
        platform::ListBox* list = &drawer.ListBox1();
        return {list, Qt::ControlModifier, [list] { return QStringList{list->cell(0, 0)}; },
                [&window] {
                    testsupport::clickToolbar(window, QStringLiteral("ResourcesBtn"));
                    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                },
                [] {
                    return fields(firstLine(testsupport::dataFileBytesNamed(QStringLiteral("BKYFileData"))),
                                  QStringLiteral("@@@"), {0});
                }};
    }
    case Place::Contacts:
    case Place::Schedule: {
        const bool schedule = c.place == Place::Schedule;
        InfoWindow& window = testsupport::openTeamMeds(schedule ? 1 : 0);
        platform::ListBox* list = schedule ? &window.ListBox2() : &window.ListBox1();
        const QString file = schedule ? QStringLiteral("BKYMedications") : QStringLiteral("BKYContacts");
        return {list, {},
                [list, schedule, column] {
                    return schedule ? QStringList{list->cell(0, column)}
                                    : QStringList{list->cell(0, 0), list->cell(0, 1)};
                },
                [&window] { testsupport::closeWindow(window); },
                [file, schedule, column] {
                    const QByteArray line = firstLine(testsupport::dataFileBytesNamed(file));
                    return schedule ? fields(line, QStringLiteral("@#@"), {column})
                                    : fields(line, QStringLiteral("@#@"), {0, 1});
                }};
    }
    }
    return {};
}

} // namespace

TEST_P(KeysAfterEditing, LeaveTheTextsThePersonMeant)
{
    const Typing& c = GetParam();
    const Scene scene = open(c);
    ASSERT_NE(scene.list, nullptr);
    clickCell(*scene.list, 0, c.column, scene.clickModifiers);
    ASSERT_NE(scene.list->activeCell(), nullptr);
    pressKeys(QString::fromUtf8(c.keys));
    EXPECT_EQ(scene.held(), c.left);
    EXPECT_EQ(focusName(*scene.list), QString::fromUtf8(c.focus));
    scene.write();
    EXPECT_EQ(scene.written(), c.left);
}

// A day of one reading, 5.2; a link named "Ex"; the default contacts, the
// first "Primary Care Provider (Doctor)" with no name; one medication,
// "Insulin", "10 u", "8am".
INSTANTIATE_TEST_SUITE_P(
    Keys, KeysAfterEditing,
    ::testing::Values(
        Typing{"EscapeThenTypingReplacesTheReading", Place::DayTable, 1, "4<Esc>3<Return>", {"3", "3.0"}, "ListBox1"},
        Typing{"ReturnThenTypingReplacesTheReading", Place::DayTable, 2, "3<Return>4", {"4", "4.6"}, "editor"},
        Typing{"EscapeAfterTypingOnTakesBackTheFirstText", Place::DayTable, 1, "4<Esc>3<Esc>", {"5.2", "5.2"},
               "ListBox1"},
        Typing{"ReturnAfterTypingOnKeepsIt", Place::DayTable, 1, "<Return>6<Return>", {"6", "6.0"}, "ListBox1"},
        Typing{"TabStaysOnBeforeBed", Place::DayTable, 7, "9<Tab>8", {"8", "6.6"}, "editor"},
        Typing{"ShiftTabStaysOnTheFirstReading", Place::DayTable, 1, "<ShiftTab>7", {"7", "7.0"}, "editor"},
        Typing{"TypingAfterARenameChangesNoName", Place::Links, 0, "<SelectAll>Ex2<Return>q", {"Ex2"}, "ListBox1"},
        Typing{"TypingAfterATakenBackRenameChangesNoName", Place::Links, 0, "2<Esc>q", {"Ex"}, "ListBox1"},
        Typing{"TabLeavesTheRoleForTheName", Place::Contacts, 0, "<SelectAll>Coach<Tab>Zed", {"Coach", "Zed"},
               "EditField2"},
        Typing{"ShiftTabLeavesTheRoleForTheControlBefore", Place::Contacts, 0, "<SelectAll>Coach<ShiftTab>",
               {"Coach", ""}, "TabPanel1"},
        Typing{"ReturnThenTypingReplacesTheRole", Place::Contacts, 0, "<SelectAll>Coach<Return>Nurse", {"Nurse", ""},
               "editor"},
        Typing{"TabStaysOnTheSchedule", Place::Schedule, 2, "<SelectAll>9pm<Tab>10pm", {"10pm"}, "editor"},
        Typing{"ReturnThenTypingReplacesTheDosage", Place::Schedule, 1, "<Return>2 u", {"2 u"}, "editor"}),
    [](const ::testing::TestParamInfo<Typing>& info) { return std::string(info.param.name); });
