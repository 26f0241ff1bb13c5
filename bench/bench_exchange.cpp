// Export and import of delimited text at 3,650 and 100,000 days, and the
// day-table report of 3,650 days with each day's details to PDF, each beside
// a floor measured in the same run: writing the export's bytes; reading the
// same file and splitting it into lines and fields; drawing the report's
// texts and bands with QPainter into the same PDF printer.
// Run by hand: build/bench/bench_exchange.
#include "BenchProgram.h"

#include "core/Averages.h"
#include "core/DayDetailsFile.h"
#include "core/Globals.h"
#include "exchange/importWindow.h"
#include "mainwindow/Window1.h"
#include "platform/Dates.h"
#include "platform/Fonts.h"
#include "platform/Interaction.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include <benchmark/benchmark.h>

#include <random>

namespace {

QString benchFile(const QString& name)
{
    // All bench files sit in the system temporary folder under one prefix, and main removes them
    // after the run.
    return QDir::temp().filePath(QStringLiteral("quillbook-bench-exchange-") + name);
}

// A plausible logbook, as the day table holds it after loading.
void fillDayTable(int rows)
{
    // Remembers the row count last filled, so benchmarks with the same argument reuse the table
    // instead of rebuilding it.
    static int filled = -1;
    if (filled == rows)
        return;
    // A fixed seed makes each fill of a given size produce the same table.
    std::mt19937 random(20261212);
    std::uniform_real_distribution<double> glucose(3.0, 16.0);
    std::uniform_int_distribution<int> percent(0, 99);
    platform::ListBox& list = Window1::instance().ListBox1();
    list.deleteAllRows();
    list.reserveRows(rows);
    // The dates run from rows days ago up to yesterday.
    const QDate first = QDate::currentDate().addDays(-rows);
    for (int row = 0; row < rows; ++row) {
        QStringList cells{platform::shortDate(first.addDays(row))};
        std::vector<double> readings;
        for (int column = 1; column <= 7; ++column) {
            cells << (percent(random) < 80 ? QString::number(glucose(random), 'f', 1) : QString());
            readings.push_back(cells.back().toDouble());
        }
        cells << Averages::rowAverageText(readings);
        // About 30% of days get a weight between 70.0 and 79.9.
        cells << (percent(random) < 30 ? QString::number(70 + percent(random) / 10.0, 'f', 1) : QString());
        list.addRowCells(cells);
    }
    // Fills in the averages and sort columns, as after a load, so exports and reports see complete
    // rows.
    Window1::instance().doAverages();
    Window1::instance().doSortColumns();
    filled = rows;
}

void FloorWriteExportBytes(benchmark::State& state)
{
    fillDayTable(int(state.range(0)));
    const QString file = benchFile(QStringLiteral("export"));
    // Exports once, untimed, so the floor writes exactly the bytes an export produces.
    Window1::instance().ExportData(QStringLiteral(","), file);
    QFile written(file);
    written.open(QIODevice::ReadOnly);
    const QByteArray bytes = written.readAll();
    for (auto _ : state)
        platform::saveBytes(file, bytes);
    // Reports the export's size so the times can be read per megabyte.
    state.counters["MB"] = double(bytes.size()) / 1e6;
}

void Export(benchmark::State& state)
{
    fillDayTable(int(state.range(0)));
    const QString file = benchFile(QStringLiteral("export"));
    // Each iteration overwrites the same file.
    for (auto _ : state)
        Window1::instance().ExportData(QStringLiteral(","), file);
}

void FloorReadAndSplit(benchmark::State& state)
{
    fillDayTable(int(state.range(0)));
    const QString file = benchFile(QStringLiteral("import"));
    // The import benchmarks read a comma-separated file made by the program's own export.
    Window1::instance().ExportData(QStringLiteral(","), file);
    for (auto _ : state) {
        QFile in(file);
        in.open(QIODevice::ReadOnly);
        const QString text = QString::fromUtf8(in.readAll());
        qsizetype fields = 0;
        for (const QStringView line : QStringView(text).tokenize(u'\n', Qt::SkipEmptyParts))
            for (const QStringView field : line.tokenize(u','))
                fields += field.size() >= 0;
        benchmark::DoNotOptimize(fields);
    }
}

// The import's work from the chosen file on: read it, split it, append its rows.
void Import(benchmark::State& state)
{
    const int rows = int(state.range(0));
    fillDayTable(rows);
    const QString file = benchFile(QStringLiteral("import"));
    Window1::instance().ExportData(QStringLiteral(","), file);
    platform::ListBox& list = Window1::instance().ListBox1();
    for (auto _ : state) {
        state.PauseTiming();
        // Each timed import appends into an empty list, untimed cleared.
        list.deleteAllRows();
        state.ResumeTiming();
        importWindow::appendRows(platform::TextInputStream::open(file)->readAll(), u',');
    }
    // Checks after the last iteration that the import added exactly as many rows as were exported.
    if (list.rowCount() != rows)
        state.SkipWithError("the import gave another number of rows");
    list.deleteAllRows();
    // Sets the cached count to 0, so the next benchmark's fillDayTable call refills the emptied
    // table.
    fillDayTable(0);
}

// The print dialog answered with a PDF file, every message taken as read.
class PrintToFile : public platform::DesktopInteraction {
public:
    // Messages are dropped so nothing waits on a reply.
    void showMessage(const QString&) override {}
    std::unique_ptr<QPrinter> runPrintDialog(const platform::PageSetup* setup) override
    {
        // The page layout is taken from setup when one is given, and the output goes to a PDF in
        // the temporary folder.
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (setup)
            printer->setPageLayout(setup->layout);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(benchFile(QStringLiteral("report.pdf")));
        return printer;
    }
};

// A month's worth of details for every day: two medicines, food and exercise.
void writeDetails(int rows)
{
    const platform::ListBox& list = Window1::instance().ListBox1();
    for (int row = 0; row < rows; ++row) {
        DayDetailsFile::DayDetails details;
        details.medications = {{"Insulin glargine", "12 units", "9:00 PM"}, {"Metformin", "500 mg", "with breakfast"}};
        details.food = QStringLiteral("Porridge with berries, chicken salad sandwich\nPasta with tomato sauce, apple");
        details.exercise = QStringLiteral("Walked 40 minutes");
        // Each day's details are keyed by the date parsed from that row's column 0.
        DayDetailsFile::save(*platform::parseDate(list.cell(row, 0)), details);
    }
}

void reportOptions(bool on)
{
    // All three report sections are switched together; PrintAllWithDetails turns them off again
    // afterwards.
    Globals::gIncludeMeds = Globals::gIncludeExercise = Globals::gIncludeFood = on;
}

void PrintAllWithDetails(benchmark::State& state)
{
    fillDayTable(int(state.range(0)));
    // The details files are written once, before timing, so every print reads the same files.
    writeDetails(int(state.range(0)));
    reportOptions(true);
    for (auto _ : state)
        Window1::instance().PrintAll();
    reportOptions(false);
}

// The same texts and bands at the same places, drawn straight into the same
// printer: every day's line, its six detail lines, a page every 46 lines.
void FloorDrawReport(benchmark::State& state)
{
    const int rows = int(state.range(0));
    fillDayTable(rows);
    const platform::ListBox& list = Window1::instance().ListBox1();
    const QString medication[] = {"Insulin glargine     12 units     9:00 PM", "Metformin     500 mg     with breakfast"};
    const QString food[] = {"Porridge with berries, chicken salad sandwich", "Pasta with tomato sauce, apple"};
    const int xs[] = {50, 150, 200, 250, 300, 350, 400, 450, 500};
    for (auto _ : state) {
        PrintToFile dialog;
        // Globals::ps holds the default PageSetup that main installs.
        const std::unique_ptr<QPrinter> printer = dialog.runPrintDialog(&*Globals::ps);
        // At 72 dots per inch, one painter unit is one point, matching the coordinates below.
        printer->setResolution(72);
        QPainter g(printer.get());
        g.setFont(platform::font(QStringLiteral("Verdana"), 12));
        const int h = QFontMetrics(g.font(), printer.get()).height();
        // Lines per page: with a font height of 14, 650 / 14 gives 46.
        const int k = 650 / h;
        g.drawText(QPointF(50, 40), QStringLiteral("Quillbook Report"));
        // The first two line slots are left for the title.
        int y = 2;
        const auto line = [&](int needed) {
            // Starts a new page when the needed lines would pass k, and restarts at the top.
            if (y + needed > k) {
                printer->newPage();
                y = 0;
            }
        };
        const auto detail = [&](const QString& label, const QString& text) {
            line(1);
            if (!label.isEmpty())
                g.drawText(QPointF(50, y * h + 80), label);
            g.drawText(QPointF(120, y * h + 80), text);
            ++y;
        };
        for (int row = 0; row < rows; ++row) {
            line(1);
            // The band is 15 high and starts 12 above the text baseline at y * h + 80.
            g.fillRect(QRectF(50, y * h + 68, 480, 15), QColor(209, 229, 255));
            for (int column = 0; column < 9; ++column)
                g.drawText(QPointF(xs[column], y * h + 80), list.cell(row, column));
            ++y;
            // line(3) keeps the two medication lines and exercise on one page; line(2) keeps
            // food's two lines together.
            line(3);
            detail(QStringLiteral("Medication: "), medication[0]);
            detail(QString(), medication[1]);
            detail(QStringLiteral("Exercise: "), QStringLiteral("Walked 40 minutes"));
            line(2);
            detail(QStringLiteral("Food: "), food[0]);
            detail(QString(), food[1]);
            // A blank line separates one day from the next.
            ++y;
        }
        g.drawText(QPointF(50, (y + 1) * h + 80), QStringLiteral("Averages: "));
    }
}

} // namespace

BENCHMARK(FloorWriteExportBytes)->Arg(3650)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Export)->Arg(3650)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(FloorReadAndSplit)->Arg(3650)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Import)->Arg(3650)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(FloorDrawReport)->Arg(3650)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintAllWithDetails)->Arg(3650)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Installs the print-to-file interaction and a fresh page setup before the main window is
    // made.
    const int result = runWindowBenchmarks(argc, argv, [] {
        platform::setInteraction(std::make_unique<PrintToFile>());
        Globals::ps = platform::PageSetup();
    });
    // Removes the files the benchmarks left behind once they have all run.
    for (const char* name : {"export", "import", "report.pdf"})
        QFile::remove(benchFile(QString::fromLatin1(name)));
    return result;
}
