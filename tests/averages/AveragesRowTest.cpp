/*
 * Checks the main window's averages row: nine labels (six columns, StaticText23 and StaticText22,
 * then StaticText16) and the light canvases 4 to 11. These are computed from day-table files
 * written before the window opens. Averages skip empty cells and cover all rows unless two or more
 * are selected, and a light's band follows the rounded text shown.
 */
#include "averages/IndicatorLights.h"

#include "support/DayTableFixture.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

using testsupport::fileLine;

namespace {
QStringList labels(Window1& window)
{
    return {window.StaticText1().text(), window.StaticText2().text(), window.StaticText3().text(),
            window.StaticText4().text(), window.StaticText5().text(), window.StaticText6().text(),
            window.StaticText23().text(), window.StaticText22().text(), window.StaticText16().text()};
}
} // namespace

TEST(AveragesRow, ShowsTheLayoutTextsUntilTheFirstComputation)
{
    Window1& window = testsupport::openMainWindow();
    // Before any computation the labels keep the layout's texts. doAverages on an empty table
    // turns the last label from 000 into 00.0 and sets no lights.
    EXPECT_EQ(labels(window), (QStringList{"00.0", "00.0", "00.0", "00.0", "00.0", "00.0", "00.0", "00.0", "000"}));
    window.doAverages();
    EXPECT_EQ(labels(window), (QStringList{"00.0", "00.0", "00.0", "00.0", "00.0", "00.0", "00.0", "00.0", "00.0"}));
    for (int light = 4; light <= 11; ++light)
        EXPECT_EQ(window.Canvas(light).backdrop(), nullptr);
}

TEST(AveragesRow, AllRowsUnlessTwoOrMoreAreSelected)
{
    testsupport::writeDayTableFile({fileLine("1/1/26", {"5", "6"}, "80"), fileLine("1/2/26", {"", "6"}, "81.25"),
                                    fileLine("1/3/26", {"8", "", "", "", "", "", "9", ""}),
                                    fileLine("1/4/26", {"120", "130"})});
    Window1& window = testsupport::openMainWindow();
    platform::ListBox& list = window.ListBox1();
    EXPECT_EQ(testsupport::column(list, 8), (QStringList{"5.5", "6.0", "8.5", "125.0"}));
    // Worked: column one holds 5, 8 and 120, so 133/3 shows 44.3. The day averages 5.5, 6, 8.5 and
    // 125 give 36.3, weights 80 and 81.25 give 80.6, and columns without values show 00.0.
    EXPECT_EQ(labels(window),
              (QStringList{"44.3", "47.3", "00.0", "00.0", "00.0", "00.0", "9.0", "36.3", "80.6"}));
    EXPECT_EQ(window.Canvas4().backdrop(), IndicatorLights::picture(IndicatorBands::TooHigh));
    EXPECT_EQ(window.Canvas6().backdrop(), nullptr);

    // One selected row is not enough, so the label still shows the all-rows average.
    list.setListIndex(0);
    EXPECT_EQ(window.StaticText1().text(), QStringLiteral("44.3"));
    list.setSelected(2, true);
    EXPECT_TRUE(window.checkForSelection());
    // Rows 0 and 2 selected: column one is (5+8)/2 = 6.5, the day averages give (5.5+8.5)/2 = 7.0,
    // and only row 0 has a weight, 80.
    EXPECT_EQ(labels(window), (QStringList{"6.5", "6.0", "00.0", "00.0", "00.0", "00.0", "9.0", "7.0", "80.0"}));
    EXPECT_EQ(window.Canvas4().backdrop(), IndicatorLights::picture(IndicatorBands::TargetZone));
    EXPECT_EQ(window.Canvas5().backdrop(), IndicatorLights::picture(IndicatorBands::TargetZone));
    EXPECT_EQ(window.Canvas10().backdrop(), IndicatorLights::picture(IndicatorBands::High));
    EXPECT_EQ(window.Canvas6().backdrop(), nullptr);
}

// The light goes by the text shown: 6.04 shows as 6.0, below a Low of 6.02.
TEST(AveragesRow, LightIsBandedOnTheDisplayedText)
{
    testsupport::writeDayTableFile({fileLine("1/1/26", {"6.04"})});
    Globals::resetToDefaults();
    Globals::gLow = 6.02;
    Window1& window = Window1::instance();
    EXPECT_EQ(window.StaticText1().text(), QStringLiteral("6.0"));
    EXPECT_EQ(window.Canvas4().backdrop(), IndicatorLights::picture(IndicatorBands::Low));
}

TEST(AveragesRow, AverageOfDayAveragesWeighsEachDayAlike)
{
    // Day averages 6 and 9 give 7.5; averaging the eight cells instead would give 69/8, shown as
    // 8.6.
    testsupport::writeDayTableFile({fileLine("1/1/26", {"6"}), fileLine("1/2/26", {"9", "9", "9", "9", "9", "9", "9"})});
    Window1& window = testsupport::openMainWindow();
    EXPECT_EQ(window.StaticText22().text(), QStringLiteral("7.5"));
    EXPECT_EQ(window.Canvas11().backdrop(), IndicatorLights::picture(IndicatorBands::TargetZone));
}
