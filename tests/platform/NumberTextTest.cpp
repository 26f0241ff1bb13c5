/*
 * Pins three conversions down by tables: numberText writes the shortest text that reads back
 * exactly, numberOf reads the longest leading decimal number and never yields infinity or NaN, and
 * formatNumber fills a digit mask.
 */
#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using platform::formatNumber;
using platform::numberOf;
using platform::numberText;

TEST(NumberText, NumberToTextIsTheShortestRoundTrip)
{
    // One third needs 16 digits to read back exactly, and a million is written without an
    // exponent.
    const struct { double value; const char* text; } cases[] = {
        {13, "13"}, {7.5, "7.5"}, {0, "0"}, {-2.25, "-2.25"}, {0.1, "0.1"},
        {12.34, "12.34"}, {1e6, "1000000"}, {1.0 / 3.0, "0.3333333333333333"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberText(c.value), QString::fromLatin1(c.text)) << c.value;
    for (double value : {0.1 + 0.2, 6.02, 123456.789, 1e-7, 3.0e15})
        EXPECT_EQ(numberOf(numberText(value)), value) << value;
}

TEST(NumberText, TextToNumberReadsTheLongestLeadingNumber)
{
    // Leading spaces and a sign are accepted, and an exponent counts only with digits after it, so
    // '2e+' reads 2. Hex, inf, nan and a comma decimal are not read: those inputs stop after their
    // leading digits or give 0.
    const struct { const char* text; double value; } cases[] = {
        {"12.5", 12.5}, {"7", 7}, {"", 0}, {"abc", 0}, {".5", 0.5}, {"5.", 5},
        {".", 0}, {"-3", -3}, {"+4", 4}, {"-", 0}, {"12abc", 12}, {"1.2.3", 1.2},
        {"  8", 8}, {"1e3", 1000}, {"2e", 2}, {"2e+", 2}, {"5,6", 5}, {"inf", 0},
        {"nan", 0}, {"0x10", 0}, {"1E-2", 0.01}, {"007", 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberOf(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(NumberText, TextToNumberIsNeverInfiniteOrNaN)
{
    EXPECT_EQ(numberOf(u"1e999"), std::numeric_limits<double>::max());
    EXPECT_EQ(numberOf(u"-1e999"), -std::numeric_limits<double>::max());
    EXPECT_EQ(numberOf(u"1e-999"), 0.0);
    // Four hundred nines exceed the largest double and clamp to it, like the 1e999 exponent.
    EXPECT_EQ(numberOf(QString(400, u'9')), std::numeric_limits<double>::max());
    EXPECT_EQ(numberOf(QStringLiteral("0.") + QString(400, u'0') + u'1'), 0.0);
}

TEST(NumberText, MaskFormats)
{
    // Integer digits are never cut ('125.' from '##.#'), and a zero integer part shows nothing
    // unless the mask has '0' there. Decimals written '#' drop trailing zeros while '0' decimals
    // stay. The point stays even with no decimals, and 0.25 gives '.3', so halves round up.
    const struct { double value; const char* mask; const char* text; } cases[] = {
        {6, "##.#", "6."},        {6.5, "##.#", "6.5"},       {6.04, "##.#", "6."},
        {125, "##.#", "125."},    {1234.56, "##.#", "1234.6"}, {0.5, "##.#", ".5"},
        {0, "##.#", "."},         {-4, "##.#", "-4."},        {80.625, "###.#", "80.6"},
        {13, "#", "13"},          {2.6, "#", "3"},            {0, "#", ""},
        {5, "#.0", "5.0"},        {0.25, "#.0", ".3"},        {12.34, "#.0", "12.3"},
        {25, "###.00", "25.00"},  {1234.5, "###.00", "1234.50"},
        {5, "-#.0#", "5.0"},      {5.25, "-#.0#", "5.25"},    {-2.5, "-#.0#", "-2.5"},
        {0, "-#.0#", ".0"},       {-0.001, "-#.0#", ".0"},    {1e6, "-#.0#", "1000000.0"},
        {7, "0.00", "7.00"},      {0.5, "0.#", "0.5"},        {3, "x#y", "x3y"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.value, QString::fromLatin1(c.mask)), QString::fromLatin1(c.text))
            << c.value << " with " << c.mask;
}

TEST(NumberText, MaskOfNonFiniteValuesStaysHarmless)
{
    EXPECT_FALSE(formatNumber(std::numeric_limits<double>::quiet_NaN(), u"##.#").isEmpty());
    EXPECT_FALSE(formatNumber(std::numeric_limits<double>::infinity(), u"##.#").isEmpty());
}
