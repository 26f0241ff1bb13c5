#pragma once

// The columns of the day table, named once for every reader and writer: the
// date, the seven readings, the day's Average and the Weight, each shown
// column followed, ten places on, by the hidden key its header sorts on.
namespace DayTableColumns {

inline constexpr int kDate = 0;
// The readings before and after breakfast, lunch and supper, and before bed.
inline constexpr int kFirstReading = 1;
inline constexpr int kLastReading = 7;
inline constexpr int kReadingCount = kLastReading - kFirstReading + 1;
inline constexpr int kAverage = 8;
inline constexpr int kWeight = 9;
// Columns 0 to 9 are shown; 10 to 19 hold their sort keys.
inline constexpr int kShownCount = 10;
inline constexpr int kDateKey = 10;
inline constexpr int kCount = 20;
// The day table file keeps the shown columns and the date key.
inline constexpr int kStoredCount = kDateKey + 1;

// The hidden key column of a shown column.
constexpr int keyOf(int column)
{
    return column + kShownCount;
}

} // namespace DayTableColumns
