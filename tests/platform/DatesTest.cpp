/*
 * Tests the platform date helpers: locale-dependent texts for dates and times, reading text back
 * into a QDate through parseDate and a reusable DateParser, placing two-digit years near a given
 * current year, and converting to and from seconds counted from 1904-01-01. Tests that change the
 * default locale do so through LocaleScope, which restores the earlier default when the scope
 * ends. TextsInEnglishUS sets no locale, so it depends on the default in effect when it runs.
 */
#include "platform/Dates.h"

#include "support/Printers.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace platform;

namespace {
struct LocaleScope {
    // Default-constructed before the constructor body runs, so it captures the default locale that
    // is in effect before setDefault replaces it.
    QLocale previous;
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(previous); }
};
} // namespace

TEST(Dates, TextsInEnglishUS)
{
    const QDate date(2026, 12, 12);
    EXPECT_EQ(shortDate(date), u"12/12/26");
    EXPECT_EQ(longDate(date), u"Saturday, December 12, 2026");
    EXPECT_EQ(abbreviatedDate(date), u"Sat, Dec 12, 2026");
    EXPECT_EQ(shortTime(QTime(13, 50)), u"1:50 PM");
    EXPECT_EQ(longTime(QTime(13, 50, 14)), u"1:50:14 PM");
}

TEST(Dates, ParserReadsBackEveryTextItPrints)
{
    const QLocale locales[] = {
        QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::English, QLocale::UnitedKingdom),
        QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::Japanese, QLocale::Japan), QLocale(QLocale::Swedish, QLocale::Sweden),
    };
    // A single-digit month and day, a year before 2000 and a leap day, so short texts with
    // two-digit years must still read back to the right century.
    const QDate dates[] = {QDate(2026, 12, 12), QDate(2001, 1, 2), QDate(1999, 7, 31), QDate(2024, 2, 29)};
    for (const QLocale& locale : locales) {
        LocaleScope scope(locale);
        for (QDate date : dates) {
            // Each of the three written forms must parse back to the same date in every locale.
            for (const QString& text : {shortDate(date), longDate(date), abbreviatedDate(date)}) {
                const auto parsed = parseDate(text);
                ASSERT_TRUE(parsed.has_value()) << qPrintable(locale.name()) << " " << qPrintable(text);
                EXPECT_EQ(*parsed, date) << qPrintable(locale.name()) << " " << qPrintable(text);
            }
        }
    }
}

TEST(Dates, ParserAcceptsCommonFormsAndRejectsTheRest)
{
    EXPECT_EQ(parseDate(u"12/12/2026"), QDate(2026, 12, 12));
    EXPECT_EQ(parseDate(u"2026-12-12"), QDate(2026, 12, 12));
    EXPECT_EQ(parseDate(u"Dec 12, 2026"), QDate(2026, 12, 12));
    // Surrounding spaces are ignored, and the two-digit year 03 becomes 2003.
    EXPECT_EQ(parseDate(u" 1/2/03 "), QDate(2003, 1, 2));
    // Empty or non-date text, too few or too many fields, an out-of-range month or day, and a day
    // the month lacks all yield no value.
    for (const char* text : {"", "abc", "12/12", "13/40/26", "2/30/2024", "1/2/3/4", "5.6", "12/12/123456"})
        EXPECT_FALSE(parseDate(QString::fromLatin1(text)).has_value()) << text;
}

// One parser for a whole table reads every text as parseDate does, digits
// of other scripts included.
TEST(Dates, ParserForManyDatesReadsAsParseDate)
{
    const DateParser parser;
    const QStringList texts{"12/12/26", "1/2/03", "12/12/2026", "2026-12-12", "Dec 12, 2026",
                            "Saturday, December 12, 2026", QString::fromUtf8("\u0661/\u0662/\u0662\u0660\u0660\u0663"),
                            "13/40/26", "5.6", "", "abc", "12/12/123456", "1/2/3/4", "0/0/0", "2/29/2024", "2/29/2023",
                            "999999999/1/1"};
    for (const QString& text : texts)
        EXPECT_EQ(parser(text), parseDate(text)) << qPrintable(text);
    // Entry 6 is written in digits of another script and must still read as 2003-01-02.
    EXPECT_EQ(parser(texts[6]), QDate(2003, 1, 2));
}

TEST(Dates, TwoDigitYearsLandNearToday)
{
    // The cases fit a window that ends 19 years after the current year and otherwise falls back a
    // century: in 2026, 45 gives 2045 but 46 gives 1946; in 2095, 12 gives 2112.
    const struct { int twoDigits; int current; int year; } cases[] = {
        {24, 2026, 2024}, {26, 2026, 2026}, {45, 2026, 2045}, {46, 2026, 1946},
        {99, 2026, 1999}, {0, 2026, 2000}, {12, 2095, 2112}, {50, 2095, 2050},
    };
    for (const auto& c : cases)
        EXPECT_EQ(expandTwoDigitYear(c.twoDigits, c.current), c.year) << c.twoDigits << " in " << c.current;
    EXPECT_EQ(parseDate(u"12/12/24"), QDate(2024, 12, 12));
}

TEST(Dates, TotalSecondsCountFrom1904)
{
    // Day one of 1904 is zero, one day adds 86400, and 0:01:05 adds 65 more, giving 86465.
    EXPECT_EQ(totalSeconds(QDate(1904, 1, 1)), 0.0);
    EXPECT_EQ(totalSeconds(QDate(1904, 1, 2)), 86400.0);
    EXPECT_EQ(totalSeconds(QDateTime(QDate(1904, 1, 2), QTime(0, 1, 5))), 86465.0);
    const QDateTime moment(QDate(2026, 12, 12), QTime(13, 50, 14));
    EXPECT_EQ(dateTimeFromTotalSeconds(totalSeconds(moment)), moment);
    // Negative counts reach dates before 1904.
    EXPECT_EQ(dateTimeFromTotalSeconds(-86400.0).date(), QDate(1903, 12, 31));
}

TEST(Dates, SystemWithoutLocaleWritesDatesAsEnglishUS)
{
    // Even the C locale writes and reads short dates in the US month/day/year order.
    LocaleScope scope(QLocale::c());
    EXPECT_EQ(shortDate(QDate(2026, 12, 12)), u"12/12/26");
    EXPECT_EQ(parseDate(u"12/12/26"), QDate(2026, 12, 12));
}
