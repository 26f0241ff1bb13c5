/*
 * Tests of the main window's day table, ListBox1, driven through real mouse and key events or its
 * handlers called directly. Each test writes a day table file, opens the main window on it, and
 * then checks the visible cells and the hidden key columns 10 to 19, which hold column N's sort
 * key in column N + 10. Beyond sorting, the tests cover adding and removing rows, per-keystroke
 * updates of keys and averages, Escape, navigation keys, and the Weight column's width. They also
 * compare painted cell lights with bundle pictures pixel by pixel and exercise the date picker.
 * Some tests change Globals thresholds and the indicator switch.
 */
#include "core/SortKeys.h"
#include "mainwindow/DateWindow.h"
#include "platform/Dates.h"

#include "support/BundlePictures.h"
#include "support/DayTableFixture.h"
#include "support/Printers.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using testsupport::column;
using testsupport::fileLine;

namespace {

// Clicks the given heading as a user would. The point is 5 pixels into the section at half the
// header's height; sectionViewportPosition already allows for horizontal scrolling.
void clickHeading(Window1& window, int heading)
{
    QHeaderView* header = window.ListBox1().horizontalHeader();
    const int x = header->sectionViewportPosition(heading) + 5;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

} // namespace

TEST(DayTable, HeaderSortsOnTheKeysAndASecondPressReverses)
{
    // Column 1's texts in file order are 12.34, 120, 5.6 and an empty cell. Neither the expected
    // ascending order nor its reverse is the text order, so the checks show that the sort follows
    // the hidden keys.
    testsupport::writeDayTableFile({fileLine("3/1/26", {"12.34"}, "81"), fileLine("1/1/26", {"120"}, "79"),
                                    fileLine("2/1/26", {"5.6"}, "80"), fileLine("4/1/26", {""}, "90")});
    Window1& window = testsupport::openMainWindow();
    platform::ListBox& list = window.ListBox1();
    QHeaderView* header = list.horizontalHeader();
    // No heading shows a direction before the first press.
    EXPECT_FALSE(header->isSortIndicatorShown());
    clickHeading(window, 1);
    EXPECT_EQ(column(list, 1), (QStringList{"", "5.6", "120", "12.34"}));
    // The pressed heading shows the direction of the order it caused.
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorSection(), 1);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    clickHeading(window, 1);
    EXPECT_EQ(column(list, 1), (QStringList{"12.34", "120", "5.6", ""}));
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    // A heading pressed after a different one starts ascending, whatever direction the previous
    // heading was left in.
    clickHeading(window, 0);
    EXPECT_EQ(column(list, 0), (QStringList{"1/1/26", "2/1/26", "3/1/26", "4/1/26"}));
    EXPECT_EQ(header->sortIndicatorSection(), 0);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    clickHeading(window, 0);
    EXPECT_EQ(column(list, 0), (QStringList{"4/1/26", "3/1/26", "2/1/26", "1/1/26"}));
    // Weight keeps its own direction: its first press sorts ascending.
    clickHeading(window, 9);
    // Weight readings 81, 79, 80 and 90 come out 79, 80, 81, 90.
    EXPECT_EQ(column(list, 9), (QStringList{"79", "80", "81", "90"}));
}

// Rows appended without a refresh keep empty keys until the Date heading
// refreshes them.
TEST(DayTable, DateHeadingRefreshesKeysFirst)
{
    Window1& window = testsupport::openMainWindow();
    platform::ListBox& list = window.ListBox1();
    // addRowCells appends without computing keys, so the key cells stay empty until something
    // refreshes them.
    list.addRowCells({"5/5/26", "9"});
    list.addRowCells({"5/1/26", "4"});
    EXPECT_EQ(list.cell(0, 10), QString());
    window.ListBox1_HeaderPressed(0);
    EXPECT_EQ(column(list, 0), (QStringList{"5/1/26", "5/5/26"}));
    EXPECT_EQ(list.cell(0, 10), SortKeys::dateKey(QDate(2026, 5, 1)));
    // Column 1's text 4 has the key 0040 in column 11, the four-digit form also seen for 5.6 as
    // 0056.
    EXPECT_EQ(list.cell(0, 11), QStringLiteral("0040"));
}

TEST(DayTable, PlusOnAnEmptyTableAppendsTheCalendarsDayAndOpensColumnOne)
{
    Window1& window = testsupport::openMainWindow();
    platform::ListBox& list = window.ListBox1();
    window.CalendarControl1().setSelectedDate(QDate(2026, 12, 12));
    // With an empty table, one press of BevelButton1 adds a row for the calendar's selected day.
    QTest::mouseClick(&window.BevelButton1(), Qt::LeftButton);
    ASSERT_EQ(list.rowCount(), 1);
    EXPECT_EQ(list.listIndex(), 0);
    EXPECT_EQ(list.cell(0, 0), QStringLiteral("12/12/26"));
    // The new row is selected and an editor is opened on its first reading column, column 1, not
    // on the date.
    EXPECT_EQ(list.editedRow(), 0);
    EXPECT_EQ(list.editedColumn(), 1);
    EXPECT_EQ(list.cell(0, 10), SortKeys::dateKey(QDate(2026, 12, 12)));
    // Key columns of empty reading cells hold 0000.
    for (int key = 11; key <= 19; ++key)
        EXPECT_EQ(list.cell(0, key), QStringLiteral("0000")) << key;
    EXPECT_TRUE(window.PushButton1().isEnabled());
}

TEST(DayTable, CalendarDoubleClickAppendsASecondRowForTheSameDay)
{
    testsupport::writeDayTableFile({fileLine("12/24/26", {"6"})});
    Window1& window = testsupport::openMainWindow();
    platform::MonthCalendar& calendar = window.CalendarControl1();
    calendar.setSelectedDate(QDate(2026, 12, 1));
    // The calendar is first set to December so that dayRect can find the 24th in the month it
    // shows. Double-clicking a day that already has a row still appends a second row.
    QTest::mouseDClick(&calendar, Qt::LeftButton, {}, calendar.dayRect(QDate(2026, 12, 24)).center());
    platform::ListBox& list = window.ListBox1();
    EXPECT_EQ(column(list, 0), (QStringList{"12/24/26", "12/24/26"}));
    EXPECT_EQ(list.listIndex(), 1);
    EXPECT_EQ(list.editedColumn(), 1);
}

TEST(DayTable, MinusRemovesTheSelectedRowsAndRefreshesTheAverages)
{
    testsupport::writeDayTableFile({fileLine("1/1/26", {"1"}), fileLine("1/2/26", {"2"}), fileLine("1/3/26", {"3"}),
                                    fileLine("1/4/26", {"4"}), fileLine("1/5/26", {"5"})});
    Window1& window = testsupport::openMainWindow();
    platform::ListBox& list = window.ListBox1();
    // With no row selected, BevelButton2 removes nothing.
    QTest::mouseClick(&window.BevelButton2(), Qt::LeftButton);
    EXPECT_EQ(list.rowCount(), 5);
    list.setSelected(1, true);
    list.setSelected(2, true);
    // StaticText1 averages column 1 over the selected rows only: (2 + 3) / 2 = 2.5.
    EXPECT_EQ(window.StaticText1().text(), QStringLiteral("2.5"));
    QTest::mouseClick(&window.BevelButton2(), Qt::LeftButton);
    EXPECT_EQ(column(list, 0), (QStringList{"1/1/26", "1/4/26", "1/5/26"}));
    // Nothing is selected now: the row averages the days that are left.
    EXPECT_EQ(window.StaticText1().text(), QStringLiteral("3.3"));
    EXPECT_FALSE(window.PushButton1().isEnabled());
}

TEST(DayTable, WeightColumnIsWideWhileTheRowsFit)
{
    Window1& window = testsupport::openMainWindow();
    platform::ListBox& list = window.ListBox1();
    for (int day = 1; day <= 16; ++day)
        QTest::mouseClick(&window.BevelButton1(), Qt::LeftButton);
    // With sixteen rows the Weight column is 87 pixels wide.
    EXPECT_EQ(list.columnWidthActual(9), 87);
    // Sixteen days fit whole: no scroll bar stands over the Weight column.
    QApplication::processEvents();
    EXPECT_FALSE(list.verticalScrollBar()->isVisible());
    // The viewport is wide enough to show the Weight column's 72 pixels.
    EXPECT_GE(list.viewport()->width(), list.columnViewportPosition(9) + 72);
    EXPECT_LT(list.visualRect(list.model()->index(15, 9)).bottom(), list.viewport()->height());
    QTest::mouseClick(&window.BevelButton1(), Qt::LeftButton);
    // With a seventeenth row the vertical scroll bar appears and the Weight column narrows to 72.
    EXPECT_EQ(list.columnWidthActual(9), 72);
    QApplication::processEvents();
    EXPECT_TRUE(list.verticalScrollBar()->isVisible());
    EXPECT_GE(list.viewport()->width(), list.columnViewportPosition(9) + 72);
    // The key columns stay in the model but are zero width, so they are never seen.
    for (int key = 10; key <= 19; ++key)
        EXPECT_EQ(list.columnWidthActual(key), 0);
    // Removing the current row brings the count back to sixteen and the width back to 87.
    list.setListIndex(0);
    QTest::mouseClick(&window.BevelButton2(), Qt::LeftButton);
    EXPECT_EQ(list.columnWidthActual(9), 87);
}

// The open handler sets the widths once the day table file is loaded.
TEST(DayTable, OpeningSetsTheWeightWidthForTheDaysItLoaded)
{
    // The same check runs on either side of the width change, at 16 and then 17 loaded days.
    for (const int days : {16, 17}) {
        QStringList lines;
        for (int day = 1; day <= days; ++day)
            lines << fileLine(QStringLiteral("1/%1/26").arg(day), {"6"});
        testsupport::writeDayTableFile(lines);
        // The window left over from the first pass is deleted, so that the second pass opens a
        // window on the file just written.
        if (Window1::hasInstance())
            delete &Window1::instance();
        Window1& window = testsupport::openMainWindow();
        ASSERT_EQ(window.ListBox1().rowCount(), days);
        EXPECT_EQ(window.ListBox1().columnWidthActual(9), days == 16 ? 87 : 72) << days;
    }
}

TEST(DayTable, TypingUpdatesKeysAndAveragesAtEveryKeystroke)
{
    Window1& window = testsupport::openMainWindow();
    platform::ListBox& list = window.ListBox1();
    QTest::mouseClick(&window.BevelButton1(), Qt::LeftButton);
    ASSERT_NE(list.activeCell(), nullptr);
    // The key of column 11 is already updated after "5." is typed, before the reading is complete.
    QTest::keyClicks(list.activeCell(), QStringLiteral("5."));
    EXPECT_EQ(list.cell(0, 11), QStringLiteral("0005"));
    QTest::keyClicks(list.activeCell(), QStringLiteral("6"));
    EXPECT_EQ(list.cell(0, 1), QStringLiteral("5.6"));
    EXPECT_EQ(list.cell(0, 11), QStringLiteral("0056"));
    // Column 8 is the row's average and column 18 its key. With a single reading of 5.6, both the
    // average and its key follow that reading.
    EXPECT_EQ(list.cell(0, 8), QStringLiteral("5.6"));
    EXPECT_EQ(list.cell(0, 18), QStringLiteral("0056"));
    EXPECT_EQ(window.StaticText1().text(), QStringLiteral("5.6"));
    EXPECT_EQ(window.StaticText22().text(), QStringLiteral("5.6"));
    // Clearing the only reading leaves no stale Average behind.
    QTest::keyClick(list.activeCell(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(list.activeCell(), Qt::Key_Backspace);
    EXPECT_EQ(list.cell(0, 8), QString());
    // With no readings left, StaticText22 falls back to 00.0 and Canvas11 loses its backdrop.
    EXPECT_EQ(window.StaticText22().text(), QStringLiteral("00.0"));
    EXPECT_EQ(window.Canvas11().backdrop(), nullptr);
}

TEST(DayTable, ADecimalCommaIsTypedAsAPoint)
{
    Window1& window = testsupport::openMainWindow();
    platform::ListBox& list = window.ListBox1();
    QTest::mouseClick(&window.BevelButton1(), Qt::LeftButton);
    // The comma is stored as a point: 6,5 becomes 6.5 with key 0065.
    QTest::keyClicks(list.activeCell(), QStringLiteral("6,5"));
    EXPECT_EQ(list.cell(0, 1), QStringLiteral("6.5"));
    EXPECT_EQ(list.cell(0, 8), QStringLiteral("6.5"));
    EXPECT_EQ(list.cell(0, 11), QStringLiteral("0065"));
    EXPECT_EQ(window.StaticText1().text(), QStringLiteral("6.5"));
    // The Weight column takes the same conversion, and StaticText16 shows the weight.
    list.editCell(0, 9);
    QTest::keyClicks(list.activeCell(), QStringLiteral("80,5"));
    EXPECT_EQ(list.cell(0, 9), QStringLiteral("80.5"));
    EXPECT_EQ(window.StaticText16().text(), QStringLiteral("80.5"));
}

TEST(DayTable, EscapeTakesBackWhatWasTypedInTheCell)
{
    testsupport::writeDayTableFile({fileLine("1/1/26", {"6"}), fileLine("1/2/26", {"8"})});
    Window1& window = testsupport::openMainWindow();
    platform::ListBox& list = window.ListBox1();
    list.editCell(0, 1);
    list.activeCell()->selectAll();
    QTest::keyClicks(list.activeCell(), QStringLiteral("12"));
    // Typing 12 over the 6 already updates the row average to 12.0 and StaticText1 to (12 + 8) / 2
    // = 10.0 before Escape is pressed.
    ASSERT_EQ(list.cell(0, 8), QStringLiteral("12.0"));
    ASSERT_EQ(window.StaticText1().text(), QStringLiteral("10.0"));
    QTest::keyClick(list.activeCell(), Qt::Key_Escape);
    EXPECT_EQ(list.activeCell(), nullptr);
    EXPECT_EQ(list.cell(0, 1), QStringLiteral("6"));
    EXPECT_EQ(list.cell(0, 8), QStringLiteral("6.0"));
    EXPECT_EQ(list.cell(0, 11), QStringLiteral("0060"));
    EXPECT_EQ(list.cell(0, 18), QStringLiteral("0060"));
    // After Escape, the restored 6 averages with row 1's 8 to give (6 + 8) / 2 = 7.0.
    EXPECT_EQ(window.StaticText1().text(), QStringLiteral("7.0"));

    // An editor opened on an empty cell goes back to empty.
    list.editCell(1, 2);
    QTest::keyClicks(list.activeCell(), QStringLiteral("9"));
    QTest::keyClick(list.activeCell(), Qt::Key_Escape);
    EXPECT_EQ(list.cell(1, 2), QString());
    // Row 1's average stays 8.0, and StaticText2 shows 00.0 because column 2 has no readings once
    // the 9 is taken back.
    EXPECT_EQ(list.cell(1, 8), QStringLiteral("8.0"));
    EXPECT_EQ(window.StaticText2().text(), QStringLiteral("00.0"));
}

namespace {
// One navigation case: an editor opened at row, column; the key pressed there; and the cell the
// editor should move to.
struct Move {
    int row;
    int column;
    Qt::Key key;
    int toRow;
    int toColumn;
};
} // namespace

TEST(DayTable, NavigationKeysAtEveryEdge)
{
    testsupport::writeDayTableFile({fileLine("1/1/26", {"1", "2", "3", "4", "5", "6", "7"}, "80"),
                                    fileLine("1/2/26", {"8"}), fileLine("1/3/26", {"9"})});
    Window1& window = testsupport::openMainWindow();
    platform::ListBox& list = window.ListBox1();
    // The expected moves: Up on the top row, Down on the bottom row and Left on column 1 stay put.
    // Tab and Right stop at column 7. Left and Backtab go from the Weight column 9 to column 8.
    // Down moves between rows in column 9 as well.
    const Move moves[] = {
        {0, 1, Qt::Key_Up, 0, 1},    {0, 1, Qt::Key_Down, 1, 1},  {2, 3, Qt::Key_Down, 2, 3},
        {2, 3, Qt::Key_Up, 1, 3},    {0, 1, Qt::Key_Left, 0, 1},  {0, 2, Qt::Key_Left, 0, 1},
        {0, 9, Qt::Key_Left, 0, 8},  {0, 3, Qt::Key_Tab, 0, 4},   {0, 7, Qt::Key_Tab, 0, 7},
        {0, 7, Qt::Key_Right, 0, 7}, {0, 6, Qt::Key_Right, 0, 7}, {1, 9, Qt::Key_Down, 2, 9},
        {0, 4, Qt::Key_Backtab, 0, 3}, {0, 1, Qt::Key_Backtab, 0, 1}, {0, 9, Qt::Key_Backtab, 0, 8},
    };
    for (const Move& move : moves) {
        list.editCell(move.row, move.column);
        QLineEdit* editor = list.activeCell();
        ASSERT_NE(editor, nullptr);
        // The editor's text is kept so that a key that does not move the editor can be shown not
        // to have altered it.
        const QString before = editor->text();
        QTest::keyClick(editor, move.key);
        EXPECT_EQ(list.editedRow(), move.toRow) << move.row << "," << move.column << " key " << move.key;
        EXPECT_EQ(list.editedColumn(), move.toColumn) << move.row << "," << move.column << " key " << move.key;
        ASSERT_NE(list.activeCell(), nullptr);
        // The key reached no editor: the text is whole and all of it selected.
        EXPECT_EQ(list.activeCell()->text(), list.cell(move.toRow, move.toColumn));
        EXPECT_EQ(list.activeCell()->selectedText(), list.activeCell()->text());
        if (move.row == move.toRow && move.column == move.toColumn) {
            // When the editor stays in place, its text is exactly what it was before the key.
            EXPECT_EQ(list.activeCell()->text(), before);
        }
    }
    // Other keys reach the editor unchanged.
    list.editCell(1, 2);
    // Ordinary characters, symbols included, are stored as typed.
    QTest::keyClicks(list.activeCell(), QStringLiteral("x@#@"));
    EXPECT_EQ(list.cell(1, 2), QStringLiteral("x@#@"));
}

TEST(DayTable, NavigationKeysWithNoCurrentRowDoNothingHarmful)
{
    testsupport::writeDayTableFile({fileLine("1/1/26", {"1"})});
    Window1& window = testsupport::openMainWindow();
    platform::ListBox& list = window.ListBox1();
    list.editCell(0, 1);
    // With no current row, and then with no rows at all, the key handler still reports each arrow
    // or Tab key as handled.
    list.setListIndex(-1);
    for (const QChar key : {QChar(platform::ListBox::kUpArrow), QChar(platform::ListBox::kDownArrow)})
        EXPECT_TRUE(window.ListBox1_CellKeyDown(0, 1, key));
    list.deleteAllRows();
    EXPECT_TRUE(window.ListBox1_CellKeyDown(0, 1, QChar(platform::ListBox::kDownArrow)));
    EXPECT_TRUE(window.ListBox1_CellKeyDown(0, 3, QChar(platform::ListBox::kTab)));
}

namespace {
// A light as a cell shows it: the picture of this file at (x, 2).
struct Light {
    // Name of the bundle picture to draw for this light.
    const char* file;
    // Left edge, in cell pixels, at which the picture is drawn.
    int x;
};

// A cell of the table and the lights it should show, in drawing order.
struct LitCell {
    int row;
    int column;
    std::vector<Light> lights;
};

// The cell as the list shows it must hold, over its first 20 pixels, the
// pictures of exactly these lights drawn in this order (pure white pixels of
// a picture are not drawn), and elsewhere the background the cell shows at
// its left edge: the row's stripe, under the highlight when it is selected.
void expectLights(platform::ListBox& list, const LitCell& lit, const char* when)
{
    // The cell is grabbed as the viewport paints it, then converted to ARGB32 so that pixels
    // compare as plain QRgb values.
    const QRect rect = list.visualRect(list.model()->index(lit.row, lit.column));
    const QImage cell = list.viewport()->grab(rect).toImage().convertToFormat(QImage::Format_ARGB32);
    QImage expected(cell.size(), QImage::Format_ARGB32);
    // Pixels left transparent in expected mean "background here".
    expected.fill(Qt::transparent);
    for (const Light& light : lit.lights) {
        const QImage picture = testsupport::bundlePicture(QString::fromLatin1(light.file));
        ASSERT_FALSE(picture.isNull()) << light.file;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                // Pure white pixels are skipped whatever their alpha. Pixels outside the cell are
                // clipped, and a later light overwrites an earlier one where they overlap.
                if ((pixel & 0xffffffu) != 0xffffffu && expected.rect().contains(light.x + x, 2 + y))
                    expected.setPixel(light.x + x, 2 + y, pixel);
            }
    }
    int wrong = 0;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < 20; ++x) {
            const QRgb want = expected.pixel(x, y);
            // Only fully opaque and fully transparent expected pixels are checked; partly
            // transparent picture pixels are not compared.
            const int alpha = qAlpha(want);
            if (alpha == 255 && cell.pixel(x, y) != want)
                ++wrong;
            else if (alpha == 0 && cell.pixel(x, y) != cell.pixel(0, y))
                ++wrong;
        }
    EXPECT_EQ(wrong, 0) << when << ": row " << lit.row << " column " << lit.column;
}
} // namespace

// Each band's light is the picture of its own file, at its own place, drawn
// over the highlight of a selected row untinted.
TEST(DayTable, CellLightsAreTheirBandsPicturesOverTheHighlight)
{
    // Row 0's readings are 13, 12.9, 9, 8.9, 5, 4.9 and 3 and average 56.7 / 7 = 8.1. Row 1 reads
    // 2.9, 0, abc and an empty cell, and its average of 2.9 shows that only the 2.9 counts toward
    // it.
    testsupport::writeDayTableFile({fileLine("1/1/26", {"13", "12.9", "9", "8.9", "5", "4.9", "3"}, "200"),
                                    fileLine("1/2/26", {"2.9", "0", "abc", ""})});
    Window1& window = testsupport::openMainWindow();
    platform::ListBox& list = window.ListBox1();
    ASSERT_EQ(list.cell(0, 8), QStringLiteral("8.1"));
    ASSERT_EQ(list.cell(1, 8), QStringLiteral("2.9"));
    const Light over{"over2.tiff", 3}, caution{"caution2.tiff", 2}, zone{"zone2.tiff", 3}, low{"low3.tiff", 2},
        under{"under3.tiff", 3};
    // With the default thresholds: 13 gives over; 12.9 and 9 give caution; 8.9 and 5 give zone;
    // 4.9 and 3 give low; 2.9 gives under. The Weight, the date and empty cells show no light.
    const LitCell underDefaults[] = {
        {0, 1, {over}}, {0, 2, {caution}}, {0, 3, {caution}}, {0, 4, {zone}}, {0, 5, {zone}}, {0, 6, {low}},
        {0, 7, {low}},  {0, 8, {zone}},    {0, 9, {}},        {0, 0, {}},     {1, 1, {under}}, {1, 2, {under}},
        {1, 3, {under}}, {1, 4, {}},       {1, 8, {under}},
    };
    // No row is current, so every cell is drawn on its plain stripe.
    list.setListIndex(-1);
    for (const LitCell& lit : underDefaults)
        expectLights(list, lit, "not selected");
    // The same pictures must appear unchanged once both rows are highlighted.
    list.setSelected(0, true);
    list.setSelected(1, true);
    for (const LitCell& lit : underDefaults)
        expectLights(list, lit, "selected");

    // Thresholds out of order: every band whose test holds is drawn, in band order.
    Globals::gOver = 9;
    Globals::gCaution = 13;
    const LitCell outOfOrder[] = {
        {0, 1, {over}}, {0, 2, {over, zone}}, {0, 3, {over, zone}}, {0, 4, {zone}}, {1, 1, {under}},
    };
    for (const LitCell& lit : outOfOrder)
        expectLights(list, lit, "thresholds 9, 13, 5, 3");

    Globals::gShowIndicators = false;
    // With indicators off, the cell's first 20 pixels are plain background.
    expectLights(list, {0, 1, {}}, "lights off");
}

TEST(DayTable, PaintsStripesAndTheTextColoursOfAverageAndWeight)
{
    testsupport::writeDayTableFile({fileLine("1/1/26", {"6"}), fileLine("1/2/26", {"7"}), fileLine("1/3/26", {"8"})});
    Window1& window = testsupport::openMainWindow();
    platform::ListBox& list = window.ListBox1();
    list.setListIndex(-1);
    // Rows alternate light blue and white, starting with blue. Column 2 is empty in every row, so
    // the sampled pixel (30, 7) is pure background.
    const QColor stripes[] = {QColor(217, 233, 255), QColor(255, 255, 255), QColor(217, 233, 255)};
    for (int row = 0; row < 3; ++row) {
        const QRect rect = list.visualRect(list.model()->index(row, 2));
        EXPECT_EQ(list.viewport()->grab(rect).toImage().pixelColor(30, 7), stripes[row]) << row;
    }

    // The 1 x 1 image only gives the painter a device; the test reads the colour the handler
    // leaves in foreColor.
    QImage text(1, 1, QImage::Format_RGB32);
    QPainter painter(&text);
    platform::CellGraphics graphics{painter, 72, 15, Qt::black};
    window.ListBox1_CellTextPaint(graphics, 0, 8);
    // The Average column, 8, is painted in a dark red and the Weight column, 9, in a dark blue.
    EXPECT_EQ(graphics.foreColor, QColor(148, 9, 16));
    window.ListBox1_CellTextPaint(graphics, 0, 9);
    EXPECT_EQ(graphics.foreColor, QColor(0, 75, 127));
}

TEST(DatePicker, RedatesTheCurrentRowFromAClickOnItsDate)
{
    // The second row's date cannot be read as a date and must survive the later OK unchanged.
    testsupport::writeDayTableFile({fileLine("3/14/26", {"6"}), fileLine("someday", {"7"})});
    Window1& window = testsupport::openMainWindow();
    platform::ListBox& list = window.ListBox1();
    const QRect dateCell = list.visualRect(list.model()->index(0, 0));
    // A click on a date cell makes its row current and opens the picker on that row's date.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, dateCell.center());
    ASSERT_TRUE(DateWindow::hasInstance());
    DateWindow& picker = DateWindow::instance();
    EXPECT_TRUE(picker.isVisible());
    EXPECT_EQ(picker.CalendarControl1().selectedDate(), QDate(2026, 3, 14));
    EXPECT_EQ(list.listIndex(), 0);
    picker.CalendarControl1().setSelectedDate(QDate(2026, 3, 15));
    QTest::mouseClick(&picker.PushButton1(), Qt::LeftButton);
    // OK rewrites the date text and its key in column 10.
    EXPECT_EQ(list.cell(0, 0), QStringLiteral("3/15/26"));
    EXPECT_EQ(list.cell(0, 10), SortKeys::dateKey(QDate(2026, 3, 15)));
    // Processing events lets the picker's deferred deletion run.
    QApplication::processEvents();
    EXPECT_FALSE(DateWindow::hasInstance());

    // Cancel, and OK with no current row, change nothing.
    DateWindow::instance().show();
    QTest::mouseClick(&DateWindow::instance().PushButton2(), Qt::LeftButton);
    list.setListIndex(-1);
    DateWindow::instance().CalendarControl1().setSelectedDate(QDate(2030, 1, 1));
    // OK with no current row is called directly and must change neither row.
    DateWindow::instance().PushButton1_Action();
    EXPECT_EQ(column(list, 0), (QStringList{"3/15/26", "someday"}));
}

// The picker opens on the clicked day and is set to another before each way
// out: only OK and Return write that other day.
TEST(DatePicker, OnlyOkAndReturnTakeTheChosenDay)
{
    testsupport::writeDayTableFile({fileLine("3/14/26", {"6"})});
    Window1& window = testsupport::openMainWindow();
    platform::ListBox& list = window.ListBox1();
    const QString oldKey = list.cell(0, 10);
    // Each way out is paired with the date text expected afterwards. Only Return keeps the 20th
    // picked in the calendar.
    const struct { const char* way; std::function<void(DateWindow&)> leave; const char* date; } ways[] = {
        {"Cancel", [](DateWindow& picker) { QTest::mouseClick(&picker.PushButton2(), Qt::LeftButton); }, "3/14/26"},
        {"Escape", [](DateWindow& picker) { QTest::keyClick(&picker, Qt::Key_Escape); }, "3/14/26"},
        {"close box", [](DateWindow& picker) { picker.close(); }, "3/14/26"},
        {"Return", [](DateWindow& picker) { QTest::keyClick(&picker, Qt::Key_Return); }, "3/20/26"},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        const QRect dateCell = list.visualRect(list.model()->index(0, 0));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, dateCell.center());
        ASSERT_TRUE(DateWindow::hasInstance());
        DateWindow& picker = DateWindow::instance();
        ASSERT_EQ(picker.CalendarControl1().selectedDate(), QDate(2026, 3, 14));
        picker.CalendarControl1().setSelectedDate(QDate(2026, 3, 20));
        way.leave(picker);
        // Deferred deletes are flushed so that hasInstance reports whether the picker was
        // destroyed by this way out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(DateWindow::hasInstance());
        EXPECT_EQ(list.cell(0, 0), QString::fromLatin1(way.date));
    }
    // Only the last way, Return, changed the date, so the key must now be that of the 20th.
    EXPECT_NE(list.cell(0, 10), oldKey);
    EXPECT_EQ(list.cell(0, 10), SortKeys::dateKey(QDate(2026, 3, 20)));
}

TEST(DatePicker, AClickOnAnotherColumnOpensNoPicker)
{
    testsupport::writeDayTableFile({fileLine("3/14/26", {"6"})});
    Window1& window = testsupport::openMainWindow();
    platform::ListBox& list = window.ListBox1();
    // Column 8 is the row's average; clicking it does not open the picker.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(0, 8)).center());
    EXPECT_FALSE(DateWindow::hasInstance());
}
