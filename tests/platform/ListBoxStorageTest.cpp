#include "platform/ColumnNumbers.h"
#include "platform/InternedTexts.h"
#include "platform/ListBox.h"
#include "platform/ListBoxRows.h"
#include "platform/NumberText.h"

#include "support/Printers.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <map>
#include <numeric>
#include <random>
#include <span>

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
                            QString::fromUtf8("\u0100\u00e9"), QStringLiteral("12345"), QStringLiteral("123456"),
                            QStringLiteral("1/1/26"), QString::fromUtf8("\u4e00\u4e01\u4e02\u4e03\u4e04"),
                            QStringLiteral("12/31/26")};
    std::vector<InternedTexts::Id> first;
    for (const QString& text : kinds)
        first.push_back(texts.acquire(text));
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(texts.text(first[size_t(i)]), kinds[i]) << i;
        const InternedTexts::Id again = texts.acquire(kinds[i]);
        if (kinds[i].size() <= 5)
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

// Long texts share large blocks that are compacted once released texts fill
// most of them: every text still held reads the same before and after, also
// one acquired from a view of a text held here, and a QString handed out
// stays what it was.
TEST(InternedTexts, LongTextsSurviveCompactionOfTheirBlocks)
{
    InternedTexts texts;
    std::mt19937 random(11);
    std::map<InternedTexts::Id, QString> held;
    auto longText = [&](int length) {
        QString text;
        for (int i = 0; i < length; ++i)
            text += QChar(char16_t(u'a' + random() % 26));
        return text;
    };
    const InternedTexts::Id handedOutId = texts.acquire(QStringLiteral("a text asked for as a QString"));
    const QString& handedOut = texts.text(handedOutId);
    const InternedTexts::Id veryLong = texts.acquire(QString(5000, u'x'));
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 20000; ++i) {
            const QString text = longText(7 + int(random() % 40));
            held[texts.acquire(text)] = text;
        }
        // Most go; the room they leave is taken back when a block is next needed.
        for (auto it = held.begin(); it != held.end();)
            it = random() % 10 < 8 ? (texts.release(it->first), held.erase(it)) : std::next(it);
        // Copies of texts held here, each taken from its own view, one of
        // them when the blocks are compacted.
        std::vector<std::pair<InternedTexts::Id, QString>> copied(held.begin(), held.end());
        for (const auto& [id, text] : copied)
            held[texts.acquire(texts.view(id))] = text;
        for (const auto& [id, text] : held)
            ASSERT_EQ(texts.view(id), text) << "round " << round;
    }
    EXPECT_EQ(handedOut, QStringLiteral("a text asked for as a QString"));
    EXPECT_EQ(texts.view(handedOutId), handedOut);
    EXPECT_EQ(texts.text(veryLong), QString(5000, u'x'));
    for (const auto& [id, text] : held) {
        EXPECT_EQ(texts.text(id), text);
        EXPECT_EQ(texts.number(id), platform::numberOf(text));
        texts.release(id);
    }
    texts.release(handedOutId);
    texts.release(veryLong);
    EXPECT_EQ(texts.size(), 0);
    // A released text reads as empty; the QString once handed out is still there.
    EXPECT_TRUE(handedOut.isEmpty());
    const InternedTexts::Id again = texts.acquire(QStringLiteral("after everything went"));
    EXPECT_EQ(texts.text(again), QStringLiteral("after everything went"));
}

// A long text becomes a QString only when asked for, and that QString stays
// with its id; when the id is given to another text the old one must go.
TEST(InternedTexts, AStringMadeForATextGoesWhenItsIdIsReused)
{
    InternedTexts texts;
    for (const QString& next : {QStringLiteral("a long note"), QStringLiteral("short"), QString(2000, u'v')}) {
        const InternedTexts::Id first = texts.acquire(u"12/31/2026");
        const QString& handedOut = texts.text(first);
        EXPECT_EQ(handedOut, QStringLiteral("12/31/2026"));
        texts.release(first);
        EXPECT_TRUE(handedOut.isEmpty());
        const InternedTexts::Id reused = texts.acquire(next);
        ASSERT_EQ(reused, first) << "the test needs the id given again";
        EXPECT_EQ(texts.view(reused), next);
        EXPECT_EQ(texts.text(reused), next);
        texts.release(reused);
    }
}

// The totals must be the very doubles a plain loop over the rows in order
// gives, whatever edits, removals and reorders came before.
// The order of rows by their texts is that of a stable sort with
// QStringView::compare, either way, whatever the texts: shared short ones,
// each row's own longer ones, equal long texts under different ids, long
// shared beginnings, empty texts, characters beyond ASCII and character 0,
// columns of digits alone as the date keys are; and again after rows took
// other texts whose ids were held by texts sorted before.
TEST(InternedTexts, OrdersRowsAsAStableSortOfTheirTexts)
{
    std::mt19937 random(20261212);
    const auto below = [&random](int bound) { return int(random() % unsigned(bound)); };
    const char16_t characters[] = {u'0', u'1', u'9', u'.', u'a', u'Z', u'~', 0x7f, 0x80, 0xe9, 0x65e5, 0xfdd0, 0xffff, 0xd83d, 0};
    const auto randomText = [&](int length) {
        QString text;
        for (int i = 0; i < length; ++i)
            text += QChar(characters[below(int(std::size(characters)))]);
        return text;
    };
    const QString beginning = QStringLiteral("000738123456789");
    for (int round = 0; round < 80; ++round) {
        const int rowCounts[] = {0, 1, 2, 7, 63, 64, 65, 300, 3000};
        // Once a table long enough for the wider digits of the key sort.
        const int rows = round == 1 ? 60000 : rowCounts[round % std::size(rowCounts)];
        // From mostly short shared texts to mostly each row's own long text.
        const int longShare = round == 1 ? 4 : below(5);
        std::vector<QString> pool;
        for (int i = 0; i < 20; ++i)
            pool.push_back(beginning.left(below(int(beginning.size()) + 1)) + randomText(below(4)));
        // Every fourth round a column of numbers, mostly of one length.
        const bool digitsOnly = round % 4 == 3;
        const auto digitText = [&] {
            QString text = QString::number(738000000000LL + qint64(below(40000)) * 86400);
            return below(20) == 0 ? text.left(below(13)) : text;
        };
        std::vector<QString> rowTexts;
        for (int row = 0; row < rows; ++row) {
            const int kind = below(10);
            if (digitsOnly) {
                rowTexts.push_back(kind == 9 && row > 0 ? rowTexts[size_t(below(row))] : digitText());
                continue;
            }
            if (kind < 2 * longShare)
                rowTexts.push_back(beginning.left(6 + below(10)) + randomText(below(6)));
            else if (kind == 9)
                rowTexts.push_back(pool[size_t(below(int(pool.size())))]);
            else if (kind == 8)
                rowTexts.push_back(QString());
            else
                rowTexts.push_back(randomText(1 + below(5)));
        }
        InternedTexts texts;
        std::vector<InternedTexts::Id> ids;
        for (const QString& text : rowTexts)
            ids.push_back(texts.acquire(text));
        for (const int pass : {0, 1}) {
            if (pass == 1) {
                // A third of the rows take other texts, often under ids just freed.
                for (int row = 0; row < rows; row += 3) {
                    texts.release(ids[size_t(row)]);
                    rowTexts[size_t(row)] = digitsOnly ? digitText() : randomText(below(12));
                    ids[size_t(row)] = texts.acquire(rowTexts[size_t(row)]);
                }
            }
            for (const bool ascending : {true, false}) {
                std::vector<int> expected(size_t(rows), 0);
                std::iota(expected.begin(), expected.end(), 0);
                std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
                    const int order = QStringView(rowTexts[size_t(a)]).compare(rowTexts[size_t(b)]);
                    return ascending ? order < 0 : order > 0;
                });
                const auto got = texts.orderByText(ids, ascending);
                ASSERT_EQ(got, expected) << "round " << round << " pass " << pass << (ascending ? " up" : " down");
            }
        }
    }
}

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
            const int first = int(plain.size());
            numbers.appendRows(count);
            for (int i = 0; i < count; ++i)
                plain.push_back(std::round(value(random) * 10) / 10);
            if (step % 2 == 0) {
                numbers.fill(1, first, std::span<const double>(plain).subspan(size_t(first)));
            } else {
                for (int row = first; row < int(plain.size()); ++row)
                    numbers.set(row, 1, plain[size_t(row)]);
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
        // The bounds first, while the total in row order is not yet taken.
        const ColumnNumbers::TotalBounds bounds = numbers.positiveTotalBounds(1);
        ASSERT_LE(bounds.low, expected.sum) << "step " << step;
        ASSERT_GE(bounds.high, expected.sum) << "step " << step;
        ASSERT_LE(bounds.high - bounds.low, expected.sum * 1e-9) << "step " << step;
        ASSERT_EQ(bounds.count, expected.count) << "step " << step;
        if (step % 3 == 0)
            continue;
        const ColumnNumbers::Total total = numbers.positiveTotal(1);
        ASSERT_EQ(total.sum, expected.sum) << "step " << step;
        ASSERT_EQ(total.count, expected.count) << "step " << step;
    }
}

// A change anywhere in a long column keeps the bounds around the total in
// row order: the sums of the blocks and groups it touched are taken again.
TEST(ColumnNumbers, BoundsFollowChangesAnywhereInALongColumn)
{
    std::mt19937 random(9);
    std::uniform_int_distribution<int> tenths(-20, 160);
    const int rows = 100000;
    ColumnNumbers numbers;
    numbers.keep(2, {0});
    numbers.appendRows(rows);
    std::vector<double> plain(static_cast<size_t>(rows));
    for (double& value : plain)
        value = tenths(random) / 10.0;
    numbers.fill(0, 0, plain);
    for (int step = 0; step < 300; ++step) {
        // Mostly one cell, now and then a run across blocks.
        const int row = int(random() % rows);
        const int length = step % 10 == 0 ? int(random() % 5000) + 1 : 1;
        for (int i = row; i < std::min(rows, row + length); ++i) {
            plain[size_t(i)] = tenths(random) / 10.0;
            if (length == 1)
                numbers.set(i, 0, plain[size_t(i)]);
        }
        if (length > 1)
            numbers.fill(0, row, std::span<const double>(plain).subspan(size_t(row), size_t(std::min(length, rows - row))));
        double sum = 0;
        int count = 0;
        for (const double value : plain)
            if (value > 0) {
                sum += value;
                ++count;
            }
        const ColumnNumbers::TotalBounds bounds = numbers.positiveTotalBounds(0);
        ASSERT_LE(bounds.low, sum) << "step " << step;
        ASSERT_GE(bounds.high, sum) << "step " << step;
        ASSERT_LE(bounds.high - bounds.low, sum * 1e-9) << "step " << step;
        ASSERT_EQ(bounds.count, count) << "step " << step;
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

// Rows made ready on another thread are what adding their cells gives: in an
// empty list, which takes their texts whole, and in one that holds rows
// already; cells beyond the list's columns are let go.
TEST(ListBox, RowsMadeReadyElsewhereAreWhatAddingTheirCellsGives)
{
    const QStringList cells{"1/2/26", "5.5", "120", "a note long enough to stand in the blocks", "x",
                            "1/3/26", "",    "120", "5.5",                                        "y"};
    const auto made = [&cells] {
        return std::async(std::launch::async, [&cells] {
            std::vector<QStringView> views(cells.begin(), cells.end());
            platform::ListBoxRows rows(5, 4);
            rows.append(views);
            rows.keepNumbers({1, 2});
            return rows;
        }).get();
    };
    const auto expectSame = [](const ListBox& list, const ListBox& byCells) {
        ASSERT_EQ(list.rowCount(), byCells.rowCount());
        for (int row = 0; row < list.rowCount(); ++row)
            for (int column = 0; column < list.columnCount(); ++column)
                EXPECT_EQ(list.cell(row, column), byCells.cell(row, column)) << row << ", " << column;
        for (int column : {1, 2})
            EXPECT_EQ(list.positiveTotal(column).sum, byCells.positiveTotal(column).sum) << column;
    };
    for (const bool holdsRows : {false, true}) {
        SCOPED_TRACE(holdsRows ? "a list with rows" : "an empty list");
        ListBox list(4), byCells(4);
        for (ListBox* each : {&list, &byCells}) {
            each->keepColumnNumbers({1, 2});
            if (holdsRows)
                each->addRowCells({"12/31/25", "120", "7"});
        }
        const int watch = list.watchChanges(0, 0);
        list.takeChangedRows(watch);
        list.addRows(made());
        std::vector<QStringView> views(cells.begin(), cells.end());
        byCells.addRows(views, 5);
        expectSame(list, byCells);
        EXPECT_EQ(list.takeChangedRows(watch), holdsRows ? (std::vector<int>{1, 2}) : (std::vector<int>{0, 1}));
        // The texts are the list's own: they change and go as any other.
        list.setCell(list.rowCount() - 1, 1, QStringLiteral("9"));
        byCells.setCell(byCells.rowCount() - 1, 1, QStringLiteral("9"));
        list.removeRows({0});
        byCells.removeRows({0});
        expectSame(list, byCells);
    }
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

// Deriving cells gives each target what a setCell of make's text would, row
// by row, whether make is asked once per shared text or, while a target is
// also a source, once per cell.
TEST(ListBox, DerivedCellsMatchSettingEachCellByHand)
{
    const auto upper = [](QStringView text) -> std::optional<QStringView> {
        static QString made;
        if (text.startsWith(u"keep"))
            return std::nullopt;
        made = text.toString().toUpper() + QStringLiteral("!");
        return QStringView(made);
    };
    const QStringList sources{"a", "b", "a", "keep me", "", "a date text", "a date text", "b"};
    for (const bool chained : {false, true}) {
        ListBox derived(4);
        ListBox byHand(4);
        derived.keepColumnNumbers({2});
        const int watch = derived.watchChanges(2, 3);
        for (const QString& source : sources) {
            derived.addRowCells({source, QString(), QStringLiteral("old"), QStringLiteral("old")});
            byHand.addRowCells({source, QString(), QStringLiteral("old"), QStringLiteral("old")});
        }
        derived.takeChangedRows(watch);
        const std::vector<ListBox::ColumnPair> pairs = chained ? std::vector<ListBox::ColumnPair>{{0, 2}, {2, 3}}
                                                               : std::vector<ListBox::ColumnPair>{{0, 2}, {0, 3}};
        // Row 6 is left out, and rows out of range are skipped.
        std::vector<int> rows{-1, 0, 1, 2, 3, 4, 5, 7, 8, 100};
        int asked = 0;
        derived.deriveCells(rows, pairs, [&](QStringView text) { ++asked; return upper(text); });
        for (const int row : rows)
            for (const ListBox::ColumnPair& pair : pairs)
                if (const std::optional<QStringView> made = upper(byHand.cell(row, pair.from)))
                    byHand.setCell(row, pair.to, *made);
        for (int row = 0; row < byHand.rowCount(); ++row)
            for (int column = 0; column < 4; ++column)
                EXPECT_EQ(derived.cell(row, column), byHand.cell(row, column))
                    << (chained ? "chained" : "shared") << " row " << row << " column " << column;
        // Row 6 was not asked for; row 3 keeps its cells unless a chained pair reads "old".
        EXPECT_EQ(derived.takeChangedRows(watch),
                  chained ? (std::vector<int>{0, 1, 2, 3, 4, 5, 7}) : (std::vector<int>{0, 1, 2, 4, 5, 7}));
        EXPECT_EQ(derived.positiveTotal(2).count, 0);
        if (!chained) {
            EXPECT_LT(asked, 2 * 8);
        }
    }
}

TEST(ListBox, DerivedCellsReachAnOpenEditorAndTheKeptNumbers)
{
    ListBox list(2);
    list.keepColumnNumbers({1});
    list.resize(200, 200);
    list.show();
    list.addRowCells({QStringLiteral("2.5"), QStringLiteral("1")});
    list.editCell(0, 1);
    ASSERT_NE(list.activeCell(), nullptr);
    const ListBox::ColumnPair copy[] = {{0, 1}};
    const std::vector<int> rows{0};
    list.deriveCells(rows, copy, [](QStringView text) { return std::optional<QStringView>(text); });
    EXPECT_EQ(list.cell(0, 1), QStringLiteral("2.5"));
    EXPECT_EQ(list.activeCell()->text(), QStringLiteral("2.5"));
    EXPECT_EQ(list.positiveTotal(1).sum, 2.5);
}

// Each distinct number's text is made once and shared by its rows; a row
// without a number is emptied; the kept numbers, the watches and an open
// editor follow as they do for setCell.
TEST(ListBox, CellsFromNumbersShareOneTextPerNumber)
{
    ListBox list(2);
    list.keepColumnNumbers({1});
    list.resize(200, 200);
    list.show();
    for (int row = 0; row < 5; ++row)
        list.addRowCells({QString::number(row), QStringLiteral("old")});
    const int watch = list.watchChanges(1, 1);
    list.takeChangedRows(watch);
    list.editCell(2, 1);
    ASSERT_NE(list.activeCell(), nullptr);
    // Row 1 already holds the text of its number, so it does not change.
    list.setCell(1, 1, QStringLiteral("2.50"));
    list.takeChangedRows(watch);

    const std::vector<int> rows{0, 1, 2, 3, 9};
    const std::vector<std::optional<double>> numbers{2.5, 2.5, 2.5, std::nullopt, 4.0};
    QList<double> asked;
    list.setCellsFromNumbers(rows, 1, numbers, [&asked](double number) {
        asked << number;
        return QString::number(number, 'f', 2);
    });
    EXPECT_EQ(asked, QList<double>{2.5});
    QStringList cells;
    for (int row = 0; row < list.rowCount(); ++row)
        cells << list.cell(row, 1);
    EXPECT_EQ(cells, (QStringList{"2.50", "2.50", "2.50", "", "old"}));
    EXPECT_EQ(list.activeCell()->text(), QStringLiteral("2.50"));
    EXPECT_EQ(list.positiveTotal(1).sum, 7.5);
    EXPECT_EQ(list.takeChangedRows(watch), (std::vector<int>{0, 2, 3}));
}

// A row dragged to another place takes its cells, styles and selection
// along; a plain click on an editable cell still opens its editor.
TEST(ListBox, RowsDraggedIntoAnotherOrderKeepTheirCellsAndStyles)
{
    ListBox list(2);
    list.resize(200, 200);
    list.setColumnWidths(QStringLiteral("100,100"));
    list.setMultipleSelection(false);
    list.setRowsDraggable(true);
    list.setColumnType(0, ListBox::Editable);
    for (const char* text : {"a", "b", "c", "d"})
        list.addRowCells({QString::fromLatin1(text), QString::fromLatin1(text).toUpper()});
    list.setCellBold(0, 1, true);
    list.setCellItalic(3, 0, true);
    list.show();
    QApplication::processEvents();
    auto column = [&list] {
        QStringList texts;
        for (int row = 0; row < list.rowCount(); ++row)
            texts << list.cell(row, 0) + list.cell(row, 1);
        return texts;
    };
    auto centre = [&list](int row) { return list.visualRect(list.model()->index(row, 0)).center(); };

    // Row 0 dropped into the lower half of row 2 lands after it.
    QWidget* surface = list.viewport();
    QTest::mousePress(surface, Qt::LeftButton, {}, centre(0));
    QTest::mouseMove(surface, centre(1));
    QTest::mouseMove(surface, centre(2) + QPoint(0, 3));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, centre(2) + QPoint(0, 3));
    EXPECT_EQ(column(), (QStringList{"bB", "cC", "aA", "dD"}));
    EXPECT_EQ(list.listIndex(), 2);
    EXPECT_TRUE(list.cellBold(2, 1));
    EXPECT_FALSE(list.cellBold(0, 1));
    EXPECT_EQ(list.activeCell(), nullptr);

    list.moveRow(3, 0);
    EXPECT_EQ(column(), (QStringList{"dD", "bB", "cC", "aA"}));
    EXPECT_TRUE(list.cellItalic(0, 0));
    list.removeRow(0);
    EXPECT_FALSE(list.cellItalic(0, 0));
    EXPECT_TRUE(list.cellBold(2, 1));

    // A click that does not move opens the editor when it is released.
    QTest::mouseClick(surface, Qt::LeftButton, {}, centre(1));
    ASSERT_NE(list.activeCell(), nullptr);
    EXPECT_EQ(list.editedRow(), 1);
}

// Removing a set of rows in one step, a few runs or many scattered ones,
// leaves what erasing them one at a time from a plain table leaves: cells,
// styles, kept numbers and their totals, changed rows, and the selection
// told once when it loses rows.
TEST(ListBox, RemovingAnySetOfRowsLeavesWhatErasingThemOneByOneLeaves)
{
    std::mt19937 random(17);
    ListBox list(3);
    list.keepColumnNumbers({1});
    const int watch = list.watchChanges(1, 1);
    int changes = 0;
    list.onChange = [&changes] { ++changes; };
    struct PlainRow {
        QString name;
        QString number;
        bool bold;
    };
    std::vector<PlainRow> plain;
    int made = 0;
    const auto addRows = [&](int count) {
        for (int i = 0; i < count; ++i, ++made) {
            // Long names stand apart in the list's store, short numbers are shared.
            PlainRow row{QStringLiteral("row number %1").arg(made), QString::number(made % 37 - 5), made % 7 == 0};
            list.addRowCells({row.name, row.number, QString()});
            list.setCellBold(list.rowCount() - 1, 0, row.bold);
            plain.push_back(row);
        }
    };
    addRows(3000);
    list.takeChangedRows(watch);
    for (int step = 0; step < 40; ++step) {
        std::vector<int> rows;
        const int kind = step % 4;
        for (int row = 0; row < int(plain.size()); ++row) {
            const bool scattered = kind == 0 && random() % 5 == 0;
            const bool run = kind == 1 && row >= 100 && row < 160;
            const bool ends = kind == 2 && (row < 3 || row >= int(plain.size()) - 3);
            if (scattered || run || ends || (kind == 3 && random() % 97 == 0))
                rows.push_back(row);
        }
        // The cells changed since the watch last looked, by row name.
        const int changedRow = int(random() % plain.size());
        plain[size_t(changedRow)].number = QStringLiteral("7");
        list.setCell(changedRow, 1, QStringLiteral("7"));
        const QString changedName = plain[size_t(changedRow)].name;
        const int selectedRow = int(random() % plain.size());
        list.setListIndex(selectedRow);
        const bool selectionGoes = std::binary_search(rows.begin(), rows.end(), selectedRow);
        changes = 0;

        std::vector<int> shuffled = rows;
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        list.removeRows(shuffled);
        for (auto row = rows.rbegin(); row != rows.rend(); ++row)
            plain.erase(plain.begin() + *row);

        const std::string when = "step " + std::to_string(step);
        ASSERT_EQ(list.rowCount(), int(plain.size())) << when;
        double sum = 0;
        int count = 0;
        std::vector<int> expectedChanged;
        for (int row = 0; row < int(plain.size()); ++row) {
            const PlainRow& expected = plain[size_t(row)];
            ASSERT_EQ(list.cell(row, 0), expected.name) << when << ", row " << row;
            ASSERT_EQ(list.cell(row, 1), expected.number) << when << ", row " << row;
            ASSERT_EQ(list.cellBold(row, 0), expected.bold) << when << ", row " << row;
            ASSERT_EQ(list.cellNumber(row, 1), platform::numberOf(expected.number)) << when << ", row " << row;
            const double value = platform::numberOf(expected.number);
            if (value > 0) {
                sum += value;
                ++count;
            }
            if (expected.name == changedName)
                expectedChanged.push_back(row);
        }
        ASSERT_EQ(list.positiveTotal(1).sum, sum) << when;
        ASSERT_EQ(list.positiveTotal(1).count, count) << when;
        ASSERT_EQ(list.takeChangedRows(watch), expectedChanged) << when;
        ASSERT_EQ(changes, selectionGoes ? 1 : 0) << when;
        if (plain.size() < 1000)
            addRows(2000);
        list.takeChangedRows(watch);
    }
}
