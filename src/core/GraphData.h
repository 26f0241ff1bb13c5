#pragma once

#include "core/DayTableColumns.h"

#include <QDate>
#include <QString>

#include <array>
#include <vector>

// The graph of the days selected in the day table, worked out without a
// window: one pass over the selected rows gathers the date range, the day
// count, the top of the glucose scale and the points of every series charted.
// Series 1 holds the daily averages, series 2 to 8 the seven test periods and
// series 9 the weight.
namespace GraphData {

// What the graph reads of the day table.
class DayRows {
public:
    virtual ~DayRows() = default;
    // The positions of the selected rows in the whole table, ascending.
    virtual std::vector<int> selectedRows() const = 0;
    virtual QString text(int row, int column) const = 0;
    // The cell's text read as a number: 0 when it does not start with one.
    virtual double number(int row, int column) const = 0;
};

inline constexpr int kSeriesCount = 9;
// The day-table column each series charts: the Average, the readings before
// and after breakfast, lunch and supper and before bed, the Weight.
inline constexpr std::array<int, kSeriesCount> kColumnOfSeries{
    DayTableColumns::kAverage,
    DayTableColumns::kFirstReading,
    DayTableColumns::kFirstReading + 1,
    DayTableColumns::kFirstReading + 2,
    DayTableColumns::kFirstReading + 3,
    DayTableColumns::kFirstReading + 4,
    DayTableColumns::kFirstReading + 5,
    DayTableColumns::kLastReading,
    DayTableColumns::kWeight};
static_assert(DayTableColumns::kFirstReading + 6 == DayTableColumns::kLastReading);

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

// Which chart to work out: the glucose chart with the series whose period
// box is checked (series 1 to 8, "Daily Averages" first), or the weight chart.
struct Choice {
    bool weight = false;
    std::array<bool, kSeriesCount - 1> periods{};
};

struct Graph {
    // The date text of the first selected row that has one, and of the last
    // selected row, whatever it holds.
    QString firstDate;
    QString lastDate;
    int selectedDays = 0;
    // The glucose scale runs from 0 to this: the highest reading or Average
    // of the selected days with 15 % headroom.
    double topValue = 0;
    // The horizontal tick step the highest value suggests: 1, 2, 5 or 10.
    double tickStep = 1;
    // Whole days from the first date to the last.
    int daySpan = 0;
    // The weight chart's scale: the highest weight, or the glucose top when
    // that is higher, plus 3, down to the lowest weight other than 0 minus 3.
    double weightTop = 0;
    double weightBottom = 0;
    // A readable step along the weight scale.
    double weightStep = 1;
    // The points of series 1 to 9 (index 0 to 8). Series 1 and 2 number
    // their points 1, 2, 3 ... in the order they come; series 3 to 9 place
    // them at the row's position in the whole table. Only the series of the
    // chart worked out get points.
    std::array<std::vector<Point>, kSeriesCount> points;
    // The glucose chart's readable steps: along the glucose scale, and along
    // the days, whose labels are the date texts of the selected rows that
    // have an Average, in order: value n is where the n-th average stands.
    double glucoseStep = 1;
    double dayStep = 1;
    std::vector<QString> dayLabels;
};

// The date a text that is no date stands for in the day span.
Graph build(const DayRows& rows, const Choice& choice, QDate undatedDay = QDate::currentDate());

// The rules build follows, each on its own.
double tickStep(double highest);
double withHeadroom(double highest);
// Days from the first date to the last, each read by the one date parser;
// a text that is no date counts as undatedDay.
int daySpan(const QString& firstDate, const QString& lastDate, QDate undatedDay);
// The smallest of 1, 2 and 5 times a power of ten that crosses the range in
// at most mostSteps steps; 1 for an empty range.
double readableStep(double range, int mostSteps);
// Steps of the glucose scale from 0 to the top, or of the weight scale from
// its bottom to its top: at most twelve.
double glucoseStep(double topValue);
double weightStep(double bottom, double top);
// The step between labelled days: the tick step, or a round number of days
// that keeps the days to at most forty steps.
double dayStep(int selectedDays, double tickStep);

} // namespace GraphData
