/*
 * Builds text keys whose text order matches numeric or date order. Each key is built into a
 * KeyText buffer, and the QString forms wrap that buffer through toText. dateKeyOf parses the text
 * first and passes the date to dateKey, refusing any date before 0001-01-01.
 */
#include "core/SortKeys.h"

#include "platform/Dates.h"

namespace SortKeys {

namespace {
// char16_t and QChar are both 16 bits wide, so the buffer is read as QChar without any conversion.
QString toText(const KeyText& key)
{
    return QString(reinterpret_cast<const QChar*>(key.constData()), key.size());
}
} // namespace

// Every point is removed, not just the first, and the "0" is added only when no point was seen.
// Keys longer than four characters are kept as they are, so "12.34" gives "1234".
void readingKey(QStringView text, KeyText& key)
{
    key.clear();
    bool hasPoint = false;
    for (const QChar c : text) {
        if (c == u'.')
            hasPoint = true;
        else
            key.append(c.unicode());
    }
    if (!hasPoint)
        key.append(u'0');
    if (key.size() < 4)
        key.insert(key.begin(), 4 - key.size(), u'0');
}

QString readingKey(QStringView text)
{
    KeyText key;
    readingKey(text, key);
    return toText(key);
}

void dateKey(QDate date, KeyText& key)
{
    static const qint64 firstDay = QDate(1, 1, 1).toJulianDay();
    // 0001-01-02 gives 86400 seconds, written as "000000086400".
    qint64 seconds = (date.toJulianDay() - firstDay) * 86400;
    key.resize(12);
    for (int digit = 11; digit >= 0; --digit) {
        key[digit] = char16_t(u'0' + seconds % 10);
        seconds /= 10;
    }
}

QString dateKey(QDate date)
{
    KeyText key;
    dateKey(date, key);
    return toText(key);
}

bool dateKeyOf(QStringView dateText, KeyText& key, const platform::DateParser& parser)
{
    static const qint64 firstDay = QDate(1, 1, 1).toJulianDay();
    const std::optional<QDate> date = parser(dateText);
    // When this returns false, the key is left as it was.
    if (!date || date->toJulianDay() < firstDay)
        return false;
    dateKey(*date, key);
    return true;
}

bool dateKeyOf(QStringView dateText, KeyText& key)
{
    return dateKeyOf(dateText, key, platform::DateParser());
}

std::optional<QString> dateKeyOf(QStringView dateText)
{
    KeyText key;
    if (!dateKeyOf(dateText, key))
        return std::nullopt;
    return toText(key);
}

} // namespace SortKeys
