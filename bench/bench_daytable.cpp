// The day table at 3,650 and 100,000 rows: loading "QBKData" into the table
// (averages and keys included), saving it, one keystroke, one selection
// change (also with the day details drawer open, which saves the day it
// showed and loads the next) and a header sort, beside three floors measured
// in the same run: reading the file and splitting it into lines and fields,
// summing nine columns of 100,000 doubles, and writing and reading back one
// day's details file. Run by hand: build/bench/bench_daytable.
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

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <random>

namespace {

QString dayTablePath()
{
    return DayTableFile::fileName();
}

// A plausible logbook: one day after another, most readings taken, a few
// left empty, now and then a weight.
void writeDayTable(int rows)
{
    std::mt19937 random(20261212);
    std::uniform_real_distribution<double> glucose(3.0, 16.0);
    std::uniform_int_distribution<int> percent(0, 99);
    QStringList lines;
    lines.reserve(rows);
    const QDate first(1990, 1, 1);
    for (int row = 0; row < rows; ++row) {
        const QDate day = first.addDays(row);
        QStringList fields{platform::shortDate(day)};
        std::vector<double> readings;
        for (int column = DayTableColumns::kFirstReading; column <= DayTableColumns::kLastReading; ++column) {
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

// What the loaded table holds on the heap, measured on a list that has held
// nothing before.
void LoadedTableMemory(benchmark::State& state)
{
    writeDayTable(int(state.range(0)));
    Window1& window = Window1::instance();
    window.ListBox1().deleteAllRows();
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
    window.ListBox1().deleteAllRows();
}

Window1& loadedWindow(int rows)
{
    static int loadedRows = -1;
    Window1& window = Window1::instance();
    if (loadedRows != rows) {
        writeDayTable(rows);
        window.ListBox1().deleteAllRows();
        window.getData();
        loadedRows = rows;
    }
    return window;
}

void FloorReadAndSplit(benchmark::State& state)
{
    writeDayTable(int(state.range(0)));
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

void Load(benchmark::State& state)
{
    writeDayTable(int(state.range(0)));
    Window1& window = Window1::instance();
    for (auto _ : state) {
        state.PauseTiming();
        window.ListBox1().deleteAllRows();
        state.ResumeTiming();
        window.getData();
    }
    window.ListBox1().deleteAllRows();
}

void Save(benchmark::State& state)
{
    Window1& window = loadedWindow(int(state.range(0)));
    for (auto _ : state)
        window.saveData();
}

// One character typed into column 1 of a row: the list takes the text, then
// the handler brings the averages and the keys up to date.
void Keystroke(benchmark::State& state, bool lastRow)
{
    Window1& window = loadedWindow(int(state.range(0)));
    platform::ListBox& list = window.ListBox1();
    const int row = lastRow ? list.rowCount() - 1 : 0;
    list.setListIndex(row);
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        list.setCell(row, DayTableColumns::kFirstReading, longer ? QStringLiteral("12.") : QStringLiteral("12"));
        window.ListBox1_CellTextChange(row, DayTableColumns::kFirstReading);
    }
}

void KeystrokeLastRow(benchmark::State& state) { Keystroke(state, true); }
void KeystrokeFirstRow(benchmark::State& state) { Keystroke(state, false); }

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

void HeaderSort(benchmark::State& state)
{
    Window1& window = loadedWindow(int(state.range(0)));
    for (auto _ : state)
        window.ListBox1_HeaderPressed(DayTableColumns::kFirstReading);
}

} // namespace

BENCHMARK(LoadedTableMemory)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FloorReadAndSplit)->Arg(3650)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Load)->Arg(3650)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Save)->Arg(3650)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(FloorSumNineColumns)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeystrokeLastRow)->Arg(3650)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeystrokeFirstRow)->Arg(3650)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SelectionChange)->Arg(3650)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FloorWriteAndReadDetailsFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(SelectionChangeDetailsOpen)->Arg(3650)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(HeaderSort)->Arg(3650)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
