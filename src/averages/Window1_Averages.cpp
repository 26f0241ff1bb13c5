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
        const platform::ColumnNumbers::Total total
            = rows ? listBox1_->positiveTotal(column, *rows) : listBox1_->positiveTotal(column);
        const QString text = Averages::columnAverageText(total.sum, total.count,
                                                         column == kWeight ? u"###.#" : u"##.#");
        averageLabel(column).setText(text);
        if (column > kAverage)
            continue;
        // The light goes by the text shown, not by the exact mean.
        platform::Canvas& light = Canvas(column + 3);
        light.setBackdrop(total.sum > 0 ? getLight(platform::numberOf(text)) : nullptr);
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
