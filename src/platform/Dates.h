#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>

#include <memory>
#include <optional>

// The system's date and time texts, total seconds, and the one date parser.
// Texts follow the default locale (the system's unless a test sets another).
namespace platform {

QString shortDate(QDate date);        // "12/12/26" in en_US
QString longDate(QDate date);         // "Saturday, December 12, 2026"
QString abbreviatedDate(QDate date);  // "Sat, Dec 12, 2026": the long form with short names
QString shortTime(QTime time);        // "1:50 PM"
QString longTime(QTime time);         // "1:50:14 PM"

// Seconds since 1904-01-01 00:00 of local time: days times 86400 plus the
// time of day, so no time zone or daylight saving shift enters a date.
double totalSeconds(const QDateTime& dateTime);
double totalSeconds(QDate date);
QDateTime dateTimeFromTotalSeconds(double seconds);

// Reads back what the date texts above print: the short form with a two- or
// four-digit year, the long and abbreviated forms, and ISO "2026-12-12".
// A two-digit year lands within 80 years before and 19 after today.
std::optional<QDate> parseDate(QStringView text);

struct DateVocabulary;

// parseDate for many texts in a row (the dates of a whole table): the
// locale's words and today's year are looked up once, when it is made, and
// digits are read without a call each. It reads every text as parseDate would.
class DateParser {
public:
    DateParser();
    std::optional<QDate> operator()(QStringView text) const;

private:
    std::shared_ptr<const DateVocabulary> words_;
    int currentYear_;
};

// The century rule of parseDate, exposed for tests: today's year decides.
int expandTwoDigitYear(int twoDigitYear, int currentYear);

} // namespace platform
