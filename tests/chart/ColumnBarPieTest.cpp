// Column, bar and pie series through the recording context: rectangles,
// wedges, fitted ranges, category ticks, value labels and segment colours.
#include "ChartTesting.h"

#include "chart/GTColorTableProvider.h"
#include "chart/GTDataPoint.h"
#include "chart/GTSeries.h"

#include <cmath>
#include <limits>
#include <numbers>

using namespace charttest;

namespace {

// Expected pie angles below are in radians and are built from this constant.
constexpr double pi = std::numbers::pi;

// Index i is coloured (10 i, 100, 200) and every question is counted.
class CountingTable : public GTColorTableProvider {
public:
    // The colour depends only on the index, so a test can predict every fill: index 0 gives (0,
    // 100, 200) and index 1 gives (10, 100, 200).
    QColor ColorForIndex(int index) override
    {
        ++questions;
        return QColor(10 * index, 100, 200);
    }
    // Starts at zero in every test, because SetUp makes a new table; the pie test reads it after
    // all its cases.
    int questions = 0;
};

// The first of ys becomes the point's Y value and the rest are added as extra Y values, which
// column series draw as further members of the same category. ys must hold at least one value,
// since begin() is dereferenced unchecked.
std::shared_ptr<GTDataPoint> point(double x, std::initializer_list<double> ys)
{
    auto made = std::make_shared<GTDataPoint>(x, *ys.begin());
    for (auto y = ys.begin() + 1; y != ys.end(); ++y)
        made->extraYValue(*y);
    return made;
}

// Mirror of point for bars: the category is the Y value and the members are X values. xs must not
// be empty.
std::shared_ptr<GTDataPoint> barPoint(double y, std::initializer_list<double> xs)
{
    auto made = std::make_shared<GTDataPoint>(*xs.begin(), y);
    for (auto x = xs.begin() + 1; x != xs.end(); ++x)
        made->extraXValue(*x);
    return made;
}

class CategoryDrawing : public RecordingTest {
protected:
    void SetUp() override
    {
        RecordingTest::SetUp();
        table = std::make_shared<CountingTable>();
    }

    // Draws the series into the plot box (10, 20, 200, 100) with its axes.
    void draw(GTSeries& series)
    {
        // A test draws several series into one context, so clearing first leaves only this draw's
        // operations for filled(), the tick readers and valueLabels().
        context.clear();
        // Render takes these margins by reference; the pie test shows that a pie leaves them as
        // given.
        int left = 0, top = 0, right = 0, bottom = 0;
        // The box spans columns 10 to 210 and rows 20 to 120. With the ranges set by columns(),
        // one X unit is 100 pixels and one Y unit is 10 pixels.
        series.Render(context, 10, 20, left, top, right, bottom, 200, 100);
    }

    std::vector<QRect> filled() const
    {
        std::vector<QRect> rects;
        // Only the filled rectangles, in drawing order; the frames around them are recorded
        // separately as Kind::Rect.
        for (const auto& op : context.operations(Kind::FillRect))
            rects.push_back(op.rect());
        return rects;
    }

    // Columns: X 0 to 2, Y 0 to 10 before drawing; A at X 1, B at X 2.
    std::shared_ptr<GTSeries> columns(int type, std::initializer_list<double> a, std::initializer_list<double> b)
    {
        // The type number picks the drawing: 3 stacks totals, 4 stacks percent shares and 5 stands
        // members side by side, as the tests below show.
        auto series = std::make_shared<GTSeries>(type);
        // Category A at X 1 fills the unit to its left, columns 10 to 110; B at X 2 fills columns
        // 110 to 210.
        series->AddDataPoint(point(1, a));
        series->AddDataPoint(point(2, b));
        series->SetXRange(0, 2);
        series->SetYRange(0, 10);
        series->colorTable(table);
        return series;
    }

    // Bars: X 0 to 10, Y 0 to 2 before drawing; A at Y 1, B at Y 2.
    std::shared_ptr<GTSeries> bars(int type, std::initializer_list<double> a, std::initializer_list<double> b)
    {
        // Types 6, 7 and 8 draw total, percent and clustered bars. Here one X unit is 20 pixels
        // and one Y unit is 50 pixels, so Y 1 lies on row 70 and Y 2 on row 20.
        auto series = std::make_shared<GTSeries>(type);
        series->AddDataPoint(barPoint(1, a));
        series->AddDataPoint(barPoint(2, b));
        series->SetXRange(0, 10);
        series->SetYRange(0, 2);
        series->colorTable(table);
        return series;
    }

    // Rows of the horizontal ticks of a left-hand Y axis; columns of the
    // vertical ticks of a bottom X axis.
    std::vector<int> xAxisTickColumns() const
    {
        // A bottom-axis tick is a vertical line starting on or below row 120, the box's lower
        // edge.
        std::vector<int> columns;
        for (const Line& line : lines(context))
            if (line.x1 == line.x2 && line.y1 >= 120)
                columns.push_back(line.x1);
        return columns;
    }
    std::vector<int> yAxisTickRows() const
    {
        // Left-axis ticks are horizontal lines ending at or before column 10, the box's left edge.
        std::vector<int> rows;
        for (const Line& line : lines(context))
            if (line.y1 == line.y2 && line.x2 <= 10)
                rows.push_back(line.y1);
        return rows;
    }

    // Texts inside the plot box: axis labels stand left of it or below it.
    std::vector<Text> valueLabels() const
    {
        std::vector<Text> found;
        for (const Text& text : texts(context))
            if (text.x >= 10 && text.y < 120)
                found.push_back(text);
        return found;
    }

    chart::RecordingContext context{800, 600};
    std::shared_ptr<CountingTable> table;
};

} // namespace

TEST_F(CategoryDrawing, TotalColumnStacksMembersAndSetsItsCategoryTicks)
{
    auto series = columns(3, {3, 5}, {4});
    draw(*series);
    // A's 3 rises 30 pixels from row 120 to row 90, and its 5 stacks 50 more up to row 40. B's 4
    // runs from row 80 to row 120.
    EXPECT_EQ(filled(), (std::vector<QRect>{{10, 90, 100, 30}, {10, 40, 100, 50}, {110, 80, 100, 40}}));
    const auto frames = context.operations(Kind::Rect);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1].rect(), QRect(10, 40, 100, 50));
    EXPECT_EQ(frames[1].color, QColor(0, 0, 0));
    // A's second member asks the table for index 1.
    EXPECT_EQ(context.operations(Kind::FillRect)[1].color, QColor(10, 100, 200));
    // The totals 8 and 4 fit within 0 to 10, so the range stays as set.
    EXPECT_EQ(series->YMin(), 0);
    EXPECT_EQ(series->YMax(), 10);
    // X keeps 0 to 2, so the closing tick below falls on column 209, one pixel inside the right
    // edge.
    EXPECT_EQ(series->XMax(), 2);
    // Three category ticks on the column edges: a count of 3 steps by 1 over 0 to 2.
    EXPECT_EQ(xAxisTickColumns(), (std::vector<int>{10, 110, 209}));

    // A maximum of 5, below the largest total of 8, is raised to 8 when drawn, while the minimum 2
    // is kept.
    auto raised = columns(3, {3, 5}, {4});
    raised->SetYRange(2, 5);
    draw(*raised);
    EXPECT_EQ(raised->YMin(), 2);
    EXPECT_EQ(raised->YMax(), 8);

    // Every member's height is measured from the Y minimum: over 2 to 12, ten
    // pixels a unit, 4 stands 20 high and 6 on it 40 high.
    auto fromTwo = columns(3, {4, 6}, {7});
    fromTwo->SetYRange(2, 12);
    draw(*fromTwo);
    EXPECT_EQ(filled(), (std::vector<QRect>{{10, 100, 100, 20}, {10, 60, 100, 40}, {110, 70, 100, 50}}));
}

TEST_F(CategoryDrawing, PercentColumnStacksShares)
{
    auto series = columns(4, {1, 3}, {2, 2});
    // Shares of 1 and 3 are 25 and 75 percent. The range becomes 0 to 100 over 100 pixels, one
    // pixel a percent, so they fill rows 95 to 120 and 20 to 95.
    draw(*series);
    EXPECT_EQ(filled(), (std::vector<QRect>{{10, 95, 100, 25}, {10, 20, 100, 75},
                                            {110, 70, 100, 50}, {110, 20, 100, 50}}));
    EXPECT_EQ(series->YMin(), 0);
    EXPECT_EQ(series->YMax(), 100);
    // A range set wider than 0 to 100 is kept as it is.
    auto wide = columns(4, {1, 3}, {2, 2});
    wide->SetYRange(-20, 150);
    draw(*wide);
    EXPECT_EQ(wide->YMin(), -20);
    EXPECT_EQ(wide->YMax(), 150);

    // A share's height is the share itself on the scale, the Y minimum not
    // taken off: over -50 to 150, half a pixel a percent.
    auto lowered = columns(4, {1, 4}, {2, 2});
    lowered->SetYRange(-50, 150);
    // {1, 4} gives 20 and 80 percent, which are 10 and 40 pixels stacked up from row 120; B's
    // halves are 25 pixels each.
    draw(*lowered);
    EXPECT_EQ(filled(), (std::vector<QRect>{{10, 110, 100, 10}, {10, 70, 100, 40},
                                            {110, 95, 100, 25}, {110, 70, 100, 25}}));
}

TEST_F(CategoryDrawing, PercentColumnWithNothingToShareDrawsNothingForIt)
{
    auto series = columns(4, {0, 0}, {2, 2});
    series->dataLabelsVisible = true;
    // A's members sum to zero, so it has no shares; only B's two halves are filled, even with
    // value labels on.
    draw(*series);
    EXPECT_EQ(filled(), (std::vector<QRect>{{110, 70, 100, 50}, {110, 20, 100, 50}}));
    auto bar = bars(7, {0, 0}, {4});
    // Bar B at Y 2 fills the unit above it, rows -30 to 20, outside the box. Its one member is 100
    // percent, the full 200 pixels.
    draw(*bar);
    EXPECT_EQ(filled(), (std::vector<QRect>{{10, -30, 200, 50}}));
}

TEST_F(CategoryDrawing, ClusteredColumnStandsMembersSideBySide)
{
    auto series = columns(5, {3, 5}, {4});
    series->dataLabelsVisible = true;
    draw(*series);
    // Two members split the 100-pixel column into halves of 50, each measured alone from row 120:
    // 30 and 50 pixels high.
    EXPECT_EQ(filled(), (std::vector<QRect>{{10, 90, 50, 30}, {60, 70, 50, 50}, {110, 80, 100, 40}}));
    EXPECT_EQ(series->YMin(), 0);
    EXPECT_EQ(series->YMax(), 10);
    // Even with labels switched on, clustered columns record no text inside the box.
    EXPECT_TRUE(valueLabels().empty());

    // Three members share a 100-pixel column 33 pixels each, one after the
    // other from its left edge: 10, 43, 76.
    auto three = columns(5, {3, 5, 4}, {4});
    draw(*three);
    EXPECT_EQ(filled(), (std::vector<QRect>{{10, 90, 33, 30}, {43, 70, 33, 50}, {76, 80, 33, 40},
                                            {110, 80, 100, 40}}));
}

TEST_F(CategoryDrawing, ValueLabelsStandInTheMiddleOrOnTheLowerEdge)
{
    // 12-point labels: ascent 9, height 12.
    auto series = columns(3, {3, 1, 1.8}, {4});
    series->dataLabelsVisible = true;
    series->textSize = 12;
    series->myPenColor = QColor(40, 40, 40);
    // Each label's x is its column's centre, 60 or 160. The baseline sits at the segment's middle
    // when half its height exceeds the ascent of 9; otherwise it sits at lower edge + ascent −
    // height.
    draw(*series);
    const auto labels = valueLabels();
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(labels[0], (Text{"3.0", 60, 105}));     // 30 high from 90: its middle
    EXPECT_EQ(labels[1], (Text{"1.0", 60, 87}));      // 10 high from 80: 80 + 10 + 9 - 12
    EXPECT_EQ(labels[2], (Text{"1.8", 60, 77}));      // 18 high from 62: half equals the ascent
    EXPECT_EQ(labels[3], (Text{"4.0", 160, 100}));
    EXPECT_EQ(context.operations(Kind::Text)[0].color, QColor(40, 40, 40));

    auto shares = columns(4, {1, 3}, {2, 2});
    shares->dataLabelsVisible = true;
    draw(*shares);
    // Percent labels show the share, here 1 of A's total of 4; this series, with its text size
    // unset, records 9-point text.
    EXPECT_EQ(context.operations(Kind::Text)[0].text, QStringLiteral("25.0"));
    EXPECT_EQ(context.operations(Kind::Text)[0].size, 9);
}

TEST_F(CategoryDrawing, TotalBarLaysMembersEndToEndInTheUnitAbove)
{
    auto series = bars(6, {3, 5}, {4});
    series->dataLabelsVisible = true;
    draw(*series);
    // At 20 pixels a unit, 3 spans columns 10 to 70 and 5 continues to 170, both in rows 20 to 70,
    // the unit above Y 1. B's 4 runs 80 pixels in rows -30 to 20.
    EXPECT_EQ(filled(), (std::vector<QRect>{{10, 20, 60, 50}, {70, 20, 100, 50}, {10, -30, 80, 50}}));
    EXPECT_EQ(series->XMax(), 10);
    EXPECT_EQ(series->YMax(), 2);
    // A count of 3 on the Y axis over 0 to 2: values 0 and 1 where those
    // values stand, the bar's lower edge among them, then the closing tick.
    EXPECT_EQ(yAxisTickRows(), (std::vector<int>{120, 70, 20}));
    EXPECT_TRUE(valueLabels().empty()) << "bars carry no value labels";
}

TEST_F(CategoryDrawing, ClusteredBarStacksMembersInTheUnitBelow)
{
    auto series = bars(8, {3, 5}, {4});
    draw(*series);
    // The unit below each category is split into 25-pixel rows, one per member, each measured from
    // column 10. B's single member takes its whole unit.
    EXPECT_EQ(filled(), (std::vector<QRect>{{10, 95, 60, 25}, {10, 70, 100, 25}, {10, 20, 80, 50}}));
}

TEST_F(CategoryDrawing, PercentBarLaysSharesEndToEnd)
{
    auto series = bars(7, {1, 3}, {4});
    draw(*series);
    // Shares of 25 and 75 percent of 200 pixels are 50 and 150 wide; the range becomes 0 to 100
    // when drawn.
    EXPECT_EQ(filled(), (std::vector<QRect>{{10, 20, 50, 50}, {60, 20, 150, 50}, {10, -30, 200, 50}}));
    EXPECT_EQ(series->XMax(), 100);
    auto wide = bars(7, {1, 3}, {4});
    wide->SetXRange(-20, 150);
    draw(*wide);
    EXPECT_EQ(wide->XMin(), -20);
    EXPECT_EQ(wide->XMax(), 150);
}

TEST_F(CategoryDrawing, EmptyPlotBoxChangesNothing)
{
    for (int type : {3, 4, 5, 6, 7, 8}) {
        // Columns for types below 6, bars from 6 on; a member of 30 would outgrow either range if
        // it were drawn.
        auto series = type < 6 ? columns(type, {30}, {4}) : bars(type, {30}, {4});
        context.clear();
        int left = 0, top = 0, right = 0, bottom = 0;
        // With a box 0 wide, nothing is filled and the range keeps its maximum of 10.
        series->Render(context, 10, 20, left, top, right, bottom, 0, 100);
        EXPECT_TRUE(context.operations(Kind::FillRect).empty()) << type;
        EXPECT_EQ(type < 6 ? series->YMax() : series->XMax(), 10) << type;
    }
}

TEST_F(CategoryDrawing, StripDepthsFitTheYRangeOfTotalAndClusteredColumns)
{
    GTSeries totals(3);
    for (double total : {3.0, 5.0, 8.0})
        totals.AddDataValue(1, total);
    // Measuring the X axis height fits Y to the totals, 3 to 8; measuring the Y axis width
    // afterwards brings the minimum down to 0.
    totals.XAxisHeight(200);
    EXPECT_EQ(totals.YMin(), 3);
    EXPECT_EQ(totals.YMax(), 8);
    totals.YAxisWidth(200);
    EXPECT_EQ(totals.YMin(), 0);
    EXPECT_EQ(totals.YMax(), 8);

    GTSeries clustered(5);
    clustered.AddDataPoint(point(1, {2, 7}));
    clustered.AddDataPoint(point(2, {4, 1}));
    // Clustered columns fit Y to the extremes among all members, 1 and 7.
    clustered.XAxisHeight(200);
    EXPECT_EQ(clustered.YMin(), 1);
    EXPECT_EQ(clustered.YMax(), 7);

    GTSeries percent(4);
    percent.AddDataValue(1, 30);
    // A percent series measured this way keeps its one value, 30, as the minimum.
    percent.YAxisWidth(200);
    EXPECT_EQ(percent.YMin(), 30);
}

TEST_F(CategoryDrawing, PieSlicesAndLabelAngles)
{
    struct Case {
        std::vector<double> values;
        std::vector<double> starts, arcs;
        std::vector<QPoint> labels;
        QString firstLabel;
    };
    // Slices follow the X values: 2, 1 and 1 of 4 are a half, a quarter and a quarter of 2π, each
    // starting where the one before ended.
    const Case cases[] = {
        {{2, 1, 1}, {0, pi, 3 * pi / 2}, {pi, pi / 2, pi / 2}, {{50, 110}, {50, 50}, {80, 80}}, "2.0"},
        {{0, 1, 1}, {0, 0, pi}, {0, pi, pi}, {{80, 80}, {80, 80}, {20, 80}}, ".0"},
        {{5}, {0}, {2 * pi}, {{20, 80}}, "5.0"},
    };
    for (const Case& c : cases) {
        GTSeries pie(9);
        // Y is 100 more than X, so slice sizes prove X is used: Y values of 102, 101 and 101 would
        // not give a half and two quarters.
        for (double value : c.values)
            pie.AddDataValue(value, 100 + value);
        pie.dataLabelsVisible = true;
        pie.colorTable(table);
        context.clear();
        int left = 3, top = 4, right = 5, bottom = 6;
        pie.Render(context, 10, 20, left, top, right, bottom, 80, 120);
        EXPECT_EQ(QRect(left, top, right, bottom), QRect(3, 4, 5, 6)) << "a pie takes no axis room";
        const auto slices = context.operations(Kind::Shape);
        const auto labels = context.operations(Kind::Text);
        ASSERT_EQ(slices.size(), c.values.size());
        ASSERT_EQ(labels.size(), c.values.size());
        for (std::size_t i = 0; i < slices.size(); ++i) {
            // The 80 by 120 box from (10, 20) centres the pie at (50, 80), with the shorter side,
            // 80, as its diameter.
            EXPECT_EQ(QPoint(slices[i].x, slices[i].y), QPoint(50, 80));
            EXPECT_EQ(slices[i].shape.width, 80);
            EXPECT_EQ(slices[i].shape.height, 80);
            EXPECT_NEAR(slices[i].shape.startAngle, c.starts[i], 1e-12);
            EXPECT_NEAR(slices[i].shape.arcAngle, c.arcs[i], 1e-12);
            EXPECT_EQ(slices[i].shape.fillColor, QColor(10 * int(i), 100, 200));
            EXPECT_EQ(slices[i].shape.borderColor, slices[i].shape.fillColor);
            // Every expected label point lies 30 pixels from the centre, three quarters of the
            // radius of 40.
            EXPECT_EQ(QPoint(labels[i].x, labels[i].y), c.labels[i]) << i;
        }
        EXPECT_EQ(labels[0].text, c.firstLabel);
    }
    // Seven slices over the three cases, each asking the table twice.
    EXPECT_EQ(table->questions, 2 * 7);
}

TEST_F(CategoryDrawing, PieWhoseValuesSumToNothingDrawsNothing)
{
    GTSeries pie(9);
    // The X values 2 and -2 sum to zero, so not even a label is recorded.
    pie.AddDataValue(2, 0);
    pie.AddDataValue(-2, 0);
    pie.dataLabelsVisible = true;
    int left = 0, top = 0, right = 0, bottom = 0;
    pie.Render(context, 10, 20, left, top, right, bottom, 80, 120);
    EXPECT_TRUE(context.operations().empty());
}

TEST_F(CategoryDrawing, SegmentColoursWithoutATableAreRandomAndValid)
{
    auto series = columns(3, {3, 5, 1}, {4});
    series->colorTable(nullptr);
    draw(*series);
    std::vector<QColor> first;
    for (const auto& op : context.operations(Kind::FillRect))
        first.push_back(op.color);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_FALSE(first[0] == first[1] && first[1] == first[2] && first[2] == first[3])
        << "a seeded generator gives members different colours";

    int next = 0;
    // The source ignores its two arguments and returns -50, 50, 150, 250 and so on.
    // RecordingTest's TearDown puts the default source back afterwards.
    GTGeneralPurpose::setRandomSource([&next](int, int) { return next++ * 100 - 50; });
    draw(*series);
    const auto repeatable = context.operations(Kind::FillRect);
    // Draws -50, 50 and 150 make the first colour, with -50 clamped to 0; draws 250, 350 and 450
    // clamp to (250, 255, 255).
    EXPECT_EQ(repeatable[0].color, QColor(0, 50, 150));
    EXPECT_EQ(repeatable[1].color, QColor(250, 255, 255));
    for (const auto& op : repeatable)
        EXPECT_TRUE(op.color.isValid());
}

TEST(GTGeneralPurpose, ConversionsToIntegersAndColours)
{
    using GTGeneralPurpose::toInteger;
    // Halves round away from zero in both directions.
    EXPECT_EQ(toInteger(2.5), 3);
    EXPECT_EQ(toInteger(-2.5), -3);
    EXPECT_EQ(toInteger(2.49), 2);
    // NaN gives 0, and values beyond the range of int stop at its limits.
    EXPECT_EQ(toInteger(std::nan("")), 0);
    EXPECT_EQ(toInteger(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(toInteger(-std::numeric_limits<double>::infinity()), std::numeric_limits<int>::min());
    // Each channel is clamped to 0 to 255 and rounded: 300 becomes 255, -5 becomes 0 and 128.5
    // becomes 129.
    EXPECT_EQ(GTGeneralPurpose::colorFrom(300, -5, 128.5), QColor(255, 0, 129));
    // 144 is twice 72, which gives a factor of 2.
    EXPECT_DOUBLE_EQ(GTGeneralPurpose::GTResolutionScaleFactor(144), 2.0);
}
