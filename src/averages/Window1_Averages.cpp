// The day averages, the averages row under the day table and its lights.
#include "mainwindow/Window1.h"

#include "averages/Averages.h"
#include "averages/IndicatorBands.h"
#include "platform/NumberText.h"

#include <QHash>

#include <array>

namespace {
const int kAverageColumn = 8;
const int kWeightColumn = 9;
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
// full pass would write.
void Window1::doRowAverages()
{
    platform::ListBox& list = *listBox1_;
    // Rows with the same mean share their Average text: each distinct mean
    // is written out once per pass and copied to the others.
    QHash<double, int> rowOfAverage;
    for (const int row : list.takeChangedRows(averagesWatch_)) {
        if (row >= list.rowCount())
            continue;
        std::array<double, 7> readings;
        for (int column = 1; column <= 7; ++column)
            readings[size_t(column - 1)] = list.cellNumber(row, column);
        const std::optional<double> average = Averages::rowAverage(readings);
        if (!average) {
            list.setCell(row, kAverageColumn, QString());
            continue;
        }
        if (const auto known = rowOfAverage.constFind(*average); known != rowOfAverage.constEnd()) {
            list.copyCell(row, kAverageColumn, *known, kAverageColumn);
            continue;
        }
        list.setCell(row, kAverageColumn, Averages::rowAverageText(*average));
        rowOfAverage.insert(*average, row);
    }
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
    return IndicatorBands::picture(IndicatorBands::bandOf(value, IndicatorBands::Thresholds::current()));
}

QLabel& Window1::averageLabel(int column)
{
    static const int labels[] = {0, 1, 2, 3, 4, 5, 6, 23, 22, 16};
    return *staticText_[size_t(labels[column])];
}

// Over the given rows, or over all rows when none are given.
void Window1::showColumnAverages(const std::vector<int>* rows)
{
    for (int column = 1; column <= kWeightColumn; ++column) {
        const platform::ColumnNumbers::Total total
            = rows ? listBox1_->positiveTotal(column, *rows) : listBox1_->positiveTotal(column);
        const QString text = Averages::columnAverageText(total.sum, total.count,
                                                         column == kWeightColumn ? u"###.#" : u"##.#");
        averageLabel(column).setText(text);
        if (column > kAverageColumn)
            continue;
        // The light goes by the text shown, not by the exact mean.
        platform::Canvas& light = Canvas(column + 3);
        light.setBackdrop(total.sum > 0 ? getLight(platform::numberOf(text)) : nullptr);
    }
}
