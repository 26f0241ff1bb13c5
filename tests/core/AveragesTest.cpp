/*
 * Checks the texts the day rows and table columns give for averages, and which colored band a
 * value falls in against a set of thresholds. Row averages are checked against fixed cases and
 * against a random sweep through the general mask formatting. Column averages are checked for
 * exact sums and for sums known only within bounds. The band tests cover the default thresholds,
 * thresholds given in unusual orders, and the bit set of every band that passes.
 */
#include "core/Averages.h"
#include "core/IndicatorBands.h"
#include "platform/NumberText.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using namespace IndicatorBands;

TEST(Averages, RowAverageTexts)
{
    // Readings of zero or below are left out, so {10, -4} averages 10 alone and {0, -1} leaves
    // nothing and gives an empty text. A value under one loses its leading zero, as 0.04 gives
    // ".0", and 6.25 gives "6.3".
    const struct {
        std::vector<double> readings;
        const char* text;
    } cases[] = {
        {{5, 7}, "6.0"},
        {{6, 7}, "6.5"},
        {{6.04}, "6.0"},
        {{10, -4}, "10.0"},
        {{0, 8}, "8.0"},
        {{120, 130}, "125.0"},
        {{120, 131}, "125.5"},
        {{0.04}, ".0"},
        {{0.96}, "1.0"},
        {{0.5}, ".5"},
        {{6, 6.5}, "6.3"},
        {{}, ""},
        {{0, -1}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Averages::rowAverageText(c.readings), QString::fromLatin1(c.text)) << c.text;
}

// The day Average spells "##.#" out for speed; it must never part from the
// program's one formatting.
TEST(Averages, RowAverageTextAgreesWithTheMaskFormatting)
{
    // A fixed seed makes every run check the same 20000 rows.
    std::mt19937 random(3);
    std::uniform_int_distribution<int> tenths(1, 4000);
    for (int i = 0; i < 20000; ++i) {
        // Tenths, hundredths and whole numbers mixed together give both whole and fractional
        // averages.
        const std::vector<double> readings{tenths(random) / 10.0, tenths(random) / 100.0, double(tenths(random))};
        const double average = (readings[0] + readings[1] + readings[2]) / 3;
        QString expected = std::floor(average) == average ? platform::numberText(average) + QStringLiteral(".0")
                                                          : platform::formatNumber(average, u"##.#");
        // A mask result that ends in a bare point gets a 0, so it matches the one tenth digit the
        // row text always shows.
        if (expected.endsWith(u'.'))
            expected += u'0';
        ASSERT_EQ(Averages::rowAverageText(readings), expected) << average;
    }
}

TEST(Averages, ColumnAverageTexts)
{
    // The sum is divided by the count: 13 / 2 is 6.5, and 161.25 / 2 is 80.625, which shows as
    // "80.6" under "###.#".
    EXPECT_EQ(Averages::columnAverageText(13, 2, u"##.#"), QStringLiteral("6.5"));
    EXPECT_EQ(Averages::columnAverageText(12, 2, u"##.#"), QStringLiteral("6.0"));
    EXPECT_EQ(Averages::columnAverageText(250, 2, u"##.#"), QStringLiteral("125.0"));
    EXPECT_EQ(Averages::columnAverageText(161.25, 2, u"###.#"), QStringLiteral("80.6"));
    // A count of zero gives "00.0" under either mask.
    EXPECT_EQ(Averages::columnAverageText(0, 0, u"##.#"), QStringLiteral("00.0"));
    EXPECT_EQ(Averages::columnAverageText(0, 0, u"###.#"), QStringLiteral("00.0"));
}

// A sum known only within bounds gives its text when both bounds give it,
// and nothing when the bounds straddle a change of text: 10.3 / 2 lies on
// the edge between 5.1 and 5.2.
TEST(Averages, ColumnAverageTextWithinBounds)
{
    EXPECT_EQ(Averages::columnAverageTextWithin(12.999999, 13.000001, 2, u"##.#"), QStringLiteral("6.5"));
    EXPECT_EQ(Averages::columnAverageTextWithin(0, 0, 0, u"##.#"), QStringLiteral("00.0"));
    EXPECT_EQ(Averages::columnAverageTextWithin(161.2, 161.26, 2, u"###.#"), QStringLiteral("80.6"));
    EXPECT_EQ(Averages::columnAverageTextWithin(10.3 - 1e-12, 10.3 + 1e-12, 2, u"##.#"), std::nullopt);
    // 12.8 / 2 and 13.2 / 2 give 6.4 and 6.6, two different texts, so no text is returned.
    EXPECT_EQ(Averages::columnAverageTextWithin(12.8, 13.2, 2, u"##.#"), std::nullopt);
}

TEST(IndicatorBands, FirstPassingBandUnderTheDefaults)
{
    const Thresholds defaults;
    const struct {
        double v;
        Band band;
    } cases[] = {{13, TooHigh}, {12.9, High}, {9, High}, {8.9, TargetZone}, {5, TargetZone},
                 {4.9, Low},    {3, Low},     {2.9, TooLow}, {0, TooLow},   {-1, TooLow}};
    for (const auto& c : cases)
        EXPECT_EQ(bandOf(c.v, defaults), c.band) << c.v;
    EXPECT_EQ(bandOf(std::numeric_limits<double>::quiet_NaN(), defaults), TooHigh);
}

TEST(IndicatorBands, ThresholdsInAnyOrder)
{
    // With every threshold at 0, the value 0 passes the first test and is Too High, while -0.1
    // passes none and is Too Low.
    const Thresholds zero{0, 0, 0, 0};
    EXPECT_EQ(bandOf(0, zero), TooHigh);
    EXPECT_EQ(bandOf(-0.1, zero), TooLow);
    const Thresholds noHigh{13, 13, 5, 3};
    EXPECT_EQ(bandOf(13, noHigh), TooHigh);
    EXPECT_EQ(bandOf(12.9, noHigh), TargetZone);
    const Thresholds underAboveLow{13, 9, 5, 7};
    // The thresholds are tried in order: 6 is under 13 and 9 but reaches 5, so it is Target Zone,
    // and 4 reaches neither 5 nor 7.
    EXPECT_EQ(bandOf(6, underAboveLow), TargetZone);
    EXPECT_EQ(bandOf(4, underAboveLow), TooLow);
    const Thresholds cautionAboveOver{13, 15, 5, 3};
    EXPECT_EQ(bandOf(14, cautionAboveOver), TooHigh);
    EXPECT_EQ(bandOf(12, cautionAboveOver), TargetZone);
    // A cell draws every band that passes: here Too High and Target Zone.
    const Thresholds misordered{9, 13, 5, 3};
    // bandsOf returns one bit per passing band, shifted by the band's value.
    EXPECT_EQ(bandsOf(10, misordered), (1u << TooHigh) | (1u << TargetZone));
    EXPECT_EQ(bandsOf(10, Thresholds{}), 1u << High);
}
