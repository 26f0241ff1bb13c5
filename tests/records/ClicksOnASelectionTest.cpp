// Mouse clicks on a selection of several days, as a person makes them with
// the Daily drawer open: a plain click on any cell selects the one day it
// lands on, Shift-click and Ctrl-click extend and toggle. What "-" then
// removes, the day the drawer shows and the cell typed into all follow.
#include "app/App.h"
#include "core/DayTableColumns.h"
#include "mainwindow/DateWindow.h"
#include "records/detailsWindow.h"

#include "records/DrawerTesting.h"
#include "records/KeyTyping.h"
#include "support/DayTableFixture.h"
#include "support/WidgetTests.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using testsupport::fileLine;

namespace {

struct Clicking {
    const char* name;
    int row;
    int column;
    Qt::KeyboardModifiers modifiers;
    // What the person types next: into the cell clicked, or "" for nothing.
    const char* typed;
    std::vector<int> selected;
    // The day the drawer shows, by its label.
    const char* drawerShows;
    // The dates left after "-".
    QStringList left;
};

void PrintTo(const Clicking& clicking, std::ostream* out)
{
    *out << clicking.name;
}

class ClicksOnASelection : public ::testing::TestWithParam<Clicking> {};

constexpr int kDate = DayTableColumns::kDate;
constexpr int kBeforeBreakfast = DayTableColumns::kFirstReading;
constexpr int kAfterSupper = DayTableColumns::kFirstReading + 5;
constexpr int kAverage = DayTableColumns::kAverage;
constexpr int kWeight = DayTableColumns::kWeight;

const QStringList kDates{"12/2/26", "12/3/26", "12/4/26", "12/5/26", "12/6/26"};
// Each day's Before Bed reading: the averages row tells which days it covers.
const double kBeforeBed[] = {2, 4, 6, 8, 20};

// The Before Bed average over the selected days while two or more are selected, else over all.
QString beforeBedAverage(const std::vector<int>& selected)
{
    std::vector<int> rows = selected;
    if (rows.size() < 2)
        rows = {0, 1, 2, 3, 4};
    double sum = 0;
    for (const int row : rows)
        sum += kBeforeBed[row];
    return QString::number(sum / double(rows.size()), 'f', 1);
}

} // namespace

// Five days, 12/2/26 to 12/6/26 (rows 0 to 4); the drawer opened on
// 12/3/26, then 12/3/26 to 12/5/26 selected by a click on the first's
// Average and a Shift-click on the last's, as the person selects them.
TEST_P(ClicksOnASelection, SelectWhatTheClickMeans)
{
    const Clicking& c = GetParam();
    App::instance();
    QStringList lines;
    for (int row = 0; row < kDates.size(); ++row)
        lines << fileLine(kDates[row], {"5.1", "6.2", "7.3", "8.4", "9.5", "10.6", QString::number(kBeforeBed[row])},
                          QStringLiteral("70"));
    testsupport::writeDayTableFile(lines);
    Window1& window = testsupport::openMainWindow();
    window.activateWindow();
    platform::ListBox& list = window.ListBox1();
    testsupport::clickRow(window, 1);
    testsupport::clickToolbar(window, QStringLiteral("DailyBtn"));
    testsupport::clickRow(window, 3, Qt::ShiftModifier);
    ASSERT_EQ(list.selectedRows(), (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(window.StaticText23().text(), beforeBedAverage({1, 2, 3}));
    // The click brings the window to the front, as the window manager does.
    window.activateWindow();

    testsupport::clickCell(list, c.row, c.column, c.modifiers);
    if (DateWindow::hasInstance())
        DateWindow::instance().close();
    QApplication::processEvents();
    if (*c.typed) {
        window.activateWindow();
        testsupport::pressKeys(QString::fromUtf8(c.typed) + QStringLiteral("<Return>"));
    }
    EXPECT_EQ(list.selectedRows(), c.selected);
    EXPECT_EQ(window.StaticText23().text(), beforeBedAverage(c.selected));
    EXPECT_EQ(detailsWindow::instance().StaticText3().text(), QString::fromUtf8(c.drawerShows));
    for (int row = 0; row < list.rowCount(); ++row)
        for (const int column : {kBeforeBreakfast, kAfterSupper, kWeight}) {
            const bool typedHere = *c.typed && row == c.row && column == c.column;
            const QString was = column == kWeight ? QStringLiteral("70")
                                : column == kBeforeBreakfast ? QStringLiteral("5.1")
                                                             : QStringLiteral("10.6");
            EXPECT_EQ(list.cell(row, column), typedHere ? QString::fromUtf8(c.typed) : was) << row << ", " << column;
        }

    QTest::mouseClick(&window.BevelButton2(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(testsupport::column(list, kDate), c.left);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, ClicksOnASelection,
    ::testing::Values(
        Clicking{"OnTheDateOfASelectedDay", 2, kDate, {}, "", {2}, "Fri, Dec 4, 2026",
                 {"12/2/26", "12/3/26", "12/5/26", "12/6/26"}},
        Clicking{"OnAReadingOfASelectedDay", 2, kBeforeBreakfast, {}, "9", {2}, "Fri, Dec 4, 2026",
                 {"12/2/26", "12/3/26", "12/5/26", "12/6/26"}},
        Clicking{"OnALaterReadingOfASelectedDay", 2, kAfterSupper, {}, "9", {2}, "Fri, Dec 4, 2026",
                 {"12/2/26", "12/3/26", "12/5/26", "12/6/26"}},
        Clicking{"OnTheWeightOfASelectedDay", 2, kWeight, {}, "9", {2}, "Fri, Dec 4, 2026",
                 {"12/2/26", "12/3/26", "12/5/26", "12/6/26"}},
        Clicking{"OnTheAverageOfASelectedDay", 2, kAverage, {}, "", {2}, "Fri, Dec 4, 2026",
                 {"12/2/26", "12/3/26", "12/5/26", "12/6/26"}},
        Clicking{"OnAReadingOfTheCurrentDay", 3, kBeforeBreakfast, {}, "9", {3}, "Sat, Dec 5, 2026",
                 {"12/2/26", "12/3/26", "12/4/26", "12/6/26"}},
        Clicking{"OnTheDateOfTheCurrentDay", 3, kDate, {}, "", {3}, "Sat, Dec 5, 2026",
                 {"12/2/26", "12/3/26", "12/4/26", "12/6/26"}},
        Clicking{"OnAReadingOfTheFirstSelectedDay", 1, kBeforeBreakfast, {}, "9", {1}, "Thu, Dec 3, 2026",
                 {"12/2/26", "12/4/26", "12/5/26", "12/6/26"}},
        Clicking{"OnAReadingOfAnUnselectedDay", 0, kAfterSupper, {}, "9", {0}, "Wed, Dec 2, 2026",
                 {"12/3/26", "12/4/26", "12/5/26", "12/6/26"}},
        Clicking{"OnTheDateOfAnUnselectedDay", 4, kDate, {}, "", {4}, "Sun, Dec 6, 2026",
                 {"12/2/26", "12/3/26", "12/4/26", "12/5/26"}},
        Clicking{"OnTheWeightOfAnUnselectedDay", 4, kWeight, {}, "9", {4}, "Sun, Dec 6, 2026",
                 {"12/2/26", "12/3/26", "12/4/26", "12/5/26"}},
        Clicking{"OnTheAverageOfAnUnselectedDay", 0, kAverage, {}, "", {0}, "Wed, Dec 2, 2026",
                 {"12/3/26", "12/4/26", "12/5/26", "12/6/26"}},
        Clicking{"CtrlOnASelectedDay", 2, kAverage, Qt::ControlModifier, "", {1, 3}, "Thu, Dec 3, 2026",
                 {"12/2/26", "12/4/26", "12/6/26"}},
        Clicking{"CtrlOnAnUnselectedDay", 0, kAverage, Qt::ControlModifier, "", {0, 1, 2, 3}, "Wed, Dec 2, 2026",
                 {"12/6/26"}},
        Clicking{"ShiftOnAnUnselectedDay", 4, kAverage, Qt::ShiftModifier, "", {1, 2, 3, 4}, "Sun, Dec 6, 2026",
                 {"12/2/26"}}));
