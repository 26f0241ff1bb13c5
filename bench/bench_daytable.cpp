// The day table at 1,000, 3,650, 100,000 and 1,000,000 rows: loading
// "QBKData" into the table (averages and keys included), the memory the
// loaded table holds, saving it, a keystroke on the first, middle and last
// row, a selection change (also with the day details drawer open, which
// saves the day it showed and loads the next), a header sort on a reading and on the date, and
// removing every fifth row. Beside them, floors measured in the same run
// that do the same essential work plainly: reading the file and splitting it
// into lines and fields, writing the saved bytes with a plain file write and
// through QSaveFile (which flushes them to disk), summing nine columns,
// sorting the rows' keys and moving their cells, and closing the gaps of the
// removed rows, and writing and reading back one day's details file. Compare each figure with its floor, not across runs. Run by
// hand: build/bench/bench_daytable (--benchmark_repetitions=5 for medians).
#include "BenchProgram.h"

#include "core/Averages.h"
#include "core/DayDetailsFile.h"
#include "core/DayTableColumns.h"
#include "core/DayTableFile.h"
#include "core/SortKeys.h"
#include "mainwindow/Window1.h"
#include "platform/Dates.h"
#include "platform/Folders.h"
#include "platform/TextFile.h"
#include "records/detailsWindow.h"
#include "shell/Toolbar1.h"

#include <QFile>
#include <QFileInfo>
#include <QItemSelection>
#include <QSaveFile>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

using namespace DayTableColumns;

QString dayTablePath()
{
    return DayTableFile::fileName();
}

// A plausible logbook: one day after another, most readings taken, a few
// left empty, now and then a weight. The dates carry four-digit years, so
// that even a million days are a million different dates.
void writeDayTable(int rows)
{
    std::mt19937 random(20261212);
    std::uniform_real_distribution<double> glucose(3.0, 16.0);
    std::uniform_int_distribution<int> percent(0, 99);
    QStringList lines;
    lines.reserve(rows);
    const QDate first(1000, 1, 1);
    const QString shortForm = QStringLiteral("M/d/yyyy");
    for (int row = 0; row < rows; ++row) {
        const QDate day = first.addDays(row);
        QStringList fields{day.toString(shortForm)};
        std::vector<double> readings;
        for (int column = kFirstReading; column <= kLastReading; ++column) {
            fields << (percent(random) < 80 ? QString::number(glucose(random), 'f', 1) : QString());
            readings.push_back(fields.back().toDouble());
        }
        // The Average and the date key as the program writes them.
        fields << Averages::rowAverageText(readings);
        fields << (percent(random) < 30 ? QString::number(70 + percent(random) / 10.0, 'f', 1) : QString());
        fields << SortKeys::dateKey(day);
        lines << fields.join(QStringLiteral("@#@"));
    }
    platform::Folders::ensureDataFolder();
    platform::saveLines(dayTablePath(), lines);
}

size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The rows of the day table file now in the table; -1 when the table no
// longer comes from the file as written.
int loadedRows = -1;

// A main window built anew, its table empty.
Window1& freshWindow()
{
    if (Window1::hasInstance())
        delete &Window1::instance();
    loadedRows = -1;
    QFile::remove(dayTablePath());
    Window1& window = Window1::instance();
    window.show();
    return window;
}

// The main window with a table of this many rows, loaded from the file.
Window1& loadedWindow(int rows)
{
    Window1& window = Window1::hasInstance() ? Window1::instance() : freshWindow();
    if (loadedRows != rows) {
        writeDayTable(rows);
        window.ListBox1().deleteAllRows();
        window.getData();
        loadedRows = rows;
    }
    return window;
}

// What the loaded table holds on the heap, measured on a list that has held
// nothing before, in a window built for this repetition.
void LoadedTableMemory(benchmark::State& state)
{
    Window1& window = freshWindow();
    writeDayTable(int(state.range(0)));
    malloc_trim(0);
    size_t tableBytes = 0;
    for (auto _ : state) {
        const size_t before = heapInUse();
        window.getData();
        tableBytes = heapInUse() - before;
    }
    const double fileBytes = double(QFileInfo(dayTablePath()).size());
    state.counters["fileMB"] = fileBytes / 1e6;
    state.counters["tableMB"] = double(tableBytes) / 1e6;
    state.counters["memoryPerFile"] = double(tableBytes) / fileBytes;
    freshWindow();
}

void FloorReadAndSplit(benchmark::State& state)
{
    writeDayTable(int(state.range(0)));
    loadedRows = -1;
    for (auto _ : state) {
        QFile file(dayTablePath());
        file.open(QIODevice::ReadOnly);
        const QString text = QString::fromUtf8(file.readAll());
        qsizetype fields = 0;
        for (const QStringView line : QStringView(text).tokenize(u'\n', Qt::SkipEmptyParts))
            for (const QStringView field : line.tokenize(u"@#@"))
                fields += field.size() >= 0;
        benchmark::DoNotOptimize(fields);
    }
}

void Load(benchmark::State& state)
{
    Window1& window = loadedWindow(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        window.ListBox1().deleteAllRows();
        state.ResumeTiming();
        window.getData();
    }
}

void Save(benchmark::State& state)
{
    Window1& window = loadedWindow(int(state.range(0)));
    for (auto _ : state)
        window.saveData();
}

// The bytes a save of the loaded table writes.
QByteArray savedBytes(int rows)
{
    loadedWindow(rows).saveData();
    QFile file(dayTablePath());
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void FloorWriteFile(benchmark::State& state)
{
    const QByteArray bytes = savedBytes(int(state.range(0)));
    const QString path = dayTablePath() + QStringLiteral(" floor");
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
    }
    QFile::remove(path);
}

void FloorSaveFile(benchmark::State& state)
{
    const QByteArray bytes = savedBytes(int(state.range(0)));
    const QString path = dayTablePath() + QStringLiteral(" floor");
    for (auto _ : state) {
        QSaveFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.commit();
    }
    QFile::remove(path);
}

void FloorSumNineColumns(benchmark::State& state)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(0.0, 16.0);
    std::vector<std::vector<double>> columns(9, std::vector<double>(size_t(state.range(0))));
    for (auto& column : columns)
        for (double& cell : column)
            cell = value(random);
    for (auto _ : state) {
        for (const auto& column : columns) {
            double sum = 0;
            for (const double cell : column)
                sum += cell;
            benchmark::DoNotOptimize(sum);
        }
    }
}

// One character typed into column 1 of a row, which changes the reading
// and the row's Average: the list takes the text, then the handler brings
// the averages row and the keys up to date.
void Keystroke(benchmark::State& state, double where)
{
    Window1& window = loadedWindow(int(state.range(0)));
    platform::ListBox& list = window.ListBox1();
    const int row = int(where * (list.rowCount() - 1));
    list.setListIndex(row);
    bool higher = false;
    for (auto _ : state) {
        higher = !higher;
        list.setCell(row, kFirstReading, higher ? QStringLiteral("13") : QStringLiteral("12"));
        window.ListBox1_CellTextChange(row, kFirstReading);
    }
    // Leaves the file's table behind for the next benchmark.
    loadedRows = -1;
}

void KeystrokeFirstRow(benchmark::State& state) { Keystroke(state, 0.0); }
void KeystrokeMiddleRow(benchmark::State& state) { Keystroke(state, 0.5); }
void KeystrokeLastRow(benchmark::State& state) { Keystroke(state, 1.0); }

void SelectionChange(benchmark::State& state)
{
    Window1& window = loadedWindow(int(state.range(0)));
    platform::ListBox& list = window.ListBox1();
    int row = 0;
    for (auto _ : state) {
        row = (row + 997) % list.rowCount();
        list.setListIndex(row);
    }
}

// A day's medication, food and exercise as a user notes them.
const DayDetailsFile::DayDetails kNotedDay{{{"Insulin", "4 units", "breakfast"}, {"Metformin", "500 mg", "supper"}},
                                          "Oats and berries\nChicken salad\nSoup",
                                          "Walked 30 minutes",
                                          0};

// The same selection changes with the details drawer open: each saves the
// day the drawer showed and loads the newly selected day.
void SelectionChangeDetailsOpen(benchmark::State& state)
{
    Window1& window = loadedWindow(int(state.range(0)));
    platform::ListBox& list = window.ListBox1();
    list.setListIndex(0);
    window.Toolbar11_Action(*window.Toolbar11().DailyBtn);
    detailsWindow& drawer = detailsWindow::instance();
    int row = 0;
    for (auto _ : state) {
        row = (row + 997) % list.rowCount();
        list.setListIndex(row);
        state.PauseTiming();
        drawer.EditField1().setPlainText(kNotedDay.food);
        state.ResumeTiming();
    }
    drawer.close();
}

// Writing one day's details file whole and reading it back: the file work
// of a selection change with the drawer open.
void FloorWriteAndReadDetailsFile(benchmark::State& state)
{
    const QString path = platform::Folders::dataFile(QStringLiteral("details-floor"));
    const QString text = DayDetailsFile::text(kNotedDay);
    for (auto _ : state) {
        platform::saveText(path, text);
        benchmark::DoNotOptimize(platform::TextInputStream::open(path)->readAll());
    }
}

// A header press on one column, the rows standing in the order of another:
// the dates in the order of a reading, the readings in the order of the dates.
void HeaderSort(benchmark::State& state, int column, int orderBefore)
{
    Window1& window = loadedWindow(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        window.ListBox1_HeaderPressed(orderBefore);
        state.ResumeTiming();
        window.ListBox1_HeaderPressed(column);
    }
    loadedRows = -1;
}

void HeaderSortReading(benchmark::State& state) { HeaderSort(state, kFirstReading, kDate); }
void HeaderSortDate(benchmark::State& state) { HeaderSort(state, kDate, kFirstReading); }

// Sorting a key per row and moving every row's cells into the new order.
void FloorSortKeys(benchmark::State& state)
{
    const size_t rows = size_t(state.range(0));
    std::mt19937_64 random(11);
    std::vector<std::pair<quint64, quint32>> keys(rows);
    std::vector<quint32> cells(rows * kCount);
    std::iota(cells.begin(), cells.end(), 0u);
    std::vector<quint32> moved(cells.size());
    for (auto _ : state) {
        state.PauseTiming();
        for (size_t row = 0; row < rows; ++row)
            keys[row] = {random(), quint32(row)};
        state.ResumeTiming();
        std::sort(keys.begin(), keys.end());
        for (size_t row = 0; row < rows; ++row)
            std::copy_n(cells.begin() + std::ptrdiff_t(size_t(keys[row].second) * kCount), kCount,
                        moved.begin() + std::ptrdiff_t(row * kCount));
        benchmark::DoNotOptimize(moved.data());
    }
}

// "-" with every fifth row selected.
void RemoveScatteredRows(benchmark::State& state)
{
    const int rows = int(state.range(0));
    Window1& window = loadedWindow(rows);
    platform::ListBox& list = window.ListBox1();
    for (auto _ : state) {
        state.PauseTiming();
        if (list.rowCount() != rows) {
            list.deleteAllRows();
            window.getData();
        }
        QItemSelection selection;
        for (int row = 0; row < rows; row += 5)
            selection.select(list.model()->index(row, 0), list.model()->index(row, list.columnCount() - 1));
        list.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
        state.ResumeTiming();
        window.BevelButton2_Action();
    }
    list.deleteAllRows();
    window.getData();
}

// Closing the gaps of every fifth row in the cells and the kept numbers.
void FloorRemoveScattered(benchmark::State& state)
{
    const size_t rows = size_t(state.range(0));
    std::vector<quint32> cells(rows * kCount, 1);
    std::vector<double> numbers(rows * 9, 1.0);
    for (auto _ : state) {
        state.PauseTiming();
        cells.assign(rows * kCount, 1);
        numbers.assign(rows * 9, 1.0);
        state.ResumeTiming();
        size_t keptCells = 0;
        size_t keptNumbers = 0;
        for (size_t row = 0; row < rows; ++row) {
            if (row % 5 == 0)
                continue;
            std::copy_n(cells.begin() + std::ptrdiff_t(row * kCount), kCount, cells.begin() + std::ptrdiff_t(keptCells));
            std::copy_n(numbers.begin() + std::ptrdiff_t(row * 9), 9, numbers.begin() + std::ptrdiff_t(keptNumbers));
            keptCells += kCount;
            keptNumbers += 9;
        }
        cells.resize(keptCells);
        numbers.resize(keptNumbers);
        benchmark::DoNotOptimize(cells.data());
    }
}

void AllSizes(benchmark::internal::Benchmark* benchmark)
{
    for (const int rows : {1000, 3650, 100000, 1000000})
        benchmark->Arg(rows);
}

} // namespace

BENCHMARK(LoadedTableMemory)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FloorReadAndSplit)->Apply(AllSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(Load)->Apply(AllSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(FloorWriteFile)->Apply(AllSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(FloorSaveFile)->Apply(AllSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(Save)->Apply(AllSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(FloorSumNineColumns)->Apply(AllSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeystrokeFirstRow)->Apply(AllSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeystrokeMiddleRow)->Apply(AllSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeystrokeLastRow)->Apply(AllSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(SelectionChange)->Apply(AllSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(FloorWriteAndReadDetailsFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(SelectionChangeDetailsOpen)->Arg(3650)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FloorSortKeys)->Apply(AllSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(HeaderSortReading)->Apply(AllSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(HeaderSortDate)->Apply(AllSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(FloorRemoveScattered)->Apply(AllSizes)->Unit(benchmark::kMillisecond);
// Each removal needs the table loaded again beforehand, untimed: few rounds.
BENCHMARK(RemoveScatteredRows)->Arg(1000)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(RemoveScatteredRows)->Arg(3650)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(RemoveScatteredRows)->Arg(100000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(RemoveScatteredRows)->Arg(1000000)->Iterations(2)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
