/*
 * Works out a Graph from the selected rows of the day table. build reads the selected positions
 * once and makes one pass over them. For the glucose chart that pass gathers the series and day
 * labels; for the weight chart it finds only the glucose top. That top then gives the tick step
 * and, with headroom added, the scale. The weight chart takes a second pass for the weights, since
 * its scale starts from that enlarged glucose top. The step helpers all round through readableStep
 * to 1, 2 or 5 times a power of ten.
 */
#include "core/GraphData.h"

#include "platform/Dates.h"

#include <algorithm>
#include <cmath>

namespace GraphData {

namespace {

using DayTableColumns::kDate;
using DayTableColumns::kWeight;
// The readings and the Average, which set the glucose scale.
constexpr int kFirstGlucoseColumn = DayTableColumns::kFirstReading;
constexpr int kLastGlucoseColumn = DayTableColumns::kAverage;
// Index 8, the last slot of points: only weighDays fills it, and gatherGlucose's loop stops before
// it.
constexpr int kWeightSeries = kSeriesCount - 1;

// Series 1 and 2 number their points as they come; the others take the row's place.
bool numbersItsPoints(int series)
{
    // Index 0 is series 1 (the averages) and index 1 is series 2; averages on rows 3 and 7 get x 1
    // and 2, while a series-3 point on row 7 gets x 7.
    return series <= 1;
}

void gatherGlucose(const DayRows& rows, const std::vector<int>& selected, const Choice& choice, Graph& graph)
{
    // Each series counts its own points from 1; a counter moves only when a point is added, so
    // skipped days leave no gap.
    std::array<double, kSeriesCount> runningCount;
    runningCount.fill(1);
    graph.dayLabels.reserve(selected.size());
    for (int row : selected) {
        const QString date = rows.text(row, kDate);
        if (graph.firstDate.isEmpty())
            graph.firstDate = date;
        graph.lastDate = date;
        // The days axis is that of the averages, which number only the days
        // that have an Average: the n-th label is the n-th such day.
        if (rows.number(row, DayTableColumns::kAverage) > 0)
            graph.dayLabels.push_back(date);
        for (int series = 0; series < kSeriesCount - 1; ++series) {
            const double value = rows.number(row, kColumnOfSeries[std::size_t(series)]);
            // The top takes each charted column's value whether or not its period box is ticked,
            // so unticking a series does not rescale the chart.
            if (value > graph.topValue)
                graph.topValue = value;
            // The negated test drops zeros and negatives, and also values that are not numbers.
            if (!choice.periods[std::size_t(series)] || !(value > 0))
                continue;
            double& count = runningCount[std::size_t(series)];
            const double x = numbersItsPoints(series) ? count++ : double(row);
            graph.points[std::size_t(series)].push_back({x, value});
        }
    }
}

void gatherForWeight(const DayRows& rows, const std::vector<int>& selected, Graph& graph)
{
    for (int row : selected) {
        const QString date = rows.text(row, kDate);
        if (graph.firstDate.isEmpty())
            graph.firstDate = date;
        graph.lastDate = date;
        // The weight chart still scans the readings and the Average, because weighDays starts its
        // scale from this glucose top.
        for (int column = kFirstGlucoseColumn; column <= kLastGlucoseColumn; ++column) {
            const double value = rows.number(row, column);
            if (value > graph.topValue)
                graph.topValue = value;
        }
    }
}

// The weight scale starts from the glucose top, so readings far above every
// weight squeeze the weights into the bottom of the chart.
void weighDays(const DayRows& rows, const std::vector<int>& selected, Graph& graph)
{
    double top = graph.topValue;
    // With no weight other than 0 among the rows, bottom stays at this start and weightBottom
    // comes out as 997.
    double bottom = 1000;
    for (int row : selected) {
        const double weight = rows.number(row, kWeight);
        if (weight > top)
            top = weight;
        // A negative weight still lowers the bottom, though only weights above 0 become points.
        if (weight != 0 && weight < bottom)
            bottom = weight;
        if (weight > 0)
            graph.points[kWeightSeries].push_back({double(row), weight});
    }
    // Example: a glucose top of 12 after headroom and weights from 70 to 82 give a scale from 67
    // to 85, stepped by readableStep(18, 12) = 2.
    graph.weightTop = top + 3;
    graph.weightBottom = bottom - 3;
    graph.weightStep = weightStep(graph.weightBottom, graph.weightTop);
}

} // namespace

double tickStep(double highest)
{
    // The boundaries are exclusive: a top of exactly 50 gives 5, and one of exactly 20 gives 1.
    if (highest > 50)
        return 10;
    if (highest > 35)
        return 5;
    if (highest > 20)
        return 2;
    return 1;
}

double withHeadroom(double highest)
{
    // build applies this after tickStep, so the tick step comes from the raw top, not the enlarged
    // one.
    return highest * 1.15;
}

int daySpan(const QString& firstDate, const QString& lastDate, QDate undatedDay)
{
    const QDate first = platform::parseDate(firstDate).value_or(undatedDay);
    const QDate last = platform::parseDate(lastDate).value_or(undatedDay);
    // The seconds apart are divided by a day's 86400 and truncated toward zero, so a part day is
    // dropped and a last date before the first gives a negative span.
    return int(std::trunc((platform::totalSeconds(last) - platform::totalSeconds(first)) / 86400));
}

double readableStep(double range, int mostSteps)
{
    // Zero, negative, NaN or infinite ranges and a step count below 1 all fall back to 1 before
    // the logarithm is taken.
    if (!(range > 0) || !std::isfinite(range) || mostSteps < 1)
        return 1;
    const double least = range / mostSteps;
    // Example: range 115 in 12 steps gives least 9.58 and power 1; 1, 2 and 5 all fall short, so
    // the step is 10.
    const double power = std::pow(10.0, std::floor(std::log10(least)));
    for (double multiple : {1.0, 2.0, 5.0}) {
        // A hair of tolerance so that 0.3 / 3 still takes 0.1.
        if (multiple * power >= least * (1 - 1e-9))
            return multiple * power;
    }
    // Reached when least is above 5 times its power, as 7 gives 10.
    return 10 * power;
}

double glucoseStep(double topValue)
{
    return readableStep(topValue, 12);
}

double weightStep(double bottom, double top)
{
    return readableStep(top - bottom, 12);
}

double dayStep(int selectedDays, double tickStep)
{
    // n days have n - 1 gaps, so one selected day gives range 0 and then step 1.
    const double days = readableStep(selectedDays - 1, 40);
    // The step is never below the tick step or one day: 200 days give readableStep(199, 40) = 5,
    // raised to 10 when the tick step is 10.
    return std::max({days, tickStep, 1.0});
}

Graph build(const DayRows& rows, const Choice& choice, QDate undatedDay)
{
    Graph graph;
    const std::vector<int> selected = rows.selectedRows();
    graph.selectedDays = int(selected.size());
    if (choice.weight)
        gatherForWeight(rows, selected, graph);
    else
        gatherGlucose(rows, selected, choice, graph);
    graph.tickStep = tickStep(graph.topValue);
    graph.topValue = withHeadroom(graph.topValue);
    graph.daySpan = daySpan(graph.firstDate, graph.lastDate, undatedDay);
    if (choice.weight) {
        weighDays(rows, selected, graph);
    } else {
        // This uses the top with headroom, so the steps cover the enlarged scale.
        graph.glucoseStep = glucoseStep(graph.topValue);
        graph.dayStep = dayStep(graph.selectedDays, graph.tickStep);
    }
    return graph;
}

} // namespace GraphData
