// What a person's keys leave in the lists of the real windows once a cell's
// editing ends: in the window, and in the file the window writes.
#include "app/App.h"
#include "records/InfoWindow.h"
#include "records/fileWindow.h"

#include "records/DrawerTesting.h"
#include "support/DataFiles.h"
#include "support/DayTableFixture.h"
#include "support/WidgetTests.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

using testsupport::fileLine;

namespace {

enum class Place { DayTable, Links, Contacts };

struct Typing {
    const char* name;
    Place place;
    // The column whose cell is clicked in the first row (Ctrl-clicked in the links).
    int column;
    // Typed where the keyboard focus is; <Esc>, <Return>, <Tab>, <ShiftTab>
    // and <SelectAll> are keys, every other character is typed as it is.
    const char* keys;
    // What the row holds afterwards, in the window and in its file: the day
    // table's clicked reading and the day's Average; a link's name; a
    // contact's Role and Name.
    QStringList left;
    // The control that has the keyboard focus afterwards ("editor" while a
    // cell's editor has it).
    const char* focus;
};

void pressKeys(const QString& keys)
{
    static const QRegularExpression token(QStringLiteral("<(\\w+)>|."));
    for (auto it = token.globalMatch(keys); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "before " << match.captured(0).toStdString();
        const QString key = match.captured(1);
        if (key.isEmpty())
            QTest::keyClicks(focus, match.captured(0));
        else if (key == u"Esc")
            QTest::keyClick(focus, Qt::Key_Escape);
        else if (key == u"Return")
            QTest::keyClick(focus, Qt::Key_Return);
        else if (key == u"Tab")
            QTest::keyClick(focus, Qt::Key_Tab);
        else if (key == u"ShiftTab")
            QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
        else if (key == u"SelectAll")
            QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        else
            FAIL() << "no key " << key.toStdString();
    }
}

// The focused control by the name the window gives it, or of the nearest
// control that holds it (a tab panel's bar).
QString focusName(const platform::ListBox& list)
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus == list.activeCell())
        return QStringLiteral("editor");
    while (focus && (focus->objectName().isEmpty() || focus->objectName().startsWith(u"qt_")))
        focus = focus->parentWidget();
    return focus ? focus->objectName() : QStringLiteral("nothing");
}

void clickCell(platform::ListBox& list, int row, int column, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, list.visualRect(list.model()->index(row, column)).center());
    QApplication::processEvents();
}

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

class KeysAfterEditing : public ::testing::TestWithParam<Typing> {};

} // namespace

TEST_P(KeysAfterEditing, LeaveTheTextsThePersonMeant)
{
    const Typing& c = GetParam();
    switch (c.place) {
    case Place::DayTable: {
        App::instance();
        testsupport::writeDayTableFile({fileLine("1/1/26", {"5.2"})});
        Window1& window = testsupport::openMainWindow();
        window.activateWindow();
        platform::ListBox& list = window.ListBox1();
        clickCell(list, 0, c.column);
        ASSERT_NE(list.activeCell(), nullptr);
        pressKeys(QString::fromUtf8(c.keys));
        EXPECT_EQ((QStringList{list.cell(0, c.column), list.cell(0, 8)}), c.left);
        EXPECT_EQ(focusName(list), QString::fromUtf8(c.focus));
        App::instance().Event_Deactivate();
        EXPECT_EQ(fields(firstLine(testsupport::dayTableBytes()), QStringLiteral("@#@"), {c.column, 8}), c.left);
        break;
    }
    case Place::Links: {
        testsupport::writeDataFile(QStringLiteral("BKYFileData"), "Ex@@@www.ex.example\n");
        Window1& window = testsupport::openMainWindow();
        testsupport::clickToolbar(window, QStringLiteral("ResourcesBtn"));
        fileWindow& drawer = fileWindow::instance();
        drawer.activateWindow();
        platform::ListBox& list = drawer.ListBox1();
        clickCell(list, 0, c.column, Qt::ControlModifier);
        ASSERT_NE(list.activeCell(), nullptr);
        pressKeys(QString::fromUtf8(c.keys));
        EXPECT_EQ(QStringList{list.cell(0, 0)}, c.left);
        EXPECT_EQ(focusName(list), QString::fromUtf8(c.focus));
        testsupport::clickToolbar(window, QStringLiteral("ResourcesBtn"));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(fields(firstLine(testsupport::dataFileBytesNamed(QStringLiteral("BKYFileData"))),
                         QStringLiteral("@@@"), {0}),
                  c.left);
        break;
    }
    case Place::Contacts: {
        InfoWindow& window = InfoWindow::instance();
        window.show();
        window.activateWindow();
        QApplication::processEvents();
        platform::ListBox& list = window.ListBox1();
        clickCell(list, 0, c.column);
        ASSERT_NE(list.activeCell(), nullptr);
        pressKeys(QString::fromUtf8(c.keys));
        EXPECT_EQ((QStringList{list.cell(0, 0), list.cell(0, 1)}), c.left);
        EXPECT_EQ(focusName(list), QString::fromUtf8(c.focus));
        testsupport::closeWindow(window);
        EXPECT_EQ(fields(firstLine(testsupport::dataFileBytesNamed(QStringLiteral("BKYContacts"))),
                         QStringLiteral("@#@"), {0, 1}),
                  c.left);
        break;
    }
    }
}

// A day of one reading, 5.2; a link named "Ex"; the default contacts, the
// first "Primary Care Provider (Doctor)" with no name.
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
        Typing{"ShiftTabLeavesTheRoleForTheControlBefore", Place::Contacts, 0, "<SelectAll>Coach<ShiftTab>", {"Coach", ""},
               "TabPanel1"},
        Typing{"ReturnThenTypingReplacesTheRole", Place::Contacts, 0, "<SelectAll>Coach<Return>Nurse", {"Nurse", ""},
               "editor"}),
    [](const ::testing::TestParamInfo<Typing>& info) { return std::string(info.param.name); });
