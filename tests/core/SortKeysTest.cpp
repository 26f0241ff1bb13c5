/*
 * Checks the text keys SortKeys makes, so that plain string comparison sorts readings and dates.
 */
#include "core/SortKeys.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

TEST(SortKeys, ReadingKeys)
{
    const struct {
        const char16_t* text;
        const char* key;
    } cases[] = {
        {u"5.6", "0056"}, {u"12.3", "0123"}, {u"7", "0070"},   {u"120", "1200"},   {u"", "0000"},     {u".5", "0005"},
        {u"5.", "0005"},  {u"12.34", "1234"}, {u"-3", "0-30"}, {u"abc", "abc0"},   {u"1.2.3", "0123"}, {u"12345", "123450"},
    };
    // Traced from the cases: a reading without a dot gains a trailing "0", every dot is dropped,
    // and the rest is padded on the left with zeros to four characters but never cut. So "7"
    // becomes "70" then "0070", and "12345" becomes "123450".
    for (const auto& c : cases)
        EXPECT_EQ(SortKeys::readingKey(QStringView(c.text)), QString::fromLatin1(c.key)) << c.key;
}

// Text order is date order for every year the calendar and the parser accept.
TEST(SortKeys, DateKeysAreFixedWidthAndInDateOrder)
{
    const QDate dates[] = {QDate(1, 1, 1), QDate(1, 1, 2), QDate(99, 12, 31), QDate(1903, 12, 31), QDate(1904, 1, 1),
                           QDate(2026, 12, 12), QDate(9999, 12, 31)};
    QString previous;
    for (const QDate date : dates) {
        const QString key = SortKeys::dateKey(date);
        EXPECT_EQ(key.size(), 12) << key.toStdString();
        EXPECT_LT(previous, key) << key.toStdString();
        previous = key;
    }
    EXPECT_EQ(SortKeys::dateKey(QDate(1, 1, 1)), QStringLiteral("000000000000"));
    // One day later adds 86400, the seconds of a day, and twelve digits still hold the last year
    // accepted.
    EXPECT_EQ(SortKeys::dateKey(QDate(1, 1, 2)), QStringLiteral("000000086400"));
    EXPECT_EQ(SortKeys::dateKeyOf(u"12/12/26"), SortKeys::dateKey(QDate(2026, 12, 12)));
    // Text that does not parse as a date gives no key.
    EXPECT_FALSE(SortKeys::dateKeyOf(u"someday"));
}
