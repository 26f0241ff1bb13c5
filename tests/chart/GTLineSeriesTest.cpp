// Line, area and scatter series: where points land, the shapes of the series
// picture in order, plot symbols and data labels.
#include "ChartTesting.h"

#include "chart/GTDataPoint.h"
#include "chart/GTSeries.h"
#include "chart/Picture.h"

using namespace charttest;
using ShapeKind = chart::Shape::Kind;

namespace {

// Axes are hidden so the picture holds only series shapes. The context is cleared on each call, so
// repeated calls in one test do not accumulate operations.
class SeriesDrawing : public RecordingTest {
protected:
    // Draws the series alone into a 400 x 300 plot box at (20, 10).
    std::vector<chart::RecordedOperation> pictures(GTSeries& series)
    {
        series.XAxis()->visible(false);
        series.YAxis()->visible(false);
        int left = 0, top = 0, right = 0, bottom = 0;
        context.clear();
        series.Render(context, 20, 10, left, top, right, bottom, 400, 300);
        return context.operations(Kind::Picture);
    }
    chart::RecordingContext context{800, 600};
};

// Shape coordinates are local to the series picture, whose rect is the plot box.
QPointF at(const chart::RecordedOperation& op) { return QPointF(op.shape.x, op.shape.y); }

} // namespace

// X runs 1 to 10 across 0 to 400, and Y runs 0 to 23 with its top at 0, so the midpoint (5.5,
// 11.5) lands at (200, 150).
TEST_F(SeriesDrawing, PointsMapOntoThePlotBoxBySeriesRange)
{
    GTSeries series(2);
    series.PlotSymbol(4);
    series.AddDataValue(1, 0);
    series.AddDataValue(10, 23);
    series.AddDataValue(5.5, 11.5);
    const auto drawn = pictures(series);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].rect(), QRect(20, 10, 400, 300));
    EXPECT_EQ(drawn[0].pictureDepth, 0);
    const auto& symbols = drawn[0].contents;
    ASSERT_EQ(symbols.size(), 3u);
    EXPECT_EQ(at(symbols[0]), QPointF(0, 300));
    EXPECT_EQ(at(symbols[1]), QPointF(400, 0));
    EXPECT_EQ(at(symbols[2]), QPointF(200, 150));
}

TEST_F(SeriesDrawing, LineSegmentsLieOverTheSymbolTheyLeave)
{
    GTSeries series(0);
    series.PlotSymbol(2);
    series.PlotSymbolSize(5);
    series.myPenColor = QColor(200, 0, 0);
    series.AddDataValue(0, 0);
    series.AddDataValue(2, 10);
    // Each point adds a segment ending at it, followed by its symbol. The first segment has zero
    // length at its own point, and the segment leaving point 0 comes after symbol 0, so it is
    // drawn over that symbol. Filled symbols take the pen colour.
    const auto shapes = pictures(series).at(0).contents;
    ASSERT_EQ(shapes.size(), 4u);
    EXPECT_EQ(shapes[0].shape.kind, ShapeKind::Curve);
    EXPECT_EQ(at(shapes[0]), QPointF(0, 300));
    EXPECT_EQ(QPointF(shapes[0].shape.x2, shapes[0].shape.y2), QPointF(0, 300));
    EXPECT_EQ(shapes[1].shape.kind, ShapeKind::Oval);
    EXPECT_EQ(shapes[2].shape.kind, ShapeKind::Curve);
    EXPECT_EQ(at(shapes[2]), QPointF(0, 300));
    EXPECT_EQ(QPointF(shapes[2].shape.x2, shapes[2].shape.y2), QPointF(400, 0));
    EXPECT_EQ(shapes[2].shape.borderColor, QColor(200, 0, 0));
    EXPECT_EQ(shapes[3].shape.fillColor, QColor(200, 0, 0));
    EXPECT_EQ(shapes[3].shape.width, 5);
    EXPECT_EQ(shapes[3].shape.fill, 100);
}

// With both ranges zero, the single point is mapped to the bottom-left corner instead of dividing
// by zero.
TEST_F(SeriesDrawing, OnePointWithZeroRangesLandsBottomLeft)
{
    GTSeries series(0);
    series.PlotSymbol(1);
    series.AddDataValue(7, 7);
    const auto shapes = pictures(series).at(0).contents;
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(at(shapes[0]), QPointF(0, 300));
    EXPECT_EQ(at(shapes[1]), QPointF(0, 300));
}

TEST_F(SeriesDrawing, PlotSymbolsByValue)
{
    struct Case { int symbol; bool drawn; ShapeKind kind; int fill; };
    // Symbol 0 and an unknown 7 draw nothing. 1 and 3 are hollow oval and rectangle, 2 and 4 are
    // filled, and every drawn symbol has a full border.
    const Case cases[] = {
        {0, false, ShapeKind::Oval, 0}, {1, true, ShapeKind::Oval, 0},
        {2, true, ShapeKind::Oval, 100}, {3, true, ShapeKind::Rectangle, 0},
        {4, true, ShapeKind::Rectangle, 100}, {7, false, ShapeKind::Oval, 0},
    };
    for (const Case& c : cases) {
        GTSeries series(2);
        series.PlotSymbol(c.symbol);
        series.AddDataValue(1, 1);
        const auto shapes = pictures(series).at(0).contents;
        ASSERT_EQ(shapes.size(), c.drawn ? 1u : 0u) << c.symbol;
        if (c.drawn) {
            EXPECT_EQ(shapes[0].shape.kind, c.kind) << c.symbol;
            EXPECT_EQ(shapes[0].shape.fill, c.fill) << c.symbol;
            EXPECT_EQ(shapes[0].shape.border, 100) << c.symbol;
        }
    }
}

TEST_F(SeriesDrawing, AreaCoversItsSymbolsAndLabelsAndIgnoresResolutionForItsBorder)
{
    GTSeries series(1);
    series.PlotSymbol(3);
    series.PenSize(2);
    series.Resolution(300);
    auto labelled = std::make_shared<GTDataPoint>(5, 10);
    labelled->text = QStringLiteral("hi");
    series.AddDataValue(0, 0);
    series.AddDataPoint(labelled);
    series.AddDataValue(10, 0);
    const auto shapes = pictures(series).at(0).contents;
    // The area figure comes after the symbols and label, so it is drawn over them. Its border
    // stays at pen size 2 at 300 dpi.
    ASSERT_EQ(shapes.size(), 5u);  // three symbols, one label, then the area
    EXPECT_EQ(shapes[2].shape.kind, ShapeKind::Text);
    const auto& area = shapes[4].shape;
    EXPECT_EQ(area.kind, ShapeKind::Figure);
    EXPECT_EQ(area.borderWidth, 2);
    // Three points make six lines: a zero-length start line, the runs through the points, a
    // zero-length line at the last point's baseline, and a closing run along the baseline back to
    // x 0.
    ASSERT_EQ(area.lines.size(), 6);
    EXPECT_EQ(area.lines[0], QLineF(0, 300, 0, 300));
    EXPECT_EQ(area.lines[2], QLineF(0, 300, 200, 0));
    EXPECT_EQ(area.lines[4], QLineF(400, 300, 400, 300));
    EXPECT_EQ(area.lines[5], QLineF(400, 300, 0, 300));

    series.dataLabelsVisible = true;
    // With data labels visible, the label text moves into a second picture of its own.
    const auto withLabels = pictures(series);
    ASSERT_EQ(withLabels.size(), 2u);
    ASSERT_EQ(withLabels[1].contents.size(), 1u);
    EXPECT_EQ(withLabels[1].contents[0].shape.text, QStringLiteral("hi"));
}

TEST_F(SeriesDrawing, EmptyPlotBoxDrawsNothing)
{
    GTSeries series(0);
    series.AddDataValue(1, 1);
    series.dataLabelsVisible = true;
    int left = 0, top = 0, right = 0, bottom = 0;
    series.XAxis()->visible(false);
    series.YAxis()->visible(false);
    // A plot box of zero width draws nothing, even with data labels on.
    series.Render(context, 0, 0, left, top, right, bottom, 0, 300);
    EXPECT_TRUE(context.operations().empty());
}

TEST_F(SeriesDrawing, PointsThatAreNotNumbersAreLeftOut)
{
    GTSeries series(0);
    series.PlotSymbol(2);
    series.AddDataValue(0, 0);
    series.AddDataValue(1, std::nan(""));
    series.AddDataValue(2, 5);
    series.SetYRange(0, 10);
    // The NaN point is skipped, and the next point starts again with a zero-length segment at
    // (400, 150): X 2 of 0..2 and Y 5 of 0..10.
    const auto shapes = pictures(series).at(0).contents;
    // The line breaks at the gap: each side starts afresh.
    ASSERT_EQ(shapes.size(), 4u);
    EXPECT_EQ(at(shapes[2]), QPointF(400, 150));
    EXPECT_EQ(QPointF(shapes[2].shape.x2, shapes[2].shape.y2), QPointF(400, 150));
}

TEST_F(SeriesDrawing, DataLabelsFitOrAreDropped)
{
    auto picture = chart::Picture::create(100, 50, 0);
    GTDataPoint point(0, 0);
    point.text = QStringLiteral("abcd");  // 20 wide, ascent 8, height 10 at size 10
    struct Case { int x, y; bool placed; double middleX; double baseline; };
    const Case cases[] = {
        {10, 20, true, 20, 20},      // right of the point, baseline on it
        {100, 20, true, 90, 20},     // at the right edge: left of the point
        {90, 45, true, 80, 37},      // too low for the first: baseline an ascent up
        {10, 2, true, 20, 10},       // too high: baseline an ascent down
        {-1, 20, false, 0, 0},
        {10, -1, false, 0, 0},
    };
    for (const Case& c : cases) {
        auto target = chart::Picture::create(100, 50, 0);
        point.Render(*target, c.x, c.y);
        ASSERT_EQ(target->shapes().size(), c.placed ? 1u : 0u) << c.x << ", " << c.y;
        if (c.placed) {
            EXPECT_EQ(target->shapes()[0].x, c.middleX) << c.x << ", " << c.y;
            EXPECT_EQ(target->shapes()[0].y, c.baseline) << c.x << ", " << c.y;
        }
    }
    GTDataPoint wide(0, 0);
    // Twenty-one characters are wider than the 100-pixel picture, so the label is dropped rather
    // than clipped.
    wide.text = QString(21, QLatin1Char('w'));
    wide.Render(*picture, 0, 20);
    EXPECT_TRUE(picture->shapes().empty());
    GTDataPoint printed(0, 0);
    printed.text = QStringLiteral("a");
    printed.Resolution(300);
    auto large = chart::Picture::create(200, 200, 0);
    printed.Render(*large, 10, 45);
    ASSERT_EQ(large->shapes().size(), 1u);
    // The label text size scales with resolution: 10 at 72 dpi becomes 10*300/72.
    EXPECT_DOUBLE_EQ(large->shapes()[0].textSize, 10 * 300.0 / 72);
}
