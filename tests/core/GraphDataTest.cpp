// The graph's arithmetic over a day table given as texts: what a month of
// selected days gives the glucose chart and the weight chart.
#include "core/GraphData.h"

#include "platform/NumberText.h"

#include "support/Printers.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <set>

using GraphData::Point;

inline void PrintTo(const Point& p, std::ostream* out) { *out << "(" << p.x << ", " << p.y << ")"; }

namespace {

// A day table of text rows: date, seven readings, Average, Weight.
class TextTable : public GraphData::DayRows {
public:
    // Ten cells to a row; a row's index in this vector is the position build is given.
    std::vector<QStringList> rows;
    // Indices of the selected rows; the set keeps them ascending and unique, and selectedRows
    // hands them on in that order.
    std::set<int> selected;

    // Adds a row and returns its position.
    int add(const QString& date, const QStringList& readings, const QString& average, const QString& weight = {},
            bool select = true)
    {
        // Cells follow the layout build reads: column 0 the date, 1 to 7 the readings, 8 the
        // Average, 9 the Weight. readings.value pads a short list with empty strings.
        QStringList cells{date};
        for (int i = 0; i < 7; ++i)
            cells << readings.value(i);
        cells << average << weight;
        rows.push_back(cells);
        if (select)
            selected.insert(int(rows.size()) - 1);
        return int(rows.size()) - 1;
    }
    // A row whose eight glucose cells all hold the value.
    int addFull(const QString& date, const QString& value, const QString& weight = {}, bool select = true)
    {
        // All seven readings and the Average equal value, so with "6" the day's highest glucose is
        // 6 and the scale top 6.9.
        return add(date, QStringList(7, value), value, weight, select);
    }

    std::vector<int> selectedRows() const override { return {selected.begin(), selected.end()}; }
    // QStringList::value gives an empty string for a column past the row's end.
    QString text(int row, int column) const override { return rows[std::size_t(row)].value(column); }
    // Numbers come from platform::numberOf on the cell text; the expectations below take 8.25 from
    // "8.25abc" and keep no point for "high".
    double number(int row, int column) const override { return platform::numberOf(text(row, column)); }
};

// Every period box checked, with the weight chart left off.
GraphData::Choice allPeriods()
{
    GraphData::Choice choice;
    choice.periods.fill(true);
    return choice;
}

// The weight chart with no period checked, so the glucose series stay empty.
GraphData::Choice weightChart()
{
    GraphData::Choice choice;
    choice.weight = true;
    return choice;
}

// Keeps only positions, for series whose values need not be checked.
std::vector<double> xs(const std::vector<Point>& points)
{
    std::vector<double> found;
    for (const Point& p : points)
        found.push_back(p.x);
    return found;
}

// The day build and daySpan take as today; an empty or unreadable date counts as this day, which
// fixes the spans below.
const QDate kToday(2026, 3, 15);

} // namespace

TEST(GraphData, TickStepAndTopFollowTheHighestReadingOrAverage)
{
    struct Case {
        double highest;
        int column;  // where the highest stands: 1 to 7 a reading, 8 the Average
        double step;
        double top;
    };
    const Case cases[] = {
        {10, 1, 1, 11.5}, {20, 8, 1, 23}, {20.1, 4, 2, 23.115}, {35, 7, 2, 40.25}, {40, 3, 5, 46},
        {50, 8, 5, 57.5},  {50.5, 2, 10, 58.075}, {287, 6, 10, 330.05},
    };
    for (const Case& c : cases) {
        TextTable table;
        // Every cell starts at 4.5. The conditional below is an lvalue naming either the Average
        // or one reading, so a single assignment puts the highest value where the case says.
        QStringList readings(7, QStringLiteral("4.5"));
        QString average = QStringLiteral("4.5");
        (c.column == 8 ? average : readings[c.column - 1]) = platform::numberText(c.highest);
        table.add(QStringLiteral("3/1/26"), readings, average, QStringLiteral("900"));
        // A weight of 900 and an unselected row of 999 both exceed the highest, yet the top still
        // follows it, so neither enters the glucose scale. For example, 20.1 gives 20.1 × 1.15 =
        // 23.115 with step 2, even with the empty Choice.
        table.addFull(QStringLiteral("3/2/26"), QStringLiteral("999"), {}, false);
        const GraphData::Graph graph = GraphData::build(table, {}, kToday);
        EXPECT_EQ(graph.tickStep, c.step) << c.highest;
        EXPECT_DOUBLE_EQ(graph.topValue, c.top) << c.highest;
    }
}

TEST(GraphData, RunningCountsAndRowPositions)
{
    // Rows 2, 5 and 9 selected, each with a value in every column.
    TextTable table;
    for (int row = 0; row < 10; ++row)
        table.addFull(QStringLiteral("3/%1/26").arg(row + 1), QStringLiteral("6.%1").arg(row), QStringLiteral("70"),
                      row == 2 || row == 5 || row == 9);
    const GraphData::Graph graph = GraphData::build(table, allPeriods(), kToday);
    EXPECT_EQ(graph.selectedDays, 3);
    // The Average in series 0 and the first reading in series 1 number their points 1, 2, 3 by
    // count, while series 2 to 7 use the row's index in the table.
    EXPECT_EQ(graph.points[0], (std::vector<Point>{{1, 6.2}, {2, 6.5}, {3, 6.9}}));
    EXPECT_EQ(xs(graph.points[1]), (std::vector<double>{1, 2, 3}));
    for (int series = 2; series < 8; ++series)
        EXPECT_EQ(xs(graph.points[std::size_t(series)]), (std::vector<double>{2, 5, 9})) << series + 1;
    EXPECT_TRUE(graph.points[8].empty()) << "the weight belongs to the weight chart";
    EXPECT_EQ(graph.dayLabels, (std::vector<QString>{"3/3/26", "3/6/26", "3/10/26"}));
}

TEST(GraphData, CellsWithoutAPositiveNumberAreSkipped)
{
    TextTable table;
    table.add(QStringLiteral("3/1/26"), {"5.1", "7.0"}, QStringLiteral("6.1"));
    // Before Breakfast empty, After Breakfast not a number, the Average 0.
    table.add(QStringLiteral("3/2/26"), {"", "high", "-2", "0"}, QStringLiteral("0"));
    table.add(QStringLiteral("3/3/26"), {"5.5", "8.25abc"}, QStringLiteral("6.9"));
    const GraphData::Graph graph = GraphData::build(table, allPeriods(), kToday);
    EXPECT_EQ(graph.points[0], (std::vector<Point>{{1, 6.1}, {2, 6.9}}));
    // Series 2 numbers on without a gap; series 3 keeps the rows' places.
    EXPECT_EQ(graph.points[1], (std::vector<Point>{{1, 5.1}, {2, 5.5}}));
    // Series 2 uses row indices 0 and 2 and skips the middle row's "high". Series 3 and 4 got only
    // -2 and 0, neither positive, so both stay empty.
    EXPECT_EQ(graph.points[2], (std::vector<Point>{{0, 7.0}, {2, 8.25}}));
    EXPECT_TRUE(graph.points[3].empty());
    EXPECT_TRUE(graph.points[4].empty());
    // The top is the highest kept value among readings and averages, 8.25, times 1.15.
    EXPECT_DOUBLE_EQ(graph.topValue, 8.25 * 1.15);
    // Each average stands over its own day's date.
    EXPECT_EQ(graph.dayLabels, (std::vector<QString>{"3/1/26", "3/3/26"}));
}

TEST(GraphData, OnlyCheckedPeriodsGetPoints)
{
    TextTable table;
    table.addFull(QStringLiteral("3/1/26"), QStringLiteral("6"));
    GraphData::Choice afterLunch;
    // periods[4] is series 4, and the loop checks that only it gets a point.
    afterLunch.periods[4] = true;
    const GraphData::Graph graph = GraphData::build(table, afterLunch, kToday);
    for (int series = 0; series < GraphData::kSeriesCount; ++series)
        EXPECT_EQ(graph.points[std::size_t(series)].size(), series == 4 ? 1u : 0u) << series + 1;
    // Every box clear: the scale still comes from the readings.
    const GraphData::Graph none = GraphData::build(table, {}, kToday);
    // The row's highest, 6, times 1.15 gives 6.9.
    EXPECT_DOUBLE_EQ(none.topValue, 6.9);
}

TEST(GraphData, FirstDateIsTheFirstOneGivenLastDateIsTheLastRows)
{
    TextTable table;
    table.addFull(QString(), QStringLiteral("6"));
    table.addFull(QStringLiteral("3/2/26"), QStringLiteral("6"), {}, false);
    table.addFull(QStringLiteral("3/3/26"), QStringLiteral("6"));
    table.addFull(QStringLiteral("3/4/26"), QStringLiteral("6"));
    table.addFull(QString(), QStringLiteral("6"));
    for (const GraphData::Choice& choice : {allPeriods(), weightChart()}) {
        const GraphData::Graph graph = GraphData::build(table, choice, kToday);
        // firstDate skips row 0's empty date and the unselected row 1, taking row 2's. lastDate is
        // the last selected row's date, even when it is empty. Both charts agree.
        EXPECT_EQ(graph.firstDate, QStringLiteral("3/3/26"));
        EXPECT_EQ(graph.lastDate, QString());
        EXPECT_EQ(graph.selectedDays, 4);
    }
}

TEST(GraphData, NoSelectedDay)
{
    TextTable table;
    table.addFull(QStringLiteral("3/1/26"), QStringLiteral("9"), QStringLiteral("70"), false);
    const GraphData::Graph glucose = GraphData::build(table, allPeriods(), kToday);
    EXPECT_EQ(glucose.firstDate, QString());
    EXPECT_EQ(glucose.lastDate, QString());
    EXPECT_EQ(glucose.selectedDays, 0);
    // With nothing selected the top is 0 and the step falls back to 1.
    EXPECT_EQ(glucose.topValue, 0);
    EXPECT_EQ(glucose.tickStep, 1);
    EXPECT_EQ(glucose.daySpan, 0);
    for (const auto& points : glucose.points)
        EXPECT_TRUE(points.empty());
    const GraphData::Graph weight = GraphData::build(table, weightChart(), kToday);
    // No weight at all leaves the bottom at 997 and the top at the glucose top of 0 plus 3.
    EXPECT_EQ(weight.weightBottom, 997);
    EXPECT_EQ(weight.weightTop, 3);
}

TEST(GraphData, WeightChartScale)
{
    struct Case {
        const char* name;
        QStringList weights;
        QString reading;
        std::vector<Point> points;
        double top, bottom, step;
    };
    const Case cases[] = {
        // A weight above every reading times 1.15: that weight plus 3.
        {"weights above the readings", {"72.5", "71", "73.4"}, "9", {{0, 72.5}, {1, 71}, {2, 73.4}}, 76.4, 68, 1},
        // A reading of 200 times 1.15 above every weight of 150.
        {"readings above the weights", {"150", "150", "150"}, "200", {{0, 150}, {1, 150}, {2, 150}}, 233, 147, 10},
        {"a weight of 0", {"70", "0", "72"}, "9", {{0, 70}, {2, 72}}, 75, 67, 1},
        {"a negative weight", {"70", "-5", "72"}, "9", {{0, 70}, {2, 72}}, 75, -8, 10},
        // The scale runs downward: no step fits it, and 1 stands in.
        {"no weight", {"", "", ""}, "9", {}, 9 * 1.15 + 3, 997, 1},
    };
    for (const Case& c : cases) {
        TextTable table;
        for (int row = 0; row < 3; ++row)
            table.addFull(QStringLiteral("3/%1/26").arg(row + 1), c.reading, c.weights[row]);
        // In the first case the top is the highest weight plus 3, 73.4 + 3 = 76.4, and the bottom
        // the lowest minus 3, 71 − 3 = 68. In the second, the glucose top 200 × 1.15 = 230 exceeds
        // every weight, giving 233, with 150 − 3 = 147 below.
        const GraphData::Graph graph = GraphData::build(table, weightChart(), kToday);
        EXPECT_EQ(graph.points[8], c.points) << c.name;
        EXPECT_DOUBLE_EQ(graph.weightTop, c.top) << c.name;
        EXPECT_DOUBLE_EQ(graph.weightBottom, c.bottom) << c.name;
        EXPECT_DOUBLE_EQ(graph.weightStep, c.step) << c.name;
        // The weight chart fills only series 8.
        for (int series = 0; series < 8; ++series)
            EXPECT_TRUE(graph.points[std::size_t(series)].empty()) << c.name;
    }
}

TEST(GraphData, DaySpanReadsTheDatesWithTheOneParser)
{
    struct Case {
        const char* first;
        const char* last;
        int span;
    };
    const Case cases[] = {
        {"3/1/26", "3/8/26", 7},
        {"3/8/26", "3/8/26", 0},
        {"3/8/26", "3/1/26", -7},  // a descending sort
        {"Sun, Mar 1, 2026", "2026-03-31", 30},
        {"2/25/26", "3/15/2026", 18},  // across the change of clock time in March
        {"not a date", "3/20/26", 5},  // counts as the undated day, March 15
        {"3/1/26", "", 14},
        {"", "", 0},
    };
    // The span is last minus first in days, negative when the dates fall. Slashed two- and
    // four-digit years, the named form and the ISO form all go through one parser, and an empty
    // last date counts as today.
    for (const Case& c : cases)
        EXPECT_EQ(GraphData::daySpan(QString::fromUtf8(c.first), QString::fromUtf8(c.last), kToday), c.span)
            << c.first << " to " << c.last;
    TextTable table;
    table.addFull(QStringLiteral("3/1/26"), QStringLiteral("6"));
    table.addFull(QStringLiteral("3/8/26"), QStringLiteral("6"));
    // build's daySpan comes from the first and last selected dates, seven days apart here.
    EXPECT_EQ(GraphData::build(table, allPeriods(), kToday).daySpan, 7);
}

TEST(GraphData, ReadableSteps)
{
    struct Case {
        const char* name;
        double value;
        double step;
    };
    const Case glucose[] = {
        {"mmol/L, a month up to 15", 17.25, 2}, {"up to 10", 11.5, 1}, {"up to 20", 23, 2},
        {"mg/dL up to 250", 287.5, 50},          {"mg/dL up to 160", 184, 20}, {"small", 0.69, 0.1},
        {"nothing", 0, 1},
    };
    // glucoseStep picks a readable step for a scale top: 17.25 gets 2, 287.5 gets 50, and 0 falls
    // back to 1.
    for (const Case& c : glucose)
        EXPECT_DOUBLE_EQ(GraphData::glucoseStep(c.value), c.step) << c.name;

    struct DayCase {
        int days;
        double tickStep;
        double step;
    };
    const DayCase days[] = {
        {31, 1, 1}, {31, 2, 2}, {31, 10, 10}, {90, 1, 5}, {365, 1, 10}, {3650, 1, 100}, {100000, 5, 5000},
        {1, 1, 1},  {0, 1, 1},
    };
    // In these cases dayStep is never below tickStep and grows with the span, from 5 for 90 days
    // to 100 for 3650; 0 or 1 day gives 1.
    for (const DayCase& c : days)
        EXPECT_DOUBLE_EQ(GraphData::dayStep(c.days, c.tickStep), c.step) << c.days << " days";
}
