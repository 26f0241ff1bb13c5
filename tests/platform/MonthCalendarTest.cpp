/*
 * Drives MonthCalendar through setters and simulated clicks: the selection stays a valid, in-range
 * date, the grid begins on the locale's first weekday, arrows step months and years, and double
 * clicks report a day.
 */
#include "platform/MonthCalendar.h"

#include "support/Printers.h"

#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

using platform::MonthCalendar;

TEST(MonthCalendar, AlwaysHoldsADateFromTodayOn)
{
    MonthCalendar calendar;
    EXPECT_EQ(calendar.selectedDate(), QDate::currentDate());
    calendar.setSelectedDate(QDate(2026, 2, 14));
    // An invalid date is ignored and the previous selection kept.
    calendar.setSelectedDate(QDate());
    EXPECT_EQ(calendar.selectedDate(), QDate(2026, 2, 14));
    // Dates past the last day of year 9999 clamp to it.
    calendar.setSelectedDate(QDate(10000, 1, 1));
    EXPECT_EQ(calendar.selectedDate(), QDate(9999, 12, 31));
}

TEST(MonthCalendar, WeeksStartOnTheLocalesFirstDay)
{
    MonthCalendar calendar;
    calendar.setSelectedDate(QDate(2026, 12, 12));
    // December 1, 2026 is a Tuesday, so the grid reaches back to the Sunday before.
    EXPECT_EQ(calendar.firstShownDay(), QDate(2026, 11, 29));  // a Sunday in en_US
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(calendar.firstShownDay(), QDate(2026, 11, 30));  // a Monday
    // Puts back the locale the other tests assume.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

TEST(MonthCalendar, ArrowsStepMonthsAndYearsKeepingTheDayWithinTheMonth)
{
    MonthCalendar calendar;
    // Clicks are aimed at rectangles the calendar computes for this size.
    calendar.resize(135, 143);
    calendar.setSelectedDate(QDate(2024, 3, 31));
    QTest::mouseClick(&calendar, Qt::LeftButton, {}, calendar.arrowRect(MonthCalendar::PreviousMonth).center());
    // February has no 31st, so the day drops to 29, the last day of leap February 2024.
    EXPECT_EQ(calendar.selectedDate(), QDate(2024, 2, 29));
    QTest::mouseClick(&calendar, Qt::LeftButton, {}, calendar.arrowRect(MonthCalendar::NextYear).center());
    EXPECT_EQ(calendar.selectedDate(), QDate(2025, 2, 28));
    calendar.setSelectedDate(QDate(1, 1, 5));
    QTest::mouseClick(&calendar, Qt::LeftButton, {}, calendar.arrowRect(MonthCalendar::PreviousYear).center());
    // Year 1 has no earlier year, so the click changes nothing.
    EXPECT_EQ(calendar.selectedDate(), QDate(1, 1, 5));
}

TEST(MonthCalendar, ADoubleClickedDayIsSelectedAndReported)
{
    MonthCalendar calendar;
    calendar.resize(135, 143);
    calendar.setSelectedDate(QDate(2026, 12, 12));
    QDate reported;
    calendar.onDayDoubleClicked = [&](QDate day) { reported = day; };
    const QPoint day = calendar.dayRect(QDate(2026, 12, 24)).center();
    QTest::mouseClick(&calendar, Qt::LeftButton, {}, day);
    EXPECT_EQ(calendar.selectedDate(), QDate(2026, 12, 24));
    // A single click selects without reporting.
    EXPECT_FALSE(reported.isValid());
    // January 2 lies in the trailing days of the December grid.
    QTest::mouseDClick(&calendar, Qt::LeftButton, {}, calendar.dayRect(QDate(2027, 1, 2)).center());
    EXPECT_EQ(reported, QDate(2027, 1, 2));
    EXPECT_EQ(calendar.selectedDate(), QDate(2027, 1, 2));
}

// Six weeks of days fit the control's 135 x 143 and none overlaps the title.
TEST(MonthCalendar, FitsItsLayoutSize)
{
    MonthCalendar calendar;
    calendar.resize(135, 143);
    calendar.setSelectedDate(QDate(2026, 5, 1));
    // Offset 41 is the 42nd cell, the last of six seven-day rows.
    const QRect last = calendar.dayRect(calendar.firstShownDay().addDays(41));
    EXPECT_TRUE(calendar.rect().contains(last)) << last.x() << "," << last.y();
    EXPECT_GE(calendar.dayRect(calendar.firstShownDay()).top(), calendar.arrowRect(MonthCalendar::NextYear).bottom());
    EXPECT_GE(last.width(), 18);
}
