// The graph window's share that prints the chart: the print button's page
// with its legend, and the menu's print of the chart alone.
#include "graphwindow/GrafThingWindow.h"

#include "chart/GTGraph.h"
#include "chart/PainterContext.h"
#include "platform/Interaction.h"
#include "platform/PageSetup.h"
#include "core/Globals.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {

// The page-setup and print dialogs for a page setup of its own; the printer
// to draw on, or none when either was cancelled.
std::unique_ptr<QPrinter> askForPrinter()
{
    platform::PageSetup setup;
    if (!platform::interaction().runPageSetup(setup))
        return nullptr;
    return platform::interaction().runPrintDialog(&setup);
}

// Raised for the one draw of the chart on the print button's page.
class PrintingOn {
public:
    PrintingOn() { Globals::gPrintingOn = true; }
    ~PrintingOn() { Globals::gPrintingOn = false; }
    PrintingOn(const PrintingOn&) = delete;
    PrintingOn& operator=(const PrintingOn&) = delete;
};

struct LegendEntry {
    int box;
    const char* prefix;
    int x;
    int y;
};
// Two columns of four lines under the chart's 450-high band.
constexpr LegendEntry kLegend[] = {
    {13, "-- ", 70, 480},   {12, "--  ", 70, 500},  {11, "--  ", 70, 520}, {10, "--  ", 70, 540},
    {9, "--  ", 200, 480},  {8, "--  ", 200, 500},  {7, "--  ", 200, 520}, {6, "--  ", 200, 540},
};

// The last day's symbol is centred on the chart's right edge: half of it,
// with the pen that draws it, stands beyond that edge. A printed chart is
// given that much less than the printable width, so none of its ink falls in
// the page's margin, where a printer would cut the point in half.
constexpr int kLastPointOverhang = (GrafThingWindow::kPlotSymbolSize + GrafThingWindow::kAveragePenSize + 1) / 2;

QFont legendFont(const QPainter& page, std::size_t entry)
{
    QFont font = chart::PainterContext::fontFor(QStringLiteral("Verdana"), 11, page.device());
    font.setBold(entry == 0);
    return font;
}

} // namespace

void GrafThingWindow::Canvas2_Action()
{
    const std::unique_ptr<QPrinter> printer = askForPrinter();
    if (!printer || !grafThing1)
        return;
    // The chart's band and the legend's points are page units of 72 to the inch.
    printer->setResolution(72);
    QPainter page(printer.get());
    if (!page.isActive())
        return;
    // A printable area too short or too narrow for what the page draws
    // shrinks the whole drawing to fit, the chart still from side to side.
    // A scale and not a shorter chart: the chart engine lays a printed chart
    // out 450 high whatever the page, and the legend stands at fixed points
    // under that band, so only shrinking both together keeps them in place.
    const QSizeF drawn = printedSize(page);
    const double scale = std::min({1.0, printer->width() / drawn.width(), printer->height() / drawn.height()});
    page.scale(scale, scale);
    {
        chart::PainterContext g(page, int(printer->width() / scale) - kLastPointOverhang,
                                int(printer->height() / scale));
        const PrintingOn printing;
        grafThing1->Draw(g);
    }
    if (!graphWeight)
        drawLegend(page);
}

QSizeF GrafThingWindow::printedSize(const QPainter& page) const
{
    // The chart takes whatever width it is given; only the legend asks for one.
    QSizeF size(1, GTGraph::kPrintHeight);
    if (graphWeight)
        return size;
    for (std::size_t entry = 0; entry < std::size(kLegend); ++entry) {
        const LegendEntry& line = kLegend[entry];
        const QFontMetricsF metrics(legendFont(page, entry), page.device());
        const QString text = QString::fromLatin1(line.prefix) + caption(line.box);
        size = size.expandedTo(QSizeF(line.x + metrics.horizontalAdvance(text), line.y + metrics.descent()));
    }
    return size;
}

void GrafThingWindow::drawLegend(QPainter& page) const
{
    for (std::size_t entry = 0; entry < std::size(kLegend); ++entry) {
        const LegendEntry& line = kLegend[entry];
        page.setFont(legendFont(page, entry));
        page.setPen(seriesColor(int(entry) + 1));
        page.drawText(QPoint(line.x, line.y), QString::fromLatin1(line.prefix) + caption(line.box));
    }
}

// The chart alone over the whole page, at the printer's own resolution.
bool GrafThingWindow::filePrint_Action()
{
    const std::unique_ptr<QPrinter> printer = askForPrinter();
    if (!printer || !grafThing1)
        return false;
    QPainter page(printer.get());
    if (!page.isActive())
        return false;
    grafThing1->Resolution(printer->resolution());
    {
        const int overhang = int(std::ceil(kLastPointOverhang * printer->resolution() / 72.0));
        chart::PainterContext g(page, printer->width() - overhang, printer->height());
        grafThing1->Draw(g);
    }
    grafThing1->Resolution(72);
    return false;
}
