// The day averages, the averages row under the day table and its lights.
#include "mainwindow/Window1.h"

#include "averages/IndicatorLights.h"
#include "core/Averages.h"
#include "core/DayTableColumns.h"
#include "core/IndicatorBands.h"
#include "platform/NumberText.h"

#include <array>
#include <bit>
#include <vector>

using namespace DayTableColumns;

namespace {

// The cell that first got each mean's Average text in a pass, and the id of
// that text, so that the text is written out once per distinct mean (a table
// of a hundred thousand days has a few thousand) and a row that holds it
// already is passed by at once. Open addressing on the mean's bits.
class AverageCells {
public:
    struct Cell {
        int row = -1;
        quint32 textId = 0;
    };

    // The cell already noted for this mean, or nullptr when there is none.
    const Cell* find(double average) const
    {
        if (slots_.empty())
            return nullptr;
        const Slot& slot = slots_[slotOf(average)];
        return slot.cell.row >= 0 ? &slot.cell : nullptr;
    }

    void add(double average, Cell cell)
    {
        if (size_ * 2 >= slots_.size())
            grow();
        slots_[slotOf(average)] = {average, cell};
        ++size_;
    }

private:
    struct Slot {
        double average = 0;
        Cell cell;
    };

    size_t slotOf(double average) const
    {
        const size_t mask = slots_.size() - 1;
        size_t at = size_t((std::bit_cast<quint64>(average) * 0x9E3779B97F4A7C15ull) >> 20) & mask;
        while (slots_[at].cell.row >= 0 && slots_[at].average != average)
            at = (at + 1) & mask;
        return at;
    }

    void grow()
    {
        std::vector<Slot> old(slots_.empty() ? 64 : slots_.size() * 2);
        old.swap(slots_);
        for (const Slot& slot : old)
            if (slot.cell.row >= 0)
                slots_[slotOf(slot.average)] = slot;
    }

    std::vector<Slot> slots_;
    size_t size_ = 0;
};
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
    // is written out once per pass and copied to the others. A cell noted
    // here keeps its text to the end of the pass, so its text id stays its own.
    AverageCells averageCells;
    for (const int row : list.takeChangedRows(averagesWatch_)) {
        if (row >= list.rowCount())
            continue;
        std::array<double, kReadingCount> readings;
        for (int column = kFirstReading; column <= kLastReading; ++column)
            readings[size_t(column - kFirstReading)] = list.cellNumber(row, column);
        const std::optional<double> average = Averages::rowAverage(readings);
        if (!average) {
            list.setCell(row, kAverage, QString());
            continue;
        }
        if (const AverageCells::Cell* known = averageCells.find(*average)) {
            if (list.cellTextId(row, kAverage) != known->textId)
                list.copyCell(row, kAverage, known->row, kAverage);
            continue;
        }
        list.setCell(row, kAverage, Averages::rowAverageText(*average));
        averageCells.add(*average, {row, list.cellTextId(row, kAverage)});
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
