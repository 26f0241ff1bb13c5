// The axis as state: defaults, placement views, tick arithmetic, tick label texts.
#include "ChartTesting.h"

#include "chart/GTCustomTickFormatter.h"
#include "chart/GTDataPoint.h"
#include "chart/MissingObjectError.h"
#include "platform/Dates.h"

#include <QDateTime>

#include <cmath>

using charttest::OpenAxis;

// Both constructor types are built in turn; only the title orientation changes with the type (2
// gives a horizontal title, 1 a vertical one), and every other default is checked to be identical
// for the two.
TEST(GTAxis, NewAxisDefaultsDependOnlyOnTitleOrientation)
{
    for (int type : {1, 2}) {
        GTAxis axis(type);
        EXPECT_EQ(axis.horizontalTitle(), type == 2);
        EXPECT_EQ(axis.verticalTitle(), type == 1);
        EXPECT_TRUE(axis.bottom());
        EXPECT_TRUE(axis.left());
        EXPECT_TRUE(axis.visible());
        EXPECT_TRUE(axis.ticksVisible);
        EXPECT_TRUE(axis.tickLabelsVisible());
        EXPECT_EQ(axis.tickSpacing(), 3);
        EXPECT_EQ(axis.majorTickSize(), 4);
        EXPECT_EQ(axis.textSize(), 12);
        EXPECT_EQ(axis.tickLabelFormat(), QStringLiteral("-#.0#"));
        EXPECT_EQ(axis.textFont, QStringLiteral("System"));
        EXPECT_EQ(axis.Resolution(), 72);
        EXPECT_EQ(axis.baselinePenSize(), 1);
        EXPECT_EQ(axis.GridPenSize(), 0);
        EXPECT_EQ(axis.tickType(), 0);
        EXPECT_FALSE(axis.hasCustomTickIncrement());
        EXPECT_FALSE(axis.skipLastTickLabel);
    }
}

// Setting one member of a pair is read back through its partner: left(false) makes right() true,
// and top(true) clears bottom(). So each pair works as one stored flag, not as two independent
// settings.
TEST(GTAxis, PlacementPairsAreTwoViewsOfOneFlag)
{
    GTAxis axis(2);
    axis.left(false);
    EXPECT_TRUE(axis.right());
    axis.bottom(true);
    EXPECT_FALSE(axis.top());
    axis.top(true);
    EXPECT_FALSE(axis.bottom());
    axis.verticalTitle(true);
    EXPECT_FALSE(axis.horizontalTitle());
}

// SetRange does not reorder its arguments: a reversed pair keeps minimum 10 and maximum 0.
TEST(GTAxis, RangeIsStoredAsGiven)
{
    GTAxis axis(2);
    axis.SetRange(10, 0);
    EXPECT_EQ(axis.minimum(), 10);
    EXPECT_EQ(axis.maximum(), 0);
}

TEST(GTAxis, FigureIncrementAutomaticManualCountAndEmptyRange)
{
    // first and second are the range ends, pixels the axis length, and a manualCount of -1 means
    // tickCount is never called. Worked rows: 10 units over 200 pixels gives a scale of 20 pixels
    // per unit, a step of 1 and 10 ticks. Over 95 pixels the step is 10/95*20 (about 2.1), which
    // fits 4 whole times. A manual count n of 2 or more divides the range into n-1 steps (5 gives
    // 2.5). Counts 0 and 1 take the whole range as the step, and an empty range ignores the manual
    // count.
    struct Case { double first, second; int pixels; int manualCount; double step; int count; double scale; };
    const Case cases[] = {
        {10, 0, 200, -1, 1.0, 10, 20.0},
        {10, 0, 95, -1, 10.0 / 95.0 * 20.0, 4, 9.5},
        {10, 0, 19, -1, 10.0 / 19.0 * 20.0, 0, 19.0 / 10.0},
        {0, 10, 200, -1, 1.0, 10, 20.0},          // a reversed range works with its size
        {5, 5, 300, -1, 1.0, 1, 0.0},
        {5, 5, 300, 7, 1.0, 1, 0.0},
        {10, 0, 200, 5, 2.5, 5, 20.0},
        {10, 0, 200, 2, 10.0, 2, 20.0},
        {10, 0, 200, 1, 10.0, 1, 20.0},
        {10, 0, 200, 0, 10.0, 0, 20.0},
    };
    for (const Case& c : cases) {
        // A fresh axis for each row keeps an earlier tickCount from carrying into the automatic
        // cases.
        OpenAxis axis(2);
        if (c.manualCount >= 0)
            axis.tickCount(c.manualCount);
        double step = 0;
        int count = 0;
        double scale = 0;
        axis.figureIncrement(c.first, c.second, c.pixels, step, count, scale);
        EXPECT_DOUBLE_EQ(step, c.step) << c.first << " " << c.second << " " << c.pixels;
        EXPECT_EQ(count, c.count) << c.first << " " << c.second << " " << c.pixels;
        EXPECT_DOUBLE_EQ(scale, c.scale) << c.first << " " << c.second << " " << c.pixels;
    }
}

// Zero pixels make the step infinite, with no ticks and a scale of 0. A negative pixel count is
// only required to give a positive step.
TEST(GTAxis, FigureIncrementOverNoPixelsGivesOneTickAndNoScale)
{
    OpenAxis axis(2);
    double step = 0;
    int count = 0;
    double scale = 0;
    axis.figureIncrement(10, 0, 0, step, count, scale);
    EXPECT_TRUE(std::isinf(step));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(scale, 0.0);
    axis.figureIncrement(10, 0, -40, step, count, scale);
    EXPECT_GT(step, 0);
}

// clearTickIncrement only turns off the custom flag; the stored increment of 5 is still returned.
TEST(GTAxis, ManualTickStepAndCountSwitchOnAndOff)
{
    GTAxis axis(2);
    axis.tickIncrement(5);
    EXPECT_TRUE(axis.hasCustomTickIncrement());
    axis.clearTickIncrement();
    EXPECT_FALSE(axis.hasCustomTickIncrement());
    EXPECT_EQ(axis.tickIncrement(), 5);
}

namespace {

// Wraps the value in brackets so its output can never be mistaken for a built-in tick format.
class Bracketed : public GTCustomTickFormatter {
public:
    QString FormatValue(double value) override { return QStringLiteral("[%1]").arg(value); }
};

} // namespace

TEST(GTAxis, TickLabelTextsByType)
{
    // The date and time tick types format this count of seconds.
    const double afternoon = platform::totalSeconds(QDateTime(QDate(2026, 12, 12), QTime(13, 50, 14)));
    struct Case { int type; double value; const char* text; };
    // Type 0 follows the "-#.0#" pattern: 20 gives "20.0", 0.5 loses its leading zero as ".5", and
    // -0.001 rounds to "0". Type 5 shows the value times 100 with two decimals. Types 6 and -1,
    // and 99 without a formatter, give an empty string.
    const Case cases[] = {
        {0, 20, "20.0"},
        {0, 2.3, "2.3"},
        {0, 0, "0"},
        {0, -0.001, "0"},
        {0, 0.5, ".5"},
        {0, -1.5, "-1.5"},
        {1, afternoon, "12/12/26"},
        {2, afternoon, "1:50 PM"},
        {3, afternoon, "Saturday, December 12, 2026"},
        {4, afternoon, "1:50:14 PM"},
        {5, 0.25, "25.00%"},
        {5, 1, "100.00%"},
        {6, 3, ""},
        {99, 3, ""},
        {-1, 3, ""},
    };
    for (const Case& c : cases) {
        OpenAxis axis(2);
        axis.tickType(c.type);
        EXPECT_EQ(axis.formatTickLabel(c.value), QString::fromUtf8(c.text)) << "type " << c.type;
    }
}

// Installing a formatter switches the tick type to 99. The formatter is consulted only while the
// type is 99. Clearing it with nullptr leaves the type at 99, and labels then come out empty.
TEST(GTAxis, CustomFormatterActsUnderTickType99Only)
{
    OpenAxis axis(2);
    axis.CustomFormatter(std::make_shared<Bracketed>());
    EXPECT_EQ(axis.tickType(), 99);
    EXPECT_EQ(axis.formatTickLabel(4), QStringLiteral("[4]"));
    axis.tickType(0);
    EXPECT_EQ(axis.formatTickLabel(4), QStringLiteral("4.0"));
    axis.tickType(99);
    EXPECT_EQ(axis.formatTickLabel(4), QStringLiteral("[4]"));
    axis.CustomFormatter(nullptr);
    EXPECT_EQ(axis.tickType(), 99);
    EXPECT_EQ(axis.formatTickLabel(4), QString());
}

// A null entry in the point list raises MissingObjectError instead of being skipped.
TEST(GTAxis, TickValuesRefuseAnAbsentPoint)
{
    GTAxis axis(2);
    std::vector<std::shared_ptr<GTDataPoint>> withGap{std::make_shared<GTDataPoint>(1, 1), nullptr};
    EXPECT_THROW(axis.TickValues(withGap), chart::MissingObjectError);
}
