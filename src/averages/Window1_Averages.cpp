// The day averages, the averages row under the day table and its lights.
#include "mainwindow/Window1.h"

#include "averages/IndicatorLights.h"
#include "core/Averages.h"
#include "core/DayTableColumns.h"
#include "core/IndicatorBands.h"
#include "platform/NumberText.h"

#include <array>
#include <vector>

using namespace DayTableColumns;

namespace {

struct ColumnAverage {
    QString text;
    // The column had a positive value.
    bool hasValue;
};

ColumnAverage averageOverRows(const platform::ListBox& list, int column, const std::vector<int>& rows,
                              QStringView mask)
{
    const platform::ColumnNumbers::Total total = list.positiveTotal(column, rows);
    return {Averages::columnAverageText(total.sum, total.count, mask), total.count > 0};
}

// The list's bounds on the column's sum settle the text, unless the mean
// lies a hair from where it rounds the other way: then the sum in row order
// decides, as it always has. So a change high up a long table costs no sum
// over every row below it.
ColumnAverage averageOverAllRows(const platform::ListBox& list, int column, QStringView mask)
{
    const platform::ColumnNumbers::TotalBounds bounds = list.positiveTotalBounds(column);
    if (std::optional<QString> text = Averages::columnAverageTextWithin(bounds.low, bounds.high, bounds.count, mask))
        return {std::move(*text), bounds.count > 0};
    const platform::ColumnNumbers::Total total = list.positiveTotal(column);
    return {Averages::columnAverageText(total.sum, total.count, mask), total.count > 0};
}

} // namespace

void Window1::doAverages()
{
    doRowAverages();
    if (checkForSelection()) {
        doSelectedAverages();
        return;
    }
    showColumnAverages(nullptr);
}

// Each Average depends on its own row alone, so only rows whose cells changed
// since the last pass are computed again; the others already hold the text a
// full pass would write. Rows with the same mean share their Average text,
// written out once per pass.
void Window1::doRowAverages()
{
    platform::ListBox& list = *listBox1_;
    const std::vector<int> rows = list.takeChangedRows(averagesWatch_);
    std::vector<std::optional<double>> averages;
    averages.reserve(rows.size());
    std::array<double, kReadingCount> readings;
    for (const int row : rows) {
        for (int column = kFirstReading; column <= kLastReading; ++column)
            readings[size_t(column - kFirstReading)] = list.cellNumber(row, column);
        averages.push_back(Averages::rowAverage(readings));
    }
    list.setCellsFromNumbers(rows, kAverage, averages, [](double average) { return Averages::rowAverageText(average); });
    // The Averages just written are this pass's own work.
    list.takeChangedRows(averagesWatch_);
}

void Window1::doSelectedAverages()
{
    const std::vector<int> rows = listBox1_->selectedRows();
    showColumnAverages(&rows);
}

bool Window1::checkForSelection()
{
    return listBox1_->selectedCount() > 1;
}

platform::PictureRef Window1::getLight(double value)
{
    return IndicatorLights::picture(IndicatorBands::bandOf(value, IndicatorBands::Thresholds::current()));
}

QLabel& Window1::averageLabel(int column)
{
    static const int labels[] = {0, 1, 2, 3, 4, 5, 6, 23, 22, 16};
    return *staticText_[size_t(labels[column])];
}

// Over the given rows, or over all rows when none are given.
void Window1::showColumnAverages(const std::vector<int>* rows)
{
    for (int column = kFirstReading; column <= kWeight; ++column) {
        const QStringView mask = column == kWeight ? u"###.#" : u"##.#";
        const ColumnAverage average
            = rows ? averageOverRows(*listBox1_, column, *rows, mask) : averageOverAllRows(*listBox1_, column, mask);
        averageLabel(column).setText(average.text);
        if (column > kAverage)
            continue;
        // The light goes by the text shown, not by the exact mean.
        platform::Canvas& light = Canvas(column + 3);
        light.setBackdrop(average.hasValue ? getLight(platform::numberOf(average.text)) : nullptr);
    }
}

// The thresholds may have changed since the averages were computed: each
// light that shows a band takes the band of its label's text under the
// thresholds now, so the row agrees with the table's lights above it.
void Window1::refreshAverageLights()
{
    for (int column = kFirstReading; column <= kAverage; ++column) {
        platform::Canvas& light = Canvas(column + 3);
        if (light.backdrop())
            light.setBackdrop(getLight(platform::numberOf(averageLabel(column).text())));
    }
}
