/*
 * Formats dates and times in the default locale, with English (US) standing in for the C locale.
 * It converts between QDateTime and seconds counted from 1904-01-01 by whole days, and parses date
 * text back into a QDate. A DateParser takes two things when it is built: a shared, mutex-guarded
 * vocabulary of folded month and weekday names plus the order of the locale's short form, and the
 * current year. Its call scans the text into at most three numbers and one month name, then
 * assigns year, month and day from the named month or from that order. parseDate builds a fresh
 * parser for each call.
 */
#include "platform/Dates.h"

#include <QLocale>

#include <array>
#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace platform {

// What the parser needs of a locale, worked out once per locale rather than
// once per date: the order of the short form and the month names.
struct DateVocabulary {
    QString localeName;
    enum Order { MonthDayYear, DayMonthYear, YearMonthDay } order = MonthDayYear;
    std::array<QString, 12> longMonths;
    std::array<QString, 12> shortMonths;
    std::array<QString, 12> englishLongMonths;
    std::array<QString, 12> englishShortMonths;
    // The first seven entries are the long weekday names and the next seven the short ones, filled
    // at index day-1 and day+6.
    std::array<QString, 14> weekdays;
};

namespace {

// Day zero of totalSeconds: 1904-01-02 gives 86400.
const QDate kEpoch(1904, 1, 1);

// Turns, for example, "dddd, MMMM d, yyyy" into "ddd, MMM d, yyyy".
QString abbreviatedFormat(const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::LongFormat);
    format.replace(QLatin1String("MMMM"), QLatin1String("MMM"));
    format.replace(QLatin1String("dddd"), QLatin1String("ddd"));
    return format;
}

// "M/d/yy" gives MonthDayYear, "dd.MM.yy" gives DayMonthYear (d at 0, M at 3), and "yyyy-MM-dd"
// gives YearMonthDay, because y comes before every M and d present.
DateVocabulary::Order shortFormOrder(const QString& format)
{
    const auto y = format.indexOf(u'y');
    const auto m = format.indexOf(u'M');
    const auto d = format.indexOf(u'd');
    if (y >= 0 && (m < 0 || y < m) && (d < 0 || y < d))
        return DateVocabulary::YearMonthDay;
    if (d >= 0 && m >= 0 && d < m)
        return DateVocabulary::DayMonthYear;
    return DateVocabulary::MonthDayYear;
}

// Case-folds the name and drops its trailing dots, so a written "Dec." matches a stored "Dec".
QString foldedName(QString name)
{
    name = name.toCaseFolded();
    while (name.endsWith(u'.'))
        name.chop(1);
    return name;
}

// The locale whose formats the date texts follow: the default one, except
// that a system without any locale set (the C locale) writes dates as
// English (US) does rather than as "12 Dec 2026", which no date column fits.
QLocale dateLocale()
{
    const QLocale locale;
    if (locale.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// The words of the default locale, made again when the locale changes. Any
// thread may ask: each parser keeps the words it was made with.
std::shared_ptr<const DateVocabulary> vocabulary()
{
    static std::mutex guard;
    static std::shared_ptr<const DateVocabulary> cached;
    // Starts as C only as a placeholder: the !cached test forces the first build whatever it
    // holds.
    static QLocale cachedLocale(QLocale::C);
    const QLocale locale = dateLocale();
    const std::lock_guard<std::mutex> lock(guard);
    // Parsers made earlier keep their own pointer, so a rebuild replaces only the cache and never
    // the words those parsers use.
    if (!cached || !(cachedLocale == locale)) {
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        auto words = std::make_shared<DateVocabulary>();
        words->localeName = locale.name();
        words->order = shortFormOrder(locale.dateFormat(QLocale::ShortFormat));
        for (int month = 1; month <= 12; ++month) {
            words->longMonths[month - 1] = foldedName(locale.monthName(month, QLocale::LongFormat));
            words->shortMonths[month - 1] = foldedName(locale.monthName(month, QLocale::ShortFormat));
            words->englishLongMonths[month - 1] = foldedName(english.monthName(month, QLocale::LongFormat));
            words->englishShortMonths[month - 1] = foldedName(english.monthName(month, QLocale::ShortFormat));
        }
        for (int day = 1; day <= 7; ++day) {
            words->weekdays[day - 1] = foldedName(locale.dayName(day, QLocale::LongFormat));
            words->weekdays[day + 6] = foldedName(locale.dayName(day, QLocale::ShortFormat));
        }
        cached = std::move(words);
        cachedLocale = locale;
    }
    return cached;
}

// Returns 1 to 12, or 0 for no month. The locale's own names are tried first, then a locale
// weekday vetoes the word, and only then are English names accepted.
int monthOfName(const DateVocabulary& words, const QString& word)
{
    const QString folded = foldedName(word);
    for (int i = 0; i < 12; ++i)
        if (folded == words.longMonths[i] || folded == words.shortMonths[i])
            return i + 1;
    // A weekday of the locale ("mar." is Tuesday in French) is no month.
    for (const QString& weekday : words.weekdays)
        if (folded == weekday)
            return 0;
    for (int i = 0; i < 12; ++i)
        if (folded == words.englishLongMonths[i] || folded == words.englishShortMonths[i])
            return i + 1;
    return 0;
}

// Today's year, looked up again once an hour rather than at every parse;
// any thread may ask.
int currentYear()
{
    static std::mutex guard;
    static qint64 checkedAt = 0;
    static int year = 0;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const std::lock_guard<std::mutex> lock(guard);
    // Looked up again when never set, when over an hour old, or when the clock went backwards.
    if (year == 0 || now - checkedAt > 3600 * 1000 || now < checkedAt) {
        year = QDate::currentDate().year();
        checkedAt = now;
    }
    return year;
}

// value holds at most the first nine digits, so it fits an int; digits counts all of them.
struct Number {
    int value;
    int digits;
};

} // namespace

QString shortDate(QDate date)
{
    return dateLocale().toString(date, QLocale::ShortFormat);
}

QString longDate(QDate date)
{
    return dateLocale().toString(date, QLocale::LongFormat);
}

QString abbreviatedDate(QDate date)
{
    const QLocale locale = dateLocale();
    return locale.toString(date, abbreviatedFormat(locale));
}

QString shortTime(QTime time)
{
    return dateLocale().toString(time, QLocale::ShortFormat);
}

QString longTime(QTime time)
{
    const QLocale locale = dateLocale();
    QString format = locale.timeFormat(QLocale::LongFormat);
    // The zone name adds nothing for local times and Qt spells it inconsistently.
    format.remove(QLatin1String(" t"));
    // " t" goes first, together with its space; any t still left, such as one at the start of the
    // format, goes here.
    format.remove(u't');
    return locale.toString(time, format.trimmed());
}

double totalSeconds(QDate date)
{
    return double(kEpoch.daysTo(date)) * 86400.0;
}

double totalSeconds(const QDateTime& dateTime)
{
    return totalSeconds(dateTime.date()) + dateTime.time().msecsSinceStartOfDay() / 1000.0;
}

QDateTime dateTimeFromTotalSeconds(double seconds)
{
    if (!std::isfinite(seconds))
        seconds = 0;
    // floor rather than truncation keeps rest in 0..86400: -1 s gives day -1 and rest 86399.
    const double days = std::floor(seconds / 86400.0);
    const double rest = seconds - days * 86400.0;
    // QDate holds about +-2.5e14 days; keep far inside it.
    const double clampedDays = std::clamp(days, -1e9, 1e9);
    const QDate date = kEpoch.addDays(qint64(clampedDays));
    // A rest that rounds to 86400000 ms, such as 86399.9996 s, wraps to 0 so the QTime stays
    // valid.
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(std::llround(rest * 1000.0)) % 86400000);
    return QDateTime(date, time);
}

int expandTwoDigitYear(int twoDigitYear, int currentYear)
{
    // With current year 2025: 26 gives 2026, and 50 gives 2050, which is more than 2044, so 1950.
    // With current year 2099: 18 gives 2018, which is at most 2018, so 2118.
    int year = currentYear - currentYear % 100 + twoDigitYear;
    if (year > currentYear + 19)
        year -= 100;
    else if (year <= currentYear - 81)
        year += 100;
    return year;
}

// The words and year are fixed here, so a locale change made later is not seen by this parser.
DateParser::DateParser()
    : words_(vocabulary()), currentYear_(currentYear())
{
}

std::optional<QDate> parseDate(QStringView text)
{
    return DateParser()(text);
}

std::optional<QDate> DateParser::operator()(QStringView text) const
{
    const DateVocabulary& words = *words_;
    std::array<Number, 3> numbers{};
    int numberCount = 0;
    int namedMonth = 0;

    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const QChar c = text[i];
        if (c.isDigit()) {
            int value = 0;
            int digits = 0;
            // Digits past the ninth are still consumed, but only counted. ASCII digits skip the
            // digitValue call.
            while (i < n && text[i].isDigit()) {
                if (digits < 9) {
                    const char16_t unit = text[i].unicode();
                    value = value * 10 + (unit <= u'9' ? unit - u'0' : text[i].digitValue());
                }
                ++digits;
                ++i;
            }
            // A fourth number means the text is no date.
            if (numberCount == 3)
                return std::nullopt;
            numbers[numberCount++] = {value, digits};
        } else if (c.isLetter()) {
            const qsizetype start = i;
            // Dots stay inside the word so "Dec." is read as one name.
            while (i < n && (text[i].isLetter() || text[i] == u'.'))
                ++i;
            const QString word = text.sliced(start, i - start).toString();
            if (const int month = monthOfName(words, word)) {
                // Two month names make the text ambiguous, so it is rejected.
                if (namedMonth)
                    return std::nullopt;
                namedMonth = month;
            }
            // Weekday names and the like carry nothing the date needs.
        } else {
            // Separators and other signs are skipped.
            ++i;
        }
    }

    int year = 0, month = 0, day = 0;
    Number yearNumber{};
    if (namedMonth) {
        if (numberCount != 2)
            return std::nullopt;
        month = namedMonth;
        // "December 12, 2026", "12 December 2026", "2026 December 12".
        if (numbers[0].digits >= 3) { yearNumber = numbers[0]; day = numbers[1].value; }
        else { day = numbers[0].value; yearNumber = numbers[1]; }
    } else {
        if (numberCount != 3)
            return std::nullopt;
        // A long first number is read as year-month-day in every locale, so ISO "2026-12-12"
        // parses under en_US too.
        if (numbers[0].digits >= 3 || words.order == DateVocabulary::YearMonthDay) {
            yearNumber = numbers[0]; month = numbers[1].value; day = numbers[2].value;
        } else if (words.order == DateVocabulary::DayMonthYear) {
            day = numbers[0].value; month = numbers[1].value; yearNumber = numbers[2];
        } else {
            month = numbers[0].value; day = numbers[1].value; yearNumber = numbers[2];
        }
    }
    // Over four digits is rejected. A three- or four-digit year is used as written, and only one
    // or two digits are expanded.
    if (yearNumber.digits > 4)
        return std::nullopt;
    year = yearNumber.value;
    if (yearNumber.digits <= 2)
        year = expandTwoDigitYear(year, currentYear_);
    // QDate's own check rejects impossible combinations such as month 13 or April 31.
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace platform
