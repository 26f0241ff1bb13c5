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

    // Typing goes to whichever cell is current, made so by the code as well.
    list.setListIndex(2);
    typeIntoFocus(QStringLiteral("q"));
    EXPECT_EQ(list.editedColumn(), 0);
    EXPECT_EQ(rowTexts(list, 1), (QStringList{"b0", "b1", "b2", "b3"}));
    EXPECT_EQ(rowTexts(list, 2), (QStringList{"q", "c1", "c2", "c3"}));
}

// A cell the person cannot type into by a click (its column is not editable,
// or has no width), opened by code, is not reopened by what is typed after
// Return: the key goes nowhere, and the row it begins is not selected.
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
        EXPECT_EQ(list.selectedRows(), std::vector<int>{0});
    }
}

// With no cell being typed in, the keys that move the editor move the
// current cell: what is typed next lands in the cell they reached, or
// nowhere on a cell that cannot be typed into. Tab and Shift+Tab past the
// row's editable columns leave the list; only Up and Down select another row.
TEST(ListBoxEditing, WithNoCellTypedInTheKeysMoveTheCurrentCell)
{
    enum Where { Cell, Nowhere, FieldBefore, FieldAfter };
    const struct {
        const char* name;
        int column;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
        Where typedInto;
        int row;
        int column2;
    } cases[] = {
        {"down", 2, {{Qt::Key_Down, {}}}, Cell, 2, 2},
        {"up", 0, {{Qt::Key_Up, {}}}, Cell, 0, 0},
        {"right onto a column that is not editable", 0, {{Qt::Key_Right, {}}}, Nowhere, 1, 1},
        {"right twice", 0, {{Qt::Key_Right, {}}, {Qt::Key_Right, {}}}, Cell, 1, 2},
        {"right stops before a column with no width", 2, {{Qt::Key_Right, {}}}, Cell, 1, 2},
        {"left", 2, {{Qt::Key_Left, {}}, {Qt::Key_Left, {}}}, Cell, 1, 0},
        {"left stops at the first column", 0, {{Qt::Key_Left, {}}}, Cell, 1, 0},
        {"Tab skips the column that is not editable", 0, {{Qt::Key_Tab, {}}}, Cell, 1, 2},
        {"Tab leaves the list before a column with no width", 2, {{Qt::Key_Tab, {}}}, FieldAfter, 1, -1},
        {"Shift+Tab goes back", 2, {{Qt::Key_Backtab, Qt::ShiftModifier}}, Cell, 1, 0},
        {"Shift+Tab leaves the list from the first column", 0, {{Qt::Key_Backtab, Qt::ShiftModifier}}, FieldBefore,
         1, -1},
    };
    for (const Qt::Key closing : {Qt::Key_Return, Qt::Key_Escape}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (closing == Qt::Key_Return ? " after Return" : " after Escape"));
            EditedList shown;
            ListBox& list = shown.list;
            list.editCell(1, c.column);
            QTest::keyClick(list.activeCell(), closing);
            ASSERT_EQ(list.activeCell(), nullptr);
            for (const auto& [key, modifiers] : c.keys)
                QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            typeIntoFocus(QStringLiteral("zz"));
            QStringList rows[3] = {{"a0", "a1", "a2", "a3"}, {"b0", "b1", "b2", "b3"}, {"c0", "c1", "c2", "c3"}};
            if (c.typedInto == Cell)
                rows[c.row][c.column2] = QStringLiteral("zz");
            for (int row = 0; row < 3; ++row)
                EXPECT_EQ(rowTexts(list, row), rows[row]) << row;
            EXPECT_EQ(list.selectedRows(), std::vector<int>{c.row});
            EXPECT_EQ(shown.before.text(), c.typedInto == FieldBefore ? QStringLiteral("zz") : QString());
            EXPECT_EQ(shown.after.text(), c.typedInto == FieldAfter ? QStringLiteral("zz") : QString());
        }
    }
}

// No character moves the selection, whatever cell is current: with several
// rows selected, typing on a cell that cannot be typed into and then into
// one that can leaves the same rows selected.
TEST(ListBoxEditing, ACharacterNeverMovesTheSelection)
{
    EditedList shown;
    ListBox& list = shown.list;
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(0, 1)).center());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      list.visualRect(list.model()->index(1, 1)).center());
    ASSERT_EQ(list.selectedRows(), (std::vector<int>{0, 1}));
    // "c" begins the last row's texts.
    typeIntoFocus(QStringLiteral("c"));
    EXPECT_EQ(list.selectedRows(), (std::vector<int>{0, 1}));
    EXPECT_EQ(list.activeCell(), nullptr);
    QTest::keyClick(&list, Qt::Key_Right);
    typeIntoFocus(QStringLiteral("c"));
    EXPECT_EQ(list.editedColumn(), 2);
    EXPECT_EQ(list.selectedRows(), (std::vector<int>{0, 1}));
    QTest::keyClick(list.activeCell(), Qt::Key_Return);
    EXPECT_EQ(rowTexts(list, 0), (QStringList{"a0", "a1", "a2", "a3"}));
    EXPECT_EQ(rowTexts(list, 1), (QStringList{"b0", "b1", "c", "b3"}));
    EXPECT_EQ(rowTexts(list, 2), (QStringList{"c0", "c1", "c2", "c3"}));
    EXPECT_EQ(list.selectedRows(), (std::vector<int>{0, 1}));
}

// While the list has the keyboard, the current cell is framed, and only it:
// the person sees where a key lands within the highlighted row.
TEST(ListBoxEditing, TheCurrentCellIsMarked)
{
    EditedList shown;
    ListBox& list = shown.list;
    list.editCell(1, 0);
    QTest::keyClick(list.activeCell(), Qt::Key_Return);
    QTest::keyClick(&list, Qt::Key_Right);
    QApplication::processEvents();
    const QImage image = list.viewport()->grab().toImage();
    // The same spot, just inside the top-left corner, of each cell of the row.
    const auto spot = [&](int column) {
        return image.pixelColor(list.visualRect(list.model()->index(1, column)).topLeft() + QPoint(1, 1));
    };
    EXPECT_NE(spot(1), spot(0));
    EXPECT_EQ(spot(0), spot(2));
    shown.after.setFocus();
    QApplication::processEvents();
    const QImage unfocused = list.viewport()->grab().toImage();
    const QPoint corner = list.visualRect(list.model()->index(1, 1)).topLeft() + QPoint(1, 1);
    EXPECT_EQ(unfocused.pixelColor(corner), spot(0));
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

// With no cell being typed in, the handler gets Tab and Shift+Tab as if the
// current cell were: the cells its editCell names become current without an
// editor opening, and what is typed then lands there.
TEST(ListBoxEditing, TheWindowsKeyHandlerMovesTheCurrentCellToo)
{
    EditedList shown;
    ListBox& list = shown.list;
    list.onCellKeyDown = [&list](int row, int, QChar key) {
        if (key != QChar(ListBox::kTab))
            return false;
        list.editCell(row + 1, 3);
        return true;
    };
    list.editCell(0, 0);
    QTest::keyClick(list.activeCell(), Qt::Key_Return);
    QTest::keyClick(&list, Qt::Key_Tab);
    EXPECT_EQ(list.activeCell(), nullptr);
    EXPECT_EQ(list.currentIndex(), list.model()->index(1, 3));
    EXPECT_EQ(list.selectedRows(), std::vector<int>{1});
    // Column 3 has no width: nothing can be typed into it.
    typeIntoFocus(QStringLiteral("z"));
    EXPECT_EQ(rowTexts(list, 1), (QStringList{"b0", "b1", "b2", "b3"}));
    // Shift+Tab the handler leaves goes back along the row.
    QTest::keyClick(&list, Qt::Key_Backtab, Qt::ShiftModifier);
    typeIntoFocus(QStringLiteral("z"));
    EXPECT_EQ(rowTexts(list, 1), (QStringList{"b0", "b1", "z", "b3"}));
}

// A plain click selects the one row it lands on, whatever was selected, on
// a cell that opens an editor (which then takes what is typed) or on one
// that does not, also in a list whose rows can be dragged, which opens its
// editor only on the release.
TEST(ListBoxEditing, APlainClickSelectsTheOneRowItLandsOn)
{
    for (const bool draggable : {false, true})
        for (const int column : {0, 1}) {
            SCOPED_TRACE(testing::Message() << (draggable ? "rows draggable, " : "") << "column " << column);
            EditedList shown;
            ListBox& list = shown.list;
            list.setRowsDraggable(draggable);
            const auto at = [&list](int row, int clicked) { return list.visualRect(list.model()->index(row, clicked)).center(); };
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at(0, 1));
            QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ShiftModifier, at(2, 1));
            ASSERT_EQ(list.selectedRows(), (std::vector<int>{0, 1, 2}));
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at(1, column));
            EXPECT_EQ(list.selectedRows(), std::vector<int>{1});
            typeIntoFocus(QStringLiteral("z"));
            EXPECT_EQ(rowTexts(list, 1), (QStringList{column == 0 ? "z" : "b0", "b1", "b2", "b3"}));
            EXPECT_EQ(list.selectedRows(), std::vector<int>{1});
        }
}
