// Series and data points as data holders: values, ranges handed to the axes,
// resolution and grid settings passed on.
#include "ChartTesting.h"

#include "chart/GTDataPoint.h"
#include "chart/GTSeries.h"
#include "chart/MissingObjectError.h"

namespace {

// Range bundles the four bounds so that a single EXPECT_EQ compares all of them. Its defaulted
// operator== compares the members in order.
struct Range { double xMin, xMax, yMin, yMax; bool operator==(const Range&) const = default; };
// googletest finds this PrintTo through argument-dependent lookup, so a failing Range is printed
// as its four bounds instead of raw bytes.
void PrintTo(const Range& r, std::ostream* out)
{
    *out << "X " << r.xMin << " to " << r.xMax << ", Y " << r.yMin << " to " << r.yMax;
}

// Reads the extremes the series keeps itself, as opposed to the bounds it gave its axes.
Range rangeOf(const GTSeries& series)
{
    return {series.XMin(), series.XMax(), series.YMin(), series.YMax()};
}

// Reads the bounds held by the two axes. The tests compare this with rangeOf to check whether the
// series passed its range on.
Range axesRangeOf(const GTSeries& series)
{
    return {series.XAxis()->minimum(), series.XAxis()->maximum(),
            series.YAxis()->minimum(), series.YAxis()->maximum()};
}

// The first value in ys becomes the point's primary Y and the rest are appended as extra Y values,
// so ys must not be empty. For example, stackedPoint(1, {7, 3, 4}) holds three Y values totalling
// 14.
std::shared_ptr<GTDataPoint> stackedPoint(double x, std::initializer_list<double> ys)
{
    auto point = std::make_shared<GTDataPoint>(x, *ys.begin());
    for (auto y = ys.begin() + 1; y != ys.end(); ++y)
        point->extraYValue(*y);
    return point;
}

} // namespace

TEST(GTDataPoint, ValuesCountsAndTotals)
{
    GTDataPoint point(2.5, 7);
    EXPECT_EQ(point.XValueCount(), 1);
    EXPECT_EQ(point.YValueCount(), 1);
    EXPECT_EQ(point.XValue(), 2.5);
    EXPECT_EQ(point.YValue(0), 7);
    // An index above or below the stored values reads as 0 instead of failing.
    EXPECT_EQ(point.YValue(1), 0.0);
    EXPECT_EQ(point.YValue(-1), 0.0);
    EXPECT_EQ(point.YTotal(), 7);
    // Extra values grow only the Y list. YTotal sums every Y value, 7 + 3 + 4 = 14, and the X
    // count stays at 1.
    point.extraYValue(3);
    point.extraYValue(4);
    EXPECT_EQ(point.YValueCount(), 3);
    EXPECT_EQ(point.YValue(2), 4);
    EXPECT_EQ(point.YTotal(), 14);
    EXPECT_EQ(point.XValueCount(), 1);
    // A point's default text size is 10, while a new series defaults to 9.
    EXPECT_EQ(point.textSize, 10);
    EXPECT_EQ(point.textFont, QStringLiteral("System"));
    EXPECT_EQ(point.Resolution(), 72);
}

TEST(GTDataPoint, SwapExchangesWholeLists)
{
    auto point = stackedPoint(1, {7, 3, 4});
    // The lists are exchanged whole: the three Y values become three X values totalling 14, and
    // the single X value 1 becomes the only Y. A second swap restores both lists.
    point->swapXY();
    EXPECT_EQ(point->XValueCount(), 3);
    EXPECT_EQ(point->XTotal(), 14);
    EXPECT_EQ(point->YValueCount(), 1);
    EXPECT_EQ(point->YValue(), 1);
    point->swapXY();
    EXPECT_EQ(point->YTotal(), 14);
    EXPECT_EQ(point->XValue(), 1);
}

TEST(GTSeries, NewSeriesDefaults)
{
    GTSeries series(0);
    EXPECT_EQ(series.Count(), 0);
    EXPECT_EQ(rangeOf(series), (Range{0, 0, 0, 0}));
    EXPECT_EQ(series.PenSize(), 1);
    EXPECT_EQ(series.PenColor(), QColor(0, 0, 0));
    EXPECT_EQ(series.PlotSymbolSize(), 2);
    EXPECT_FALSE(series.XGridVisible());
    EXPECT_FALSE(series.YGridVisible());
    EXPECT_EQ(series.Resolution(), 72);
    EXPECT_EQ(series.Type(), 0);
    EXPECT_FALSE(series.dataLabelsVisible);
    EXPECT_EQ(series.textFont, QStringLiteral("System"));
    EXPECT_EQ(series.textSize, 9);
    // Only the "Series " prefix and the presence of something after it are checked, not the exact
    // name.
    EXPECT_TRUE(series.Name().startsWith(QStringLiteral("Series ")));
    EXPECT_GT(series.Name().size(), 7);
    EXPECT_TRUE(series.XAxis()->horizontalTitle());
    EXPECT_TRUE(series.YAxis()->verticalTitle());
    EXPECT_EQ(series.XAxis()->GridPenSize(), 1);
    EXPECT_EQ(series.YAxis()->GridPenColor(), QColor(0, 0, 0));
    // Each call returns the same axis object, so settings made through it persist.
    EXPECT_EQ(series.XAxis(), series.XAxis());
    series.Type(12);
    EXPECT_EQ(series.Type(), 12);
}

TEST(GTSeries, RangeFollowsEveryAddAndRemoval)
{
    GTSeries series(0);
    // A single point gives a range whose minimum equals its maximum on both axes.
    series.AddDataValue(1, 5);
    EXPECT_EQ(rangeOf(series), (Range{1, 1, 5, 5}));
    series.AddDataValue(2, 9);
    series.AddDataValue(3, 7);
    EXPECT_EQ(rangeOf(series), (Range{1, 3, 5, 9}));
    EXPECT_EQ(axesRangeOf(series), rangeOf(series));

    series.SetYRange(0, 20);
    EXPECT_EQ(axesRangeOf(series), (Range{1, 3, 0, 20}));
    // Adding a point recomputes the range from the data and overwrites the manual Y range of 0 to
    // 20 on both the series and its axes.
    series.AddDataValue(4, 8);
    EXPECT_EQ(rangeOf(series), (Range{1, 4, 5, 9}));
    EXPECT_EQ(axesRangeOf(series), rangeOf(series));

    series.SetYRange(0, 20);
    // Indexes -1 and Count() are outside the list and are ignored, so the range set just before
    // stays as it is.
    series.RemoveDataValue(-1);
    series.RemoveDataValue(series.Count());
    EXPECT_EQ(rangeOf(series), (Range{1, 4, 0, 20}));

    // Removing the point (2, 9) recomputes from the rest, (1,5), (3,7) and (4,8), which gives Y 5
    // to 8.
    series.RemoveDataValue(1);  // the point holding the largest Y
    EXPECT_EQ(rangeOf(series), (Range{1, 4, 5, 8}));
    // Once the last point is gone the range is not reset: it keeps the values from (4, 8), the
    // last point left.
    while (series.Count() > 0)
        series.RemoveDataValue(0);
    EXPECT_EQ(rangeOf(series), (Range{4, 4, 8, 8}));
    // Reversed bounds are stored exactly as given, not reordered.
    series.SetXRange(10, 0);
    EXPECT_EQ(series.XAxis()->minimum(), 10);
    EXPECT_EQ(series.XAxis()->maximum(), 0);
}

TEST(GTSeries, EveryValueOfEveryPointCountsWhateverTheOrder)
{
    GTSeries first(3);
    // Every Y of a stacked point counts, so {7, 3, 4} gives Y 3 to 7 rather than 7 to 7.
    first.AddDataPoint(stackedPoint(1, {7, 3, 4}));
    EXPECT_EQ(rangeOf(first), (Range{1, 1, 3, 7}));
    first.AddDataValue(2, 5);
    EXPECT_EQ(rangeOf(first), (Range{1, 2, 3, 7}));

    GTSeries second(3);
    second.AddDataValue(2, 5);
    second.AddDataPoint(stackedPoint(1, {7, 3, 4}));
    EXPECT_EQ(rangeOf(second), (Range{1, 2, 3, 7}));
    // A null point throws and is not added, so the count stays at 2.
    EXPECT_THROW(second.AddDataPoint(nullptr), chart::MissingObjectError);
    EXPECT_EQ(second.Count(), 2);
}

TEST(GTSeries, ChangedPointsAreCountedAtTheNextAddNotBefore)
{
    GTSeries series(3);
    auto shared = stackedPoint(1, {7});
    series.AddDataPoint(shared);
    series.AddDataValue(2, 5);
    // The range is not updated when a point changes after being added. The next add rescans every
    // point, which is how 40 appears.
    shared->extraYValue(40);
    EXPECT_EQ(series.YMax(), 7);
    series.AddDataValue(3, 6);
    EXPECT_EQ(series.YMax(), 40);

    // After the exchange the next range comes from the exchanged values.
    GTSeries swapped(0);
    swapped.AddDataValue(1, 5);
    swapped.AddDataValue(2, 9);
    // Swapping leaves the range untouched until the next add. That add rescans (5,1), (9,2) and
    // (3,3), giving X 3 to 9 and Y 1 to 3.
    swapped.SwapXY();
    EXPECT_EQ(rangeOf(swapped), (Range{1, 2, 5, 9}));
    swapped.AddDataValue(3, 3);
    EXPECT_EQ(rangeOf(swapped), (Range{3, 9, 1, 3}));
}

TEST(GTSeries, IncrementalRangeMatchesAFullRecomputation)
{
    // Values arrive out of order, negative and repeated.
    GTSeries incremental(0);
    double lowest = 0;
    double highest = 0;
    // X runs from 500 down to 1, and the Y values vary in sign and repeat. The expected bounds are
    // seeded from the first value and tracked independently.
    for (int i = 0; i < 500; ++i) {
        const double y = std::sin(i * 0.37) * (i % 17) - (i % 5);
        incremental.AddDataValue(500 - i, y);
        if (i == 0 || y < lowest) lowest = y;
        if (i == 0 || y > highest) highest = y;
    }
    EXPECT_EQ(rangeOf(incremental), (Range{1, 500, lowest, highest}));
}

TEST(GTSeries, ResolutionAndGridPenReachPointsAndAxes)
{
    GTSeries series(0);
    auto first = std::make_shared<GTDataPoint>(1, 5);
    auto second = std::make_shared<GTDataPoint>(2, 9);
    series.AddDataPoint(first);
    series.AddDataPoint(second);
    // The resolution goes to the points present now and to both axes. A point added later keeps
    // its own default of 72.
    series.Resolution(300);
    EXPECT_EQ(first->Resolution(), 300);
    EXPECT_EQ(second->Resolution(), 300);
    EXPECT_EQ(series.XAxis()->Resolution(), 300);
    EXPECT_EQ(series.YAxis()->Resolution(), 300);
    auto later = std::make_shared<GTDataPoint>(3, 1);
    series.AddDataPoint(later);
    EXPECT_EQ(later->Resolution(), 72);

    // Grid pen settings pass through to both axes.
    series.GridPenColor(Qt::red);
    series.GridPenSize(3);
    EXPECT_EQ(series.XAxis()->GridPenColor(), QColor(Qt::red));
    EXPECT_EQ(series.YAxis()->GridPenColor(), QColor(Qt::red));
    EXPECT_EQ(series.YAxis()->GridPenSize(), 3);
}
