#include "platform/ColumnNumbers.h"
#include "platform/InternedTexts.h"
#include "platform/ListBox.h"
#include "platform/NumberText.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <random>

using platform::ColumnNumbers;
using platform::InternedTexts;
using platform::ListBox;

TEST(InternedTexts, SharesShortTextsAndForgetsThemWithTheirLastHolder)
{
    InternedTexts texts;
    const auto first = texts.acquire(u"120");
    const auto second = texts.acquire(u"120");
    EXPECT_EQ(first, second);
    EXPECT_EQ(texts.number(first), 120.0);
    EXPECT_EQ(texts.acquire(u""), 0u);
    texts.release(first);
    EXPECT_EQ(texts.text(second), QStringLiteral("120"));
    texts.release(second);
    EXPECT_EQ(texts.size(), 0);
    // Many texts in and out keep every probe chain whole.
    std::vector<InternedTexts::Id> ids;
    for (int i = 0; i < 5000; ++i)
        ids.push_back(texts.acquire(QString::number(i)));
    for (int i = 0; i < 5000; i += 2)
        texts.release(ids[size_t(i)]);
    for (int i = 1; i < 5000; i += 2)
        EXPECT_EQ(texts.acquire(QString::number(i)), ids[size_t(i)]) << i;
    EXPECT_EQ(texts.size(), 2500);
}

// Short Latin-1 texts are found by their packed characters, other short
// texts by a hash and a look at the text: neither may take one text for another.
TEST(InternedTexts, TellsApartTextsOfEveryKind)
{
    InternedTexts texts;
    const QStringList kinds{QStringLiteral("5.6"), QStringLiteral("5.60"), QStringLiteral("05.6"),
                            QString(QChar(0)), QString(2, QChar(0)), QStringLiteral("a"),
                            QString::fromUtf8("\u00e9"), QString::fromUtf8("\u0100"), QString::fromUtf8("\u00e9\u0100"),
                            QString::fromUtf8("\u0100\u00e9"), QStringLiteral("123456"), QStringLiteral("1234567"),
                            QString::fromUtf8("\u4e00\u4e01\u4e02\u4e03\u4e04\u4e05"), QStringLiteral("12/31/26")};
    std::vector<InternedTexts::Id> first;
    for (const QString& text : kinds)
        first.push_back(texts.acquire(text));
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(texts.text(first[size_t(i)]), kinds[i]) << i;
        const InternedTexts::Id again = texts.acquire(kinds[i]);
        if (kinds[i].size() <= 6)
            EXPECT_EQ(again, first[size_t(i)]) << i;
        else
            EXPECT_NE(again, first[size_t(i)]) << i;
        EXPECT_EQ(texts.number(again), platform::numberOf(kinds[i])) << i;
        texts.release(again);
    }
    EXPECT_EQ(texts.size(), kinds.size());
    for (const InternedTexts::Id id : first)
        texts.release(id);
    EXPECT_EQ(texts.size(), 0);
    // A freed id given to another text reads as that text, number included.
    const InternedTexts::Id reused = texts.acquire(u"7.5");
    EXPECT_EQ(texts.text(reused), QStringLiteral("7.5"));
    EXPECT_EQ(texts.number(reused), 7.5);
}

// The totals must be the very doubles a plain loop over the rows in order
// gives, whatever edits, removals and reorders came before.
TEST(ColumnNumbers, TotalsEqualAPlainLoopInRowOrder)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<double> value(-2.0, 16.0);
    ColumnNumbers numbers;
    numbers.keep(3, {1});
    std::vector<double> plain;
    auto plainTotal = [&] {
        ColumnNumbers::Total total;
        for (const double v : plain)
            if (v > 0) { total.sum += v; ++total.count; }
        return total;
    };
    for (int step = 0; step < 400; ++step) {
        const int action = int(random() % 4);
        if (action == 0 || plain.size() < 10) {
            const int count = int(random() % 700) + 1;
            numbers.appendRows(count);
            for (int i = 0; i < count; ++i) {
                plain.push_back(std::round(value(random) * 10) / 10);
                numbers.set(int(plain.size()) - 1, 1, plain.back());
            }
        } else if (action == 1) {
            const int row = int(random() % plain.size());
            plain[size_t(row)] = value(random);
            numbers.set(row, 1, plain[size_t(row)]);
        } else if (action == 2) {
            std::vector<int> rows;
            for (int row = 0; row < int(plain.size()); ++row)
                if (random() % 50 == 0)
                    rows.push_back(row);
            for (auto row = rows.rbegin(); row != rows.rend(); ++row)
                plain.erase(plain.begin() + *row);
            numbers.removeRows(rows);
        } else {
            std::vector<int> order(plain.size());
            std::iota(order.begin(), order.end(), 0);
            std::shuffle(order.begin(), order.end(), random);
            std::vector<double> reordered;
            for (const int row : order)
                reordered.push_back(plain[size_t(row)]);
            plain = reordered;
            numbers.reorder(order);
        }
        const ColumnNumbers::Total expected = plainTotal();
        const ColumnNumbers::Total total = numbers.positiveTotal(1);
        ASSERT_EQ(total.sum, expected.sum) << "step " << step;
        ASSERT_EQ(total.count, expected.count) << "step " << step;
    }
}

TEST(ListBox, KeepsNumbersAndWatchesInStepWithSortsAndRemovals)
{
    ListBox list(3);
    list.keepColumnNumbers({1});
    const int watch = list.watchChanges(1, 1);
    for (const char* text : {"c", "a", "b", "a"})
        list.addRowCells({QString::fromLatin1(text), QString::number(text[0] - 'a' + 1)});
    EXPECT_EQ(list.takeChangedRows(watch), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(list.takeChangedRows(watch).empty());

    list.setCell(3, 2, QStringLiteral("ignored: outside the watch"));
    list.setCell(2, 1, QStringLiteral("7"));
    list.setSortedColumn(0);
    list.setColumnSortDirection(0, ListBox::Ascending);
    list.sort();
    // Stable: the two "a" rows keep their order; the changed "b" row moved to 2.
    EXPECT_EQ(list.cell(0, 1), QStringLiteral("1"));
    EXPECT_EQ(list.cell(1, 2), QStringLiteral("ignored: outside the watch"));
    EXPECT_EQ(list.takeChangedRows(watch), (std::vector<int>{2}));
    EXPECT_EQ(list.positiveTotal(1).sum, 1 + 1 + 7 + 3);

    list.removeRows({0, 3});
    EXPECT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.cell(0, 0), QStringLiteral("a"));
    EXPECT_EQ(list.cell(1, 0), QStringLiteral("b"));
    EXPECT_EQ(list.positiveTotal(1).sum, 1 + 7);
    EXPECT_EQ(list.cellNumber(1, 1), 7.0);
}

TEST(ListBox, SortsEqualLongTextsAsEqual)
{
    ListBox list(2);
    for (const char* text : {"a long text", "zzz", "a long text", "b"})
        list.addRowCells({QString::fromLatin1(text), QString::number(list.rowCount())});
    list.setSortedColumn(0);
    list.setColumnSortDirection(0, ListBox::Descending);
    list.sort();
    QStringList order;
    for (int row = 0; row < list.rowCount(); ++row)
        order << list.cell(row, 1);
    EXPECT_EQ(order, (QStringList{"1", "3", "0", "2"}));
}
