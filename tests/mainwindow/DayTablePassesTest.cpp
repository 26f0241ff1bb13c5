// The day table keeps its keys and averages by passes that read only what
// changed, remember texts by id and store long texts apart. Whatever they do,
// every cell and every label must read as if each pass had gone over every
// row from scratch. A plain model of the table, kept beside it by those full
// passes, checks that after a load and after every kind of step.
#include "core/Averages.h"
#include "core/IndicatorBands.h"
#include "core/SortKeys.h"
#include "platform/Dates.h"
#include "platform/NumberText.h"

#include "support/DayTableFixture.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

const int kColumns = 20;

QString readingKey(QString text)
{
    if (!text.contains(u'.'))
        text += QStringLiteral(".0");
    text.remove(u'.');
    while (text.size() < 4)
        text.prepend(u'0');
    return text;
}

// The day table as the full passes leave it, and the averages row as the
// last of them showed it.
class FullPassTable {
public:
    std::vector<QStringList> rows;
    QStringList labels;

    void doSortColumns()
    {
        for (QStringList& row : rows) {
            if (const std::optional<QDate> date = platform::parseDate(row[0]))
                row[10] = SortKeys::dateKey(*date);
            for (int column = 1; column <= 9; ++column)
                row[column + 10] = readingKey(row[column]);
        }
    }

    void doAverages()
    {
        for (QStringList& row : rows) {
            std::vector<double> readings;
            for (int column = 1; column <= 7; ++column)
                readings.push_back(platform::numberOf(row[column]));
            row[8] = Averages::rowAverageText(readings);
        }
        labels = columnAverages();
    }

    QStringList columnAverages() const
    {
        QStringList texts;
        for (int column = 1; column <= 9; ++column) {
            double sum = 0;
            int count = 0;
            for (const QStringList& row : rows) {
                const double value = platform::numberOf(row[column]);
                if (value > 0) {
                    sum += value;
                    ++count;
                }
            }
            texts << Averages::columnAverageText(sum, count, column == 9 ? u"###.#" : u"##.#");
        }
        return texts;
    }

    void sortOn(int column, bool ascending)
    {
        std::stable_sort(rows.begin(), rows.end(), [&](const QStringList& a, const QStringList& b) {
            const int order = QString::compare(a[column], b[column]);
            return ascending ? order < 0 : order > 0;
        });
    }
};

QStringList labels(Window1& window)
{
    return {window.StaticText1().text(), window.StaticText2().text(), window.StaticText3().text(),
            window.StaticText4().text(), window.StaticText5().text(), window.StaticText6().text(),
            window.StaticText23().text(), window.StaticText22().text(), window.StaticText16().text()};
}

void expectSameTable(Window1& window, const FullPassTable& expected, const std::string& when)
{
    platform::ListBox& list = window.ListBox1();
    ASSERT_EQ(list.rowCount(), int(expected.rows.size())) << when;
    for (int row = 0; row < list.rowCount(); ++row)
        for (int column = 0; column < kColumns; ++column)
            ASSERT_EQ(list.cell(row, column), expected.rows[size_t(row)][column])
                << when << ": row " << row << " column " << column;
    const QStringList& texts = expected.labels;
    ASSERT_EQ(labels(window), texts) << when;
    for (int column = 1; column <= 8; ++column) {
        const QString& shown = texts[column - 1];
        const platform::PictureRef light
            = shown == QStringLiteral("00.0") ? nullptr : window.getLight(platform::numberOf(shown));
        ASSERT_EQ(window.Canvas(column + 3).backdrop(), light) << when << ": light of column " << column;
    }
}

} // namespace

TEST(DayTablePasses, EveryCellAndLabelAsAfterFullPasses)
{
    std::mt19937 random(20261212);
    const QStringList dates{"1/2/26", "12/31/99", "2/29/2024", "someday", "", "13/45/26", "7/4/76", "1/1/46",
                            QString::fromUtf8("\u0661/\u0662/\u0662\u0666"), "Dec 12, 2026", "2026-03-04"};
    const QStringList readings{"", "", "5.6", "12", "120", "12.34", "abc", "-3", ".5", "5.", "123456", "1.2.3",
                               "0", "6.04", "7.25", "a longer note", QString::fromUtf8("\u0663.\u0665"), "999.9"};
    const QStringList storedKeys{"", "KEEP", "000000000000", "063903081600", "not a key at all"};
    auto pick = [&](const QStringList& from) { return from[int(random() % from.size())]; };

    FullPassTable expected;
    QStringList lines;
    for (int row = 0; row < 3000; ++row) {
        QStringList cells{pick(dates)};
        for (int column = 1; column <= 7; ++column)
            cells << pick(readings);
        cells << pick(readings) << pick(readings) << pick(storedKeys);
        lines << cells.join(QStringLiteral("@#@"));
        while (cells.size() < kColumns)
            cells << QString();
        expected.rows.push_back(cells);
    }
    testsupport::writeDayTableFile(lines);
    // The load's own passes and the start's second sort pass.
    expected.doAverages();
    expected.doSortColumns();
    Window1& window = testsupport::openMainWindow();
    platform::ListBox& list = window.ListBox1();
    expectSameTable(window, expected, "after the load");

    std::vector<int> directions(kColumns, platform::ListBox::Descending);
    for (int step = 0; step < 300; ++step) {
        const int action = int(random() % 10);
        std::string when = "step " + std::to_string(step);
        if (action <= 5) {
            // A keystroke in a reading, Average or Weight cell.
            const int row = int(random() % expected.rows.size());
            const int column = 1 + int(random() % 9);
            const QString text = pick(readings);
            list.setCell(row, column, text);
            window.ListBox1_CellTextChange(row, column);
            expected.rows[size_t(row)][column] = text;
            expected.doAverages();
            expected.doSortColumns();
            when += " typed";
        } else if (action == 6) {
            // The date picker's OK.
            const int row = int(random() % expected.rows.size());
            const QString text = pick(dates);
            list.setCell(row, 0, text);
            window.doSortColumns();
            expected.rows[size_t(row)][0] = text;
            expected.doSortColumns();
            when += " redated";
        } else if (action == 7) {
            // Rows imported without a refresh keep empty keys and their
            // Average as given until the next passes.
            QStringList cells{pick(dates)};
            for (int column = 1; column <= 9; ++column)
                cells << pick(readings);
            list.addRowCells(cells);
            while (cells.size() < kColumns)
                cells << QString();
            expected.rows.push_back(cells);
            when += " imported";
        } else {
            const int column = int(random() % 10);
            window.ListBox1_HeaderPressed(column);
            if (column == 0)
                expected.doSortColumns();
            int& direction = directions[size_t(column + 10)];
            direction = -direction;
            expected.sortOn(column + 10, direction == platform::ListBox::Ascending);
            when += " sorted on " + std::to_string(column);
        }
        if (step % 25 == 0 || step == 299)
            expectSameTable(window, expected, when);
        if (testing::Test::HasFatalFailure())
            return;
    }
}

// Where a column's mean lies exactly between two texts (7.65 between 7.6 and
// 7.7), the last bit of its sum decides, and the sum in row order is what
// the averages row has always shown; a sum taken in any other order may fall
// on the other side. Tables of 1,200 readings in pairs that make 15.3, so
// their exact mean is 7.65, show the text of the sum in row order once
// loaded and again after two keystrokes that keep the mean.
TEST(DayTablePasses, ColumnAverageOnARoundingEdgeAsTheSumInRowOrder)
{
    const int rows = 1200;
    std::mt19937 random(1);
    std::uniform_int_distribution<int> tenths(30, 123);
    const auto sumInRowOrder = [](const std::vector<int>& readings) {
        double sum = 0;
        for (const int reading : readings)
            sum += reading / 10.0;
        return sum;
    };
    for (int table = 0; table < 8; ++table) {
        // Pairs that make 15.3 each, shuffled.
        std::vector<int> readings;
        for (int pair = 0; pair < rows / 2; ++pair) {
            readings.push_back(tenths(random));
            readings.push_back(153 - readings.back());
        }
        std::shuffle(readings.begin(), readings.end(), random);
        QStringList lines;
        for (const int reading : readings)
            lines << testsupport::fileLine(QStringLiteral("1/2/26"), {QString::number(reading / 10.0)});
        testsupport::writeDayTableFile(lines);
        Window1& window = testsupport::openMainWindow();
        const std::string when = "table " + std::to_string(table);
        ASSERT_EQ(window.StaticText1().text(), Averages::columnAverageText(sumInRowOrder(readings), rows, u"##.#"))
            << when;
        platform::ListBox& list = window.ListBox1();
        readings[0] += 1;
        readings[1] -= 1;
        for (const int row : {0, 1}) {
            list.setCell(row, 1, QString::number(readings[size_t(row)] / 10.0));
            window.ListBox1_CellTextChange(row, 1);
        }
        ASSERT_EQ(window.StaticText1().text(), Averages::columnAverageText(sumInRowOrder(readings), rows, u"##.#"))
            << when << " after typing";
        // The next table opens in a window of its own, without a close handler's saving.
        delete &window;
    }
}
