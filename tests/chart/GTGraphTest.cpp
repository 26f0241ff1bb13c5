// The drawing pass: plot box, title, backdrop, resolution, and what reaches
// the series and labels.
#include "ChartTesting.h"

#include "chart/GTGraph.h"
#include "chart/GTLabel.h"
#include "chart/GTSeries.h"
#include "chart/OutOfRangeError.h"

using namespace charttest;

namespace {

// Helpers that pick the operations these tests compare out of what the recording context logged.
class GraphDrawing : public RecordingTest {
protected:
    // A line series with Y from 0 to 100, so the Y axis labels run to "95.0"
    // and the top's "100.0".
    static std::shared_ptr<GTSeries> lineSeries()
    {
        auto series = std::make_shared<GTSeries>(0);
        series->AddDataValue(0, 0);
        series->AddDataValue(10, 100);
        return series;
    }

    // The rectangle of the first series picture: the plot box.
    static QRect plotBox(const chart::RecordingContext& g)
    {
        // Depth 0 marks a top-level picture, that is, a series picture and not one nested inside
        // it. An empty QRect comes back when none was drawn, so comparisons fail instead of
        // crashing.
        for (const auto& op : g.operations(Kind::Picture))
            if (op.pictureDepth == 0)
                return op.rect();
        return QRect();
    }

    static std::vector<chart::RecordedOperation> backdropRows(const chart::RecordingContext& g)
    {
        std::vector<chart::RecordedOperation> rows;
        for (const auto& op : g.operations(Kind::Line))
            if (op.y == op.y2 && op.color.blue() == 255 && op.color.red() > 150)
                rows.push_back(op);
        return rows;
    }
};

} // namespace

// Drawing with no series throws OutOfRangeError, which the second check shows is also caught as
// std::out_of_range. The empty log proves the check comes before any painting.
TEST_F(GraphDrawing, ChartWithoutSeriesFailsBeforePainting)
{
    GTGraph graph;
    chart::RecordingContext g(400, 300);
    EXPECT_THROW(graph.Draw(g), chart::OutOfRangeError);
    EXPECT_THROW(graph.Draw(g), std::out_of_range);
    EXPECT_TRUE(g.operations().empty());
}

TEST_F(GraphDrawing, PlotBoxLeavesRoomForTitleAndFirstSeriesAxes)
{
    GTGraph graph;
    graph.titleVisible = true;
    graph.text(QStringLiteral("Glucose"));
    graph.addSeries(lineSeries());
    chart::RecordingContext g(400, 300);
    // The plot width is 400 - 49 = 351 and its height 300 - 12 - 31 = 257.
    graph.Draw(g);
    // Title 12; X axis 12 + 7 + 12; Y axis 12 + 7 + 30 (the top's "100.0").
    EXPECT_EQ(plotBox(g), QRect(49, 12, 351, 257));
    const auto title = texts(g).front();
    // The title stands in its room above the plot.
    EXPECT_EQ(title, (Text{"Glucose", 204, 9}));
}

TEST_F(GraphDrawing, PrintingTakesAFixedPlotHeight)
{
    GTGraph graph;
    graph.titleVisible = true;
    graph.addSeries(lineSeries());
    // With printing on, the plot height comes from a fixed 450 instead of the context's 300. The
    // global flag is reset before the second draw, so the 900-high context is again laid out from
    // its own height, and later tests do not see printing mode.
    Globals::gPrintingOn = true;
    chart::RecordingContext g(400, 300);
    graph.Draw(g);
    EXPECT_EQ(plotBox(g), QRect(49, 12, 351, 450 - 12 - 31));
    Globals::gPrintingOn = false;
    chart::RecordingContext h(400, 900);
    graph.Draw(h);
    EXPECT_EQ(plotBox(h).height(), 900 - 12 - 31);
}

TEST_F(GraphDrawing, TitleMarginsScaleButOuterMarginsDoNot)
{
    GTGraph graph;
    graph.titleVisible = true;
    graph.text(QStringLiteral("G"));
    graph.titleTopMargin(5);
    graph.titleBottomMargin(7);
    // At 144 dpi, twice 72, the title text grows from 12 to 24 and the title margins from 5 and 7
    // to 10 and 14, while the outer margins stay 10. Both axes are hidden, so the plot box loses
    // only the margins and the 48-pixel title band.
    graph.marginTop = graph.marginLeft = graph.marginRight = graph.marginBottom = 10;
    auto series = lineSeries();
    series->XAxis()->visible(false);
    series->YAxis()->visible(false);
    graph.addSeries(series);
    graph.Resolution(144);
    chart::RecordingContext g(400, 300);
    graph.Draw(g);
    // Title band 24 + 10 + 14 at 144 dpi, the title's baseline its ascent
    // below the outer margin and its own top margin.
    EXPECT_EQ(plotBox(g), QRect(10, 10 + 48, 380, 300 - 20 - 48));
    const auto title = g.operations(Kind::Text).front();
    EXPECT_EQ(title.size, 24);
    // The baseline is 38: outer margin 10, scaled title top margin 10, and the ascent 18 of
    // 24-point text.
    EXPECT_EQ(title.y, 10 + 10 + 18);
}

TEST_F(GraphDrawing, SameChartAt72And300Dpi)
{
    // The lambda returns the recording context on the heap so it outlives the graph built inside
    // it. The paper size 1667 x 1250 is roughly 400 x 300 scaled by 300/72.
    auto drawAt = [](int resolution, int width, int height) {
        GTGraph graph;
        graph.titleVisible = true;
        graph.text(QStringLiteral("Weight"));
        graph.marginLeft = 10;
        auto series = std::make_shared<GTSeries>(0);
        series->AddDataValue(0, 0);
        series->AddDataValue(10, 100);
        series->PenSize(2);
        series->PlotSymbol(2);
        series->PlotSymbolSize(5);
        series->YAxis()->tickIncrement(20);
        graph.addSeries(series);
        graph.Resolution(resolution);
        auto g = std::make_unique<chart::RecordingContext>(width, height);
        graph.Draw(*g);
        return g;
    };
    const auto screen = drawAt(72, 400, 300);
    // At 72 dpi the left edge is the 10-pixel margin plus the 49-pixel Y axis strip, and the width
    // shrinks to 400 - 59 = 341.
    EXPECT_EQ(plotBox(*screen), QRect(59, 12, 341, 257));
    const auto paper = drawAt(300, 1667, 1250);
    // Title 50 high; X axis 50 + 29.17 -> 79, + 50; Y axis 50 + 29.17 -> 79,
    // + 125 (the top's "100.0" at 25 a character); margin 10 stays 10.
    EXPECT_EQ(plotBox(*paper), QRect(10 + 204, 50, 1667 - 214, 1250 - 50 - 129));
    const auto title = paper->operations(Kind::Text).front();
    EXPECT_DOUBLE_EQ(title.size, 50);
    EXPECT_EQ(title.y, 38);

    // In the first series picture, contents[0] is the line segment and contents[1] the plot
    // symbol. The pen width 2 scales to 2*300/72, the symbol size 5 to 5*300/72, and the symbol's
    // unit border to 300/72.
    const auto picture = paper->operations(Kind::Picture).front();
    ASSERT_GE(picture.contents.size(), 2u);
    EXPECT_DOUBLE_EQ(picture.contents[0].shape.borderWidth, 2 * 300.0 / 72);
    EXPECT_DOUBLE_EQ(picture.contents[1].shape.width, 5 * 300.0 / 72);
    EXPECT_DOUBLE_EQ(picture.contents[1].shape.borderWidth, 300.0 / 72);
}

TEST_F(GraphDrawing, BackdropGradientRunsOverTheContextsRows)
{
    GTGraph graph;
    graph.marginTop = 30;
    auto series = seriesWithoutAxes();
    graph.addSeries(series);
    chart::RecordingContext g(200, 330);
    // The gradient is drawn one line per row from the bottom at y 330 up to y 15, so 316 rows,
    // each across the full width from 0 to 200. Colours lighten downwards, from (175,178,255) at
    // the top row to (220,229,255) at the bottom; row index 30 is y 300.
    graph.Draw(g);
    const auto rows = backdropRows(g);
    ASSERT_EQ(rows.size(), 330u - 15u + 1u);
    EXPECT_EQ(rows.front().y, 330);
    EXPECT_EQ(rows.front().color, QColor(220, 229, 255));
    EXPECT_EQ(rows[30].y, 300);
    EXPECT_EQ(rows[30].color, QColor(216, 224, 255));
    EXPECT_EQ(rows.back().y, 15);
    EXPECT_EQ(rows.back().color, QColor(175, 178, 255));
    EXPECT_EQ(rows.back().x, 0);
    EXPECT_EQ(rows.back().x2, 200);
}

TEST_F(GraphDrawing, GradientChannelsPastTheTopAreHeldAt255)
{
    GTGraph graph;
    graph.marginTop = 90;
    auto series = seriesWithoutAxes();
    graph.addSeries(series);
    chart::RecordingContext g(100, 190);
    // With these margins the channels computed for the bottom row would pass 255, and each is held
    // there, which gives white.
    graph.Draw(g);
    EXPECT_EQ(backdropRows(g).front().color, QColor(255, 255, 255));
}

TEST_F(GraphDrawing, TooSmallPlotBoxPaintsNothing)
{
    GTGraph graph;
    // A top margin equal to the context height leaves no plot box. Draw then returns without
    // painting or throwing, unlike the no-series case.
    graph.marginTop = 300;
    graph.addSeries(lineSeries());
    chart::RecordingContext g(400, 300);
    graph.Draw(g);
    EXPECT_TRUE(g.operations().empty());
}

TEST_F(GraphDrawing, ResolutionReachesSeriesAndLabelsAtEveryPass)
{
    GTGraph graph;
    auto series = lineSeries();
    auto label = std::make_shared<GTLabel>(0, 0, QStringLiteral("note"));
    graph.addSeries(series);
    graph.addLabel(label);
    graph.Resolution(300);
    // The series is set to 72 dpi after the graph is set to 300, and Draw overrides it again. Draw
    // also sets the series' axis and the label to the graph's value.
    series->Resolution(72);
    chart::RecordingContext g(2000, 1500);
    graph.Draw(g);
    EXPECT_EQ(series->Resolution(), 300);
    EXPECT_EQ(series->YAxis()->Resolution(), 300);
    EXPECT_EQ(label->Resolution(), 300);
}

TEST_F(GraphDrawing, SeriesLookupAndCommonRanges)
{
    GTGraph graph;
    auto first = std::make_shared<GTSeries>(0);
    first->AddDataValue(1, 0);
    first->AddDataValue(5, 2);
    first->Name(QStringLiteral("Before"));
    auto second = std::make_shared<GTSeries>(0);
    second->AddDataValue(3, -4);
    second->AddDataValue(9, 1);
    second->Name(QStringLiteral("Before"));
    graph.addSeries(first);
    graph.addSeries(second);
    // When two series share a name, lookup by name returns the first one added. Lookup by index
    // returns nullptr for -1 and for count().
    EXPECT_EQ(graph.Series(QStringLiteral("Before")), first);
    EXPECT_EQ(graph.Series(QStringLiteral("After")), nullptr);
    EXPECT_EQ(graph.Series(1), second);
    EXPECT_EQ(graph.Series(-1), nullptr);
    EXPECT_EQ(graph.Series(graph.count()), nullptr);
    // NormalizeRanges gives every series the union of all ranges: X 1 to 9 and Y -4 to 2.
    graph.NormalizeRanges();
    for (const auto& series : {first, second}) {
        EXPECT_EQ(series->XMin(), 1);
        EXPECT_EQ(series->XMax(), 9);
        EXPECT_EQ(series->YMin(), -4);
        EXPECT_EQ(series->YAxis()->maximum(), 2);
    }
}

TEST_F(GraphDrawing, SecondSeriesAxesStandBeyondTheFirst)
{
    auto first = lineSeries();
    auto second = lineSeries();
    int left = 0, top = 0, right = 0, bottom = 0;
    chart::RecordingContext g(800, 600);
    // Render takes left, top, right and bottom by reference and adds each axis strip to them.
    // After the first series, bottom is 31, the X axis strip of 12 + 7 + 12.
    first->Render(g, 100, 50, left, top, right, bottom, 400, 300);
    const int h1 = bottom;
    const int w1 = left;
    EXPECT_EQ(h1, 31);
    g.clear();
    // The second series starts from the first series' offsets, so its axes are placed beyond them
    // and each offset doubles. Top and right are never used, so they stay 0.
    second->Render(g, 100, 50, left, top, right, bottom, 400, 300);
    // The second X axis line lies at the bottom of the first one's strip, and
    // its Y axis strip begins left of the first one's.
    const auto drawn = lines(g);
    EXPECT_EQ(drawn[0], (Line{100, 50 + 300 + h1, 500, 50 + 300 + h1}));
    EXPECT_EQ(bottom, 2 * h1);
    EXPECT_EQ(left, 2 * w1);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(right, 0);
}

TEST_F(GraphDrawing, UnknownTypeDrawsAxesButNoData)
{
    auto series = lineSeries();
    // A series type with no drawing of its own produces no picture, but its axes still draw and
    // still reserve space.
    series->Type(10);
    int left = 0, top = 0, right = 0, bottom = 0;
    chart::RecordingContext g(800, 600);
    series->Render(g, 100, 50, left, top, right, bottom, 400, 300);
    EXPECT_TRUE(g.operations(Kind::Picture).empty());
    EXPECT_GT(left, 0);
    EXPECT_GT(bottom, 0);
}

TEST_F(GraphDrawing, LabelsDrawAtFractionsOfThePlotBox)
{
    GTLabel label(0, 1, QStringLiteral("low"));
    // The x setter clamps to the range 0 to 1, but the constructor does not, so a 1.5 given there
    // survives.
    label.x(1.5);
    EXPECT_EQ(label.x(), 1.0);
    label.x(-0.2);
    EXPECT_EQ(label.x(), 0.0);
    GTLabel beyond(1.5, 0.5, QStringLiteral("far"));
    EXPECT_EQ(beyond.x(), 1.5);
    beyond.Resolution(300);
    beyond.textColor = Qt::red;
    chart::RecordingContext g(800, 600);
    // Positions are fractions of the box (10, 20, 200, 100). The first label, at x 0 and y 1,
    // lands at (10, 120); the second, at x 1.5 and y 0.5, lands at 10 + 300 and 20 + 50. The
    // 300-dpi label's text size is 12*300/72 = 50, and Render leaves the context's colour and text
    // size set by the last label drawn.
    label.Render(g, 10, 20, 200, 100);
    beyond.Render(g, 10, 20, 200, 100);
    const auto written = g.operations(Kind::Text);
    EXPECT_EQ(QPoint(written[0].x, written[0].y), QPoint(10, 120));
    EXPECT_EQ(QPoint(written[1].x, written[1].y), QPoint(310, 70));
    EXPECT_EQ(written[1].size, 50);
    EXPECT_EQ(g.foreColor(), QColor(Qt::red));
    EXPECT_EQ(g.textSize(), 50);
}
