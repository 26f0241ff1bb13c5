// The chart engine's costs: building nine line series of ten years of days,
// one drawing pass of them into a 1000 x 600 picture, and beside it a floor
// that draws the same segments and circles with QPainter directly.
#include "chart/GTAxis.h"
#include "chart/GTGraph.h"
#include "chart/GTSeries.h"
#include "chart/PainterContext.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// These sizes are shared by the builder, the drawing pass and the floor, so all three handle the
// same 9 × 3650 = 32,850 points in the same 1000 x 600 picture.
constexpr int kSeries = 9;
constexpr int kDays = 3650;
constexpr int kWidth = 1000;
constexpr int kHeight = 600;

double reading(int series, int day)
{
    // The sine swings 7 ± 3, and the fmod term adds something in [0, 2). Every reading therefore
    // lands in [4, 12), inside the 0 to 14 Y range set below. This lets the floor recompute a
    // value rather than read it back from a series.
    return 7 + 3 * std::sin(day * 0.05 + series) + std::fmod(day * 7.3 + series * 3.1, 2.0);
}

QColor colorOf(int series)
{
    // Hues 0, 40, …, 320 for the nine series, all distinct within the 360-degree wheel.
    return QColor::fromHsv(series * 40, 200, 200);
}

std::vector<std::shared_ptr<GTSeries>> buildSeries()
{
    std::vector<std::shared_ptr<GTSeries>> built;
    for (int s = 0; s < kSeries; ++s) {
        auto series = std::make_shared<GTSeries>(0);
        series->myPenColor = colorOf(s);
        // Only the last series (s == 8) gets a 2-wide pen; the other eight get 1.
        series->PenSize(s == kSeries - 1 ? 2 : 1);
        series->PlotSymbol(2);
        series->PlotSymbolSize(5);
        for (int day = 0; day < kDays; ++day)
            series->AddDataValue(day, reading(s, day));
        // The floor's vertical scale divides by YMax() - YMin(). With this range, that is 552 / 14
        // ≈ 39.4 pixels per unit of its box height.
        series->SetYRange(0, 14);
        built.push_back(std::move(series));
    }
    return built;
}

std::unique_ptr<GTGraph> buildGraph()
{
    auto graph = std::make_unique<GTGraph>();
    graph->titleVisible = true;
    graph->text(QStringLiteral("Readings"));
    bool first = true;
    for (auto& series : buildSeries()) {
        if (!first) {
            // The first series keeps its axes visible; the other eight have theirs hidden.
            series->XAxis()->visible(false);
            series->YAxis()->visible(false);
        }
        first = false;
        graph->addSeries(series);
    }
    return graph;
}

void BM_BuildNineSeries(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(buildSeries());
    // Each iteration builds 9 × 3650 values, so throughput is counted in readings, not in series.
    state.SetItemsProcessed(state.iterations() * kSeries * kDays);
}
BENCHMARK(BM_BuildNineSeries)->Unit(benchmark::kMillisecond);

void BM_DrawingPass(benchmark::State& state)
{
    // The graph is built once, outside the loop, so only Draw is timed.
    const auto graph = buildGraph();
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Each pass starts from a white picture, so no pass draws over the previous one.
        image.fill(Qt::white);
        chart::PainterContext g(image);
        graph->Draw(g);
    }
}
BENCHMARK(BM_DrawingPass)->Unit(benchmark::kMillisecond);

// The same segments and filled circles, in the same order, straight to QPainter.
void BM_DrawingFloor(benchmark::State& state)
{
    const auto series = buildSeries();
    // The box starts 43 from the left and 17 from the top. It is 957 wide, so its right edge is
    // the picture's, and 600 - 17 - 31 = 552 high.
    const QRectF box(43, 17, kWidth - 43, kHeight - 17 - 31);
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        for (const auto& s : series) {
            const double sx = box.width() / (s->XMax() - s->XMin());
            const double sy = box.height() / (s->YMax() - s->YMin());
            const QPen line(s->myPenColor, s->PenSize(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            const QPen border(s->myPenColor, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            QPointF previous;
            for (int day = 0; day < kDays; ++day) {
                const QPointF p(box.left() + (day - s->XMin()) * sx,
                                box.top() + box.height() - (reading(int(&s - &series[0]), day) - s->YMin()) * sy);
                painter.setPen(line);
                // On day 0 this draws a zero-length segment from p to p, so every point costs the
                // same calls.
                painter.drawLine(day == 0 ? p : previous, p);
                painter.setPen(border);
                painter.setBrush(s->myPenColor);
                // The 5 x 5 circle is centred on the rounded pixel, matching PlotSymbolSize(5).
                painter.drawEllipse(QRectF(std::round(p.x()) - 2.5, std::round(p.y()) - 2.5, 5, 5));
                previous = p;
            }
        }
    }
}
BENCHMARK(BM_DrawingFloor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Only a QGuiApplication is made here, with no main window, because the chart engine draws
    // into a QImage alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
