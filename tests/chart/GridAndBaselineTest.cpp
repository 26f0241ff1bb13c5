// Grid lines at an axis' ticks and its baseline, across a plot box at (10, 20)
// of 400 x 300 unless a case says otherwise.
#include "ChartTesting.h"

#include "chart/GTDataPoint.h"

using namespace charttest;

namespace {

class GridDrawing : public RecordingTest {};

// Draws the grid for a box at (10, 20) of the given width and height 300. It checks that each line
// is vertical and spans rows 20 to 320, then returns each line's x offset from the box's left
// edge.
std::vector<int> gridColumns(GTAxis& axis, int width)
{
    chart::RecordingContext g(800, 600);
    axis.renderGrid(g, 10, 20, width, 300);
    std::vector<int> columns;
    for (const Line& line : lines(g)) {
        EXPECT_EQ(line.x1, line.x2);
        EXPECT_EQ(line.y1, 20);
        EXPECT_EQ(line.y2, 320);
        columns.push_back(line.x1 - 10);
    }
    return columns;
}

} // namespace

TEST_F(GridDrawing, HorizontalAxisGridColumns)
{
    std::vector<int> automatic;
    // For the range 0 to 100 across 400 pixels, the automatic step of 5 units falls every 20
    // pixels, from 0 to 380. The line at 400 is the closing line at the far edge.
    for (int k = 0; k < 20; ++k)
        automatic.push_back(20 * k);
    automatic.push_back(400);

    GTAxis axis(2);
    axis.SetRange(0, 100);
    EXPECT_EQ(gridColumns(axis, 400), automatic);

    // Lines stand where the axis draws its ticks: at 0, 30, 60 and 90, then the far end.
    axis.tickIncrement(30);
    // A step of 30 units is 30 × 4 = 120 pixels.
    EXPECT_EQ(gridColumns(axis, 400), (std::vector<int>{0, 120, 240, 360, 400}));

    GTAxis counted(2);
    counted.SetRange(0, 100);
    counted.tickCount(5);
    // Five ticks across 200 pixels fall evenly, 50 pixels apart, and include both ends.
    EXPECT_EQ(gridColumns(counted, 200), (std::vector<int>{0, 50, 100, 150, 200}));

    GTAxis empty(2);
    empty.SetRange(5, 5);
    // An empty range draws only the closing line. A width of zero draws nothing at all.
    EXPECT_EQ(gridColumns(empty, 400), (std::vector<int>{400}));
    EXPECT_TRUE(gridColumns(axis, 0).empty());
}

TEST_F(GridDrawing, VerticalAxisGridRunsBottomUp)
{
    GTAxis axis(1);
    axis.SetRange(0, 100);
    chart::RecordingContext g(800, 600);
    // A vertical axis draws horizontal lines across the full width, 10 to 410. They start at the
    // bottom row 120 and climb 20 pixels at a time to the top row 20, six lines in all.
    axis.renderGrid(g, 10, 20, 400, 100);
    const auto drawn = lines(g);
    ASSERT_EQ(drawn.size(), 6u);
    EXPECT_EQ(drawn.front(), (Line{10, 120, 410, 120}));
    EXPECT_EQ(drawn[1], (Line{10, 100, 410, 100}));
    EXPECT_EQ(drawn.back(), (Line{10, 20, 410, 20}));
}

TEST_F(GridDrawing, ValueTickGridIncludesBothEnds)
{
    GTAxis axis(2);
    axis.SetRange(0, 10);
    axis.ticksAreValues(true);
    // Only tick values inside 0 to 10 get a line, and they come in the order given. 10.5 is
    // dropped, and 2.5 lands at 2.5 / 10 × 400 = 100.
    axis.TickValues({std::make_shared<GTDataPoint>(0, 0), std::make_shared<GTDataPoint>(10, 0),
                     std::make_shared<GTDataPoint>(10.5, 0), std::make_shared<GTDataPoint>(2.5, 0)});
    EXPECT_EQ(gridColumns(axis, 400), (std::vector<int>{0, 400, 100}));
}

TEST_F(GridDrawing, GridPenIsScaledAndPutBack)
{
    GTAxis axis(2);
    axis.SetRange(0, 100);
    axis.GridPenSize(1);
    axis.GridPenColor(Qt::gray);
    // At resolution 300 a grid pen of 1 is drawn 4 pixels wide, about 300 / 72. The context's own
    // colour and pen width are restored afterwards.
    axis.Resolution(300);
    chart::RecordingContext g(800, 600);
    g.setForeColor(Qt::blue);
    axis.renderGrid(g, 10, 20, 400, 300);
    const auto first = g.operations(Kind::Line).front();
    EXPECT_EQ(first.penWidth, 4);
    EXPECT_EQ(first.penHeight, 4);
    EXPECT_EQ(first.color, QColor(Qt::gray));
    EXPECT_EQ(g.foreColor(), QColor(Qt::blue));
    EXPECT_EQ(g.penWidth(), 1);

    // A hidden axis draws no grid.
    axis.visible(false);
    g.clear();
    axis.renderGrid(g, 10, 20, 400, 300);
    EXPECT_TRUE(g.operations().empty());
}

TEST_F(GridDrawing, BaselineStandsAtItsValueInsideTheRange)
{
    struct Case { int type; double minimum, maximum, value; bool drawn; Line line; };
    // A horizontal axis places the line at 10 + (value − minimum) / (maximum − minimum) × 400, so
    // 25 gives 110. Values outside the range, and an empty range, draw nothing. Vertically the
    // line is at 320 minus that fraction of 300. With the reversed range 10 to 0, the value 2
    // gives (2 − 10) / (0 − 10) = 0.8, so the line falls at 320 − 240 = 80.
    const Case cases[] = {
        {2, 0, 100, 0, true, {10, 20, 10, 320}},
        {2, 0, 100, 100, true, {410, 20, 410, 320}},
        {2, 0, 100, 25, true, {110, 20, 110, 320}},
        {2, 0, 100, 101, false, {}},
        {2, 5, 5, 5, false, {}},
        {1, 0, 10, 5, true, {10, 170, 410, 170}},
        {1, 10, 0, 2, true, {10, 80, 410, 80}},
    };
    for (const Case& c : cases) {
        GTAxis axis(c.type);
        axis.SetRange(c.minimum, c.maximum);
        axis.baseLine(c.value);
        axis.baseLineVisible(true);
        axis.visible(false);  // the baseline does not depend on it
        chart::RecordingContext g(800, 600);
        axis.renderBaseline(g, 10, 20, 400, 300);
        const auto drawn = lines(g);
        ASSERT_EQ(drawn.size(), c.drawn ? 1u : 0u) << c.type << " " << c.value;
        if (c.drawn) {
            EXPECT_EQ(drawn[0], c.line) << c.type << " " << c.value;
        }
    }
    // The baseline is drawn only once baseLineVisible is set.
    GTAxis hiddenLine(2);
    hiddenLine.SetRange(0, 100);
    chart::RecordingContext g(800, 600);
    hiddenLine.renderBaseline(g, 10, 20, 400, 300);
    EXPECT_TRUE(g.operations().empty());
}
