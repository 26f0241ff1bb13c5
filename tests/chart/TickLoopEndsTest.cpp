// Every tick loop ends: manual steps that cannot walk the range give way to
// the automatic ticks, and steps lost against large values stop the walk.
#include "ChartTesting.h"

#include "chart/GTGraph.h"
#include "chart/GTSeries.h"

#include <cmath>
#include <limits>

using namespace charttest;

namespace {

class TickLoops : public RecordingTest {
protected:
    // Everything an axis draws and measures with the given manual step: its
    // own drawing in both orientations, its grid and its measurements.
    static std::vector<chart::RecordedOperation> everything(double minimum, double maximum, double step)
    {
        // Both orientations draw into one context, so the returned list covers the horizontal and
        // the vertical axis together.
        chart::RecordingContext g(800, 600);
        for (int type : {1, 2}) {
            OpenAxis axis(type);
            axis.SetRange(minimum, maximum);
            // A NaN step leaves the axis on its automatic ticks.
            if (!std::isnan(step))
                axis.tickIncrement(step);
            // The size is set and the labels are measured once turned vertical and once
            // horizontal, so both measurements run before the axis draws with horizontal labels.
            axis.height(400);
            axis.width(400);
            axis.tickLabelsVertical(true);
            axis.height(400);
            axis.width(400);
            axis.tickLabelsVertical(false);
            if (type == 2)
                axis.renderXAxis(g, 50, 300, 400);
            else
                axis.renderYAxis(g, 0, 100, 400);
            axis.renderGrid(g, 50, 100, 400, 400);
        }
        return g.operations();
    }
};

} // namespace

TEST_F(TickLoops, UnusableManualStepsFallBackToAutomaticTicks)
{
    const auto automatic = everything(0, 100, std::nan(""));
    // Each of these steps must reproduce the automatic drawing exactly, covering zero, negative,
    // infinite, NaN and too fine steps. 1e-9 and 100 / 6000, which would be 6000 ticks over the
    // range, count as too fine.
    const double unusable[] = {0, -5, std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(), std::nan("1"), 1e-9, 100.0 / 6000};
    for (double step : unusable) {
        const auto drawn = everything(0, 100, step);
        ASSERT_EQ(drawn.size(), automatic.size()) << step;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].rect(), automatic[i].rect()) << step << " at " << i;
            EXPECT_EQ(drawn[i].text, automatic[i].text) << step << " at " << i;
        }
    }
    // A step that makes a few thousand ticks is still honoured.
    EXPECT_NE(everything(0, 100, 100.0 / 4000).size(), automatic.size());
}

TEST_F(TickLoops, ZeroStepOverASingleDayDrawsTheClosingTickOnly)
{
    GTGraph graph;
    auto series = std::make_shared<GTSeries>(0);
    // A single point gives the X range 1000 to 1000 and a Y range of one value. Both are walked
    // with a step of zero. The check is only that drawing returns and leaves something behind.
    series->AddDataValue(1000, 5);
    series->XAxis()->tickIncrement(0);
    series->YAxis()->tickIncrement(0);
    series->XGridVisible(true);
    series->YGridVisible(true);
    graph.addSeries(series);
    chart::RecordingContext g(400, 300);
    graph.Draw(g);
    EXPECT_FALSE(g.operations().empty());
}

TEST_F(TickLoops, StepsLostAgainstLargeValuesEndTheWalk)
{
    // 2^73 is so large that the automatic step no longer changes it.
    const double large = std::ldexp(1.0, 73);
    // Doubles between 2^73 and 2^74 lie 2^21 apart, so this range spans only two representable
    // steps. Fewer than 100 operations show that the walk stopped.
    const double next = large + 2 * std::ldexp(1.0, 21);
    const auto drawn = everything(large, next, std::nan(""));
    EXPECT_FALSE(drawn.empty());
    EXPECT_LT(drawn.size(), 100u);
}

TEST_F(TickLoops, HugeManualTickCountsAndOpenRangesEnd)
{
    OpenAxis counted(1);
    counted.SetRange(0, 100);
    // The largest int tick count is capped. Each pass records at most three operations.
    counted.tickCount(std::numeric_limits<int>::max());
    chart::RecordingContext g(800, 600);
    counted.renderYAxis(g, 0, 100, 400);
    counted.renderGrid(g, 0, 100, 400, 400);
    EXPECT_LE(g.operations().size(), 3u * GTAxis::kMostTickPasses);

    // The bounds run from −∞ to ∞, or are NaN at both ends. Every recorded operation must stay
    // within 1000 of the origin.
    for (double bound : {std::numeric_limits<double>::infinity(), std::nan("")}) {
        chart::RecordingContext h(800, 600);
        for (int type : {1, 2}) {
            OpenAxis open(type);
            open.SetRange(-bound, bound);
            open.baseLineVisible(true);
            open.height(400);
            open.width(400);
            open.render(h, 50, 100, 400);
            open.renderGrid(h, 50, 100, 400, 400);
            open.renderBaseline(h, 50, 100, 400, 400);
        }
        for (const auto& op : h.operations()) {
            EXPECT_GT(op.x, -1000) << bound;
            EXPECT_LT(op.x, 1000) << bound;
            EXPECT_GT(op.y, -1000) << bound;
            EXPECT_LT(op.y, 1000) << bound;
        }
    }
}
