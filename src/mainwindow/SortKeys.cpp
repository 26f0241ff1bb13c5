/*
 * Builds text keys whose plain string order matches the order of readings and dates.
 */
#include "mainwindow/SortKeys.h"

#include "platform/Dates.h"

namespace SortKeys {

QString readingKey(QStringView text)
{
    QString key;
    key.reserve(text.size() + 4);
    for (const QChar c : text)
        if (c != u'.')
            key += c;
    // A whole number gains a tenths digit and the key is padded to four: "12" becomes "0120",
    // "5.5" becomes "0055".
    if (!text.contains(u'.'))
        key += u'0';
    if (key.size() < 4)
        key.prepend(QString(4 - key.size(), u'0'));
    return key;
}

QString dateKey(QDate date)
{
    static const qint64 firstDay = QDate(1, 1, 1).toJulianDay();
    // Seconds since 1 January of year 1, padded to 12 digits: the day after it gives
    // "000000086400".
    const qint64 seconds = (date.toJulianDay() - firstDay) * 86400;
    return QStringLiteral("%1").arg(seconds, 12, 10, QLatin1Char('0'));
}

std::optional<QString> dateKeyOf(QStringView dateText)
{
    const std::optional<QDate> date = platform::parseDate(dateText);
    // Dates before year 1 get no key.
    if (!date || date->year() < 1)
        return std::nullopt;
    return dateKey(*date);
}

} // namespace SortKeys
