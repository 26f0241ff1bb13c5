// The graph of the selected days at 3,650 and 100,000 selected rows, all
// eight period boxes checked: building the glucose chart from the day table,
// and one paint of it into the canvas's 499 x 397 picture, beside a floor
// measured in the same run that reads the same cells' numbers once and draws
// the same points as connected segments with QPainter directly.
// Run by hand: build/bench/bench_graph.
#include "BenchProgram.h"

#include "graphwindow/GrafThingWindow.h"
#include "mainwindow/Window1.h"
#include "platform/Dates.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr QSize kCanvas(499, 397);

// A plausible logbook, every row selected: one day after another, most
// readings taken, a few left empty, now and then a weight.
void fillDayTable(int rows)
{
    static int filled = -1;
    platform::ListBox& list = Window1::instance().ListBox1();
    if (filled == rows)
        return;
    list.clearSelection();
    list.deleteAllRows();
    std::mt19937 random(20261212);
    std::uniform_real_distribution<double> glucose(3.0, 16.0);
    std::uniform_int_distribution<int> percent(0, 99);
    const QDate first(1990, 1, 1);
    list.reserveRows(rows);
    for (int row = 0; row < rows; ++row) {
        QStringList cells{platform::shortDate(first.addDays(row))};
        double sum = 0;
        int count = 0;
        for (int column = 1; column <= 7; ++column) {
            if (percent(random) < 80) {
                cells << QString::number(glucose(random), 'f', 1);
                sum += cells.last().toDouble();
                ++count;
            } else {
                cells << QString();
            }
        }
        cells << (count ? QString::number(sum / count, 'f', 1) : QString());
        cells << (percent(random) < 30 ? QString::number(70 + percent(random) / 10.0, 'f', 1) : QString());
        list.addRowCells(cells);
    }
    list.selectAll();
    filled = rows;
}

GrafThingWindow& graphWithEveryBox(int rows)
{
    fillDayTable(rows);
    GrafThingWindow& graph = GrafThingWindow::instance();
    for (int box : GrafThingWindow::kPeriodBoxes)
        graph.CheckBox(box).setChecked(true);
    graph.graphWeight = false;
    return graph;
}

void BuildGlucoseChart(benchmark::State& state)
{
    GrafThingWindow& graph = graphWithEveryBox(int(state.range(0)));
    for (auto _ : state)
        graph.setLineDefault();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BuildGlucoseChart)->Arg(3650)->Arg(100000)->Unit(benchmark::kMillisecond);

void PaintGlucoseChart(benchmark::State& state)
{
    GrafThingWindow& graph = graphWithEveryBox(int(state.range(0)));
    graph.setLineDefault();
    QImage canvas(kCanvas, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        graph.Canvas1_Paint(painter);
    }
}
BENCHMARK(PaintGlucoseChart)->Arg(3650)->Arg(100000)->Unit(benchmark::kMillisecond);

// The floor: the eight columns' numbers read once from the same cells, and
// each series' positive values drawn as connected segments, numbered as the
// chart numbers them, across about the chart's plot box, in the same pens.
void FloorReadAndDrawSegments(benchmark::State& state)
{
    fillDayTable(int(state.range(0)));
    const platform::ListBox& list = Window1::instance().ListBox1();
    const std::vector<int> rows = list.selectedRows();
    const int columns[] = {8, 1, 2, 3, 4, 5, 6, 7};
    const QRectF box(60, 34, kCanvas.width() - 60, kCanvas.height() - 34 - 45);
    QImage canvas(kCanvas, QImage::Format_ARGB32_Premultiplied);
    std::vector<QPointF> points;
    points.reserve(rows.size());
    for (auto _ : state) {
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing, true);
        for (int series = 0; series < 8; ++series) {
            points.clear();
            double count = 0;
            for (int row : rows) {
                const double value = list.cellNumber(row, columns[series]);
                if (value > 0)
                    points.emplace_back(series <= 1 ? ++count : double(row), value);
            }
            if (points.empty())
                continue;
            const double sx = box.width() / std::max(1.0, points.back().x() - points.front().x());
            const double sy = box.height() / 18.4;
            const double x0 = points.front().x();
            for (QPointF& point : points)
                point = QPointF(box.left() + (point.x() - x0) * sx, box.bottom() - point.y() * sy);
            painter.setPen(QPen(GrafThingWindow::seriesColor(series + 1), series == 0 ? 2 : 1, Qt::SolidLine,
                                Qt::RoundCap, Qt::RoundJoin));
            for (std::size_t i = 1; i < points.size(); ++i)
                painter.drawLine(points[i - 1], points[i]);
        }
    }
}
BENCHMARK(FloorReadAndDrawSegments)->Arg(3650)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
