#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include "platform/Dates.h"

#include <optional>

// The hidden sort keys of the day table, compared as text by the header sort.
namespace SortKeys {

// The key of a reading, Average or Weight text: ".0" appended when it has no
// ".", every "." removed, then "0" put in front up to four characters.
// "5.6" gives "0056", "120" gives "1200", "" gives "0000".
QString readingKey(QStringView text);

// The same key built where short keys need no allocation, for passes over
// many rows.
using KeyText = QVarLengthArray<char16_t, 24>;
void readingKey(QStringView text, KeyText& key);

// The date's seconds since 0001-01-01, twelve digits with leading zeros, so
// that text order is date order for every year from 1 to 9999.
QString dateKey(QDate date);
void dateKey(QDate date, KeyText& key);

// The key of a date text, or nothing when the text does not read as a date.
std::optional<QString> dateKeyOf(QStringView dateText);
bool dateKeyOf(QStringView dateText, KeyText& key);
// The same for many dates in a row, all read by one parser.
bool dateKeyOf(QStringView dateText, KeyText& key, const platform::DateParser& parser);

} // namespace SortKeys
