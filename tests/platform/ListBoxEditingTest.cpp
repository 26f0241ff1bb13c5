#include "platform/ListBox.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using platform::ListBox;

namespace {

QStringList rowTexts(const ListBox& list, int row)
{
    QStringList texts;
    for (int column = 0; column < list.columnCount(); ++column)
        texts << list.cell(row, column);
    return texts;
}

// A list as a window builds one: columns 0, 2 and 3 editable, 1 not, 3
// given no width; three rows, no key handler of its own.
struct EditedList {
    QWidget window;
    ListBox list{4, &window};
    EditedList()
    {
        list.setGeometry(0, 0, 200, 120);
        list.setColumnWidths(QStringLiteral("60,60,60"));
        for (const int column : {0, 2, 3})
            list.setColumnType(column, ListBox::Editable);
        for (const QString& row : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
            list.addRowCells({row + u'0', row + u'1', row + u'2', row + u'3'});
        window.show();
        window.activateWindow();
        QApplication::processEvents();
    }
};

// Keys typed where the keyboard focus is, as a person types them.
void typeIntoFocus(const QString& text)
{
    for (const QChar character : text) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClicks(focus, QString(character));
    }
}

} // namespace

// No key ends an editor so that what is typed next goes nowhere: Tab and
// Shift+Tab move the editor along the row's editable columns, keys the
// editor has no use for leave it open, and after Return or Escape typing on
// goes into the same cell.
TEST(ListBoxEditing, WhatIsTypedAfterAnyKeyLandsInACell)
{
    const struct {
        const char* name;
        int column;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int editedColumn;
        QStringList row;
    } cases[] = {
        {"Tab skips the column that is not editable", 0, Qt::Key_Tab, {}, 2, {"b0", "b1", "zz", "b3"}},
        {"Tab stops before a column with no width", 2, Qt::Key_Tab, {}, 2, {"b0", "b1", "b2zz", "b3"}},
        {"Shift+Tab goes back", 2, Qt::Key_Backtab, Qt::ShiftModifier, 0, {"zz", "b1", "b2", "b3"}},
        {"Shift+Tab stays in the first column", 0, Qt::Key_Backtab, Qt::ShiftModifier, 0, {"b0zz", "b1", "b2", "b3"}},
        {"up", 0, Qt::Key_Up, {}, 0, {"b0zz", "b1", "b2", "b3"}},
        {"down", 2, Qt::Key_Down, {}, 2, {"b0", "b1", "b2zz", "b3"}},
        {"page down", 0, Qt::Key_PageDown, {}, 0, {"b0zz", "b1", "b2", "b3"}},
        {"Ctrl+End", 0, Qt::Key_End, Qt::ControlModifier, 0, {"b0zz", "b1", "b2", "b3"}},
        {"Alt+Left", 2, Qt::Key_Left, Qt::AltModifier, 2, {"b0", "b1", "b2zz", "b3"}},
        {"Return", 0, Qt::Key_Return, {}, 0, {"b0zz", "b1", "b2", "b3"}},
        {"Enter", 2, Qt::Key_Enter, Qt::KeypadModifier, 2, {"b0", "b1", "b2zz", "b3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditedList shown;
        ListBox& list = shown.list;
        list.editCell(1, c.column);
        ASSERT_NE(list.activeCell(), nullptr);
        list.activeCell()->end(false);
        QTest::keyClick(list.activeCell(), c.key, c.modifiers);
        typeIntoFocus(QStringLiteral("zz"));
        EXPECT_EQ(rowTexts(list, 1), c.row);
        EXPECT_EQ(list.editedRow(), 1);
        EXPECT_EQ(list.editedColumn(), c.editedColumn);
        EXPECT_EQ(list.selectedRows(), std::vector<int>{1});
        EXPECT_EQ(rowTexts(list, 0), (QStringList{"a0", "a1", "a2", "a3"}));
        EXPECT_EQ(rowTexts(list, 2), (QStringList{"c0", "c1", "c2", "c3"}));
    }
}

// Escape takes back what was typed and closes the editor; typing on starts
// again from the text the cell had.
TEST(ListBoxEditing, EscapeTakesBackAndTypingOnStartsFromTheOldText)
{
    EditedList shown;
    ListBox& list = shown.list;
    int changes = 0;
    list.onCellTextChange = [&changes](int, int) { ++changes; };
    list.editCell(1, 2);
    list.activeCell()->end(false);
    typeIntoFocus(QStringLiteral("x"));
    QTest::keyClick(list.activeCell(), Qt::Key_Escape);
    EXPECT_EQ(list.activeCell(), nullptr);
    EXPECT_EQ(list.cell(1, 2), QStringLiteral("b2"));
    EXPECT_EQ(changes, 2);
    typeIntoFocus(QStringLiteral("zz"));
    EXPECT_EQ(list.cell(1, 2), QStringLiteral("b2zz"));
    EXPECT_EQ(list.editedColumn(), 2);

    // Once another cell is current, typing is the list's own again.
    QTest::keyClick(list.activeCell(), Qt::Key_Return);
    list.setListIndex(2);
    typeIntoFocus(QStringLiteral("q"));
    EXPECT_EQ(list.activeCell(), nullptr);
    EXPECT_EQ(rowTexts(list, 1), (QStringList{"b0", "b1", "b2zz", "b3"}));
    EXPECT_EQ(rowTexts(list, 2), (QStringList{"c0", "c1", "c2", "c3"}));
}

// A window's own key handler still comes first: the keys it takes never
// reach the list's handling.
TEST(ListBoxEditing, TheWindowsKeyHandlerComesFirst)
{
    EditedList shown;
    ListBox& list = shown.list;
    QString keys;
    list.onCellKeyDown = [&keys](int, int, QChar key) {
        keys += key;
        return key == QChar(ListBox::kTab) || key == QChar(ListBox::kReturn);
    };
    list.editCell(1, 0);
    QTest::keyClick(list.activeCell(), Qt::Key_Tab);
    QTest::keyClick(list.activeCell(), Qt::Key_Return);
    ASSERT_NE(list.activeCell(), nullptr);
    EXPECT_EQ(list.editedColumn(), 0);
    // A key the handler leaves goes on to the list.
    list.editCell(1, 2);
    QTest::keyClick(list.activeCell(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(list.editedColumn(), 0);
    EXPECT_EQ(keys, QString(QChar(ListBox::kTab)) + QChar(ListBox::kReturn) + QChar(ListBox::kShiftTab));
}
