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
// given no width; three rows, no key handler of its own; a field before the
// list and one after it in the window's focus order.
struct EditedList {
    QWidget window;
    QLineEdit before{&window};
    ListBox list{4, &window};
    QLineEdit after{&window};
    EditedList()
    {
        before.setGeometry(0, 0, 200, 20);
        list.setGeometry(0, 20, 200, 120);
        after.setGeometry(0, 140, 200, 20);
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

// What is typed after a key goes where the person means it to: Tab and
// Shift+Tab move the editor along the row's editable columns and, past
// either end, on to the window's next or previous control with the cell's
// text kept; keys the editor has no use for leave it open; after Return,
// Enter or Escape typing on starts a fresh edit that replaces the cell's text.
TEST(ListBoxEditing, WhatIsTypedAfterAnyKeyLandsWhereItIsMeant)
{
    enum Where { Cell, FieldBefore, FieldAfter };
    const struct {
        const char* name;
        int column;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Where typedInto;
        int editedColumn;
        QStringList row;
    } cases[] = {
        {"Tab skips the column that is not editable", 0, Qt::Key_Tab, {}, Cell, 2, {"b0", "b1", "zz", "b3"}},
        {"Tab leaves the list before a column with no width", 2, Qt::Key_Tab, {}, FieldAfter, -1,
         {"b0", "b1", "b2", "b3"}},
        {"Shift+Tab goes back", 2, Qt::Key_Backtab, Qt::ShiftModifier, Cell, 0, {"zz", "b1", "b2", "b3"}},
        {"Shift+Tab leaves the list from the first column", 0, Qt::Key_Backtab, Qt::ShiftModifier, FieldBefore, -1,
         {"b0", "b1", "b2", "b3"}},
        {"up", 0, Qt::Key_Up, {}, Cell, 0, {"b0zz", "b1", "b2", "b3"}},
        {"down", 2, Qt::Key_Down, {}, Cell, 2, {"b0", "b1", "b2zz", "b3"}},
        {"page down", 0, Qt::Key_PageDown, {}, Cell, 0, {"b0zz", "b1", "b2", "b3"}},
        {"Ctrl+End", 0, Qt::Key_End, Qt::ControlModifier, Cell, 0, {"b0zz", "b1", "b2", "b3"}},
        {"Alt+Left", 2, Qt::Key_Left, Qt::AltModifier, Cell, 2, {"b0", "b1", "b2zz", "b3"}},
        {"Return", 0, Qt::Key_Return, {}, Cell, 0, {"zz", "b1", "b2", "b3"}},
        {"Enter", 2, Qt::Key_Enter, Qt::KeypadModifier, Cell, 2, {"b0", "b1", "zz", "b3"}},
        {"Escape", 2, Qt::Key_Escape, {}, Cell, 2, {"b0", "b1", "zz", "b3"}},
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
        EXPECT_EQ(list.editedColumn(), c.editedColumn);
        EXPECT_EQ(shown.before.text(), c.typedInto == FieldBefore ? QStringLiteral("zz") : QString());
        EXPECT_EQ(shown.after.text(), c.typedInto == FieldAfter ? QStringLiteral("zz") : QString());
        EXPECT_EQ(list.selectedRows(), std::vector<int>{1});
        EXPECT_EQ(rowTexts(list, 0), (QStringList{"a0", "a1", "a2", "a3"}));
        EXPECT_EQ(rowTexts(list, 2), (QStringList{"c0", "c1", "c2", "c3"}));
    }
}

// Escape takes back what was typed and closes the editor; typing on starts
// a fresh edit over the old text, which a second Escape takes back in turn.
TEST(ListBoxEditing, EscapeTakesBackAndTypingOnReplacesTheOldText)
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
    EXPECT_EQ(list.cell(1, 2), QStringLiteral("zz"));
    EXPECT_EQ(list.editedColumn(), 2);
    EXPECT_EQ(changes, 4);
    QTest::keyClick(list.activeCell(), Qt::Key_Escape);
    EXPECT_EQ(list.activeCell(), nullptr);
    EXPECT_EQ(list.cell(1, 2), QStringLiteral("b2"));
    EXPECT_EQ(changes, 5);

    // Once another cell is current, typing is the list's own again.
    list.setListIndex(2);
    typeIntoFocus(QStringLiteral("q"));
    EXPECT_EQ(list.activeCell(), nullptr);
    EXPECT_EQ(rowTexts(list, 1), (QStringList{"b0", "b1", "b2", "b3"}));
    EXPECT_EQ(rowTexts(list, 2), (QStringList{"c0", "c1", "c2", "c3"}));
}

// A cell the person cannot type into by a click (its column is not editable,
// or has no width), opened by code, is not reopened by what is typed after
// Return: the key goes to the list, whose search finds the row it begins.
TEST(ListBoxEditing, ACellOpenedOnlyByCodeIsNotReopenedByTyping)
{
    for (const int column : {1, 3}) {
        SCOPED_TRACE(column);
        EditedList shown;
        ListBox& list = shown.list;
        list.editCell(0, column);
        ASSERT_NE(list.activeCell(), nullptr);
        list.activeCell()->end(false);
        typeIntoFocus(QStringLiteral("x"));
        QTest::keyClick(list.activeCell(), Qt::Key_Return);
        typeIntoFocus(QStringLiteral("c"));
        EXPECT_EQ(list.activeCell(), nullptr);
        EXPECT_EQ(list.cell(0, column), QStringLiteral("a%1x").arg(column));
        EXPECT_EQ(rowTexts(list, 2), (QStringList{"c0", "c1", "c2", "c3"}));
        EXPECT_EQ(list.listIndex(), 2);
    }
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
