/*
 * Lays out and paints a whole chart in one pass. Draw takes room for the title and for the first
 * series' axes out of the margins. It then paints the gradient backdrop and the title, hands the
 * plot box to each series in the order added, and last to each label, so labels lie on top. The
 * resolution set here is copied into every series and label it holds.
 */
#include "chart/GTGraph.h"

#include "chart/GTAxis.h"
#include "chart/GTGeneralPurpose.h"
#include "chart/GTLabel.h"
#include "chart/GTSeries.h"
#include "chart/GraphicsContext.h"
#include "chart/MissingObjectError.h"
#include "chart/OutOfRangeError.h"
#include "chart/Picture.h"
#include "core/Globals.h"

using GTGeneralPurpose::toInteger;

GTGraph::GTGraph()
{
    textColor = QColor(0, 0, 0);
    textFont = QStringLiteral("System");
    myResolution = 72;
    backColor = QColor(212, 217, 255);
    textSize(12);
}

void GTGraph::addSeries(std::shared_ptr<GTSeries> series)
{
    // Order of addition is drawing order; nothing checks for duplicates, so a series added twice
    // is drawn twice.
    if (!series)
        throw chart::MissingObjectError("GTGraph.addSeries: no series given");
    mySeries.push_back(std::move(series));
}

void GTGraph::addLabel(std::shared_ptr<GTLabel> label)
{
    if (!label)
        throw chart::MissingObjectError("GTGraph.addLabel: no label given");
    myLabels.push_back(std::move(label));
}

// Only the series and labels held now receive it; Draw calls this again so that ones added later
// catch up.
void GTGraph::Resolution(int dotsPerInch)
{
    myResolution = dotsPerInch;
    for (const auto& series : mySeries)
        series->Resolution(dotsPerInch);
    for (const auto& label : myLabels)
        label->Resolution(dotsPerInch);
}

std::shared_ptr<GTSeries> GTGraph::Series(const QString& name) const
{
    for (const auto& series : mySeries)
        if (series->Name() == name)
            return series;
    return nullptr;
}

std::shared_ptr<GTSeries> GTGraph::Series(int index) const
{
    if (index < 0 || index > count() - 1)
        return nullptr;
    return mySeries[std::size_t(index)];
}

// Gives every series the union of all their ranges, so they share one scale: x 0 to 5 and x 2 to
// 10 both become 0 to 10.
void GTGraph::NormalizeRanges()
{
    if (mySeries.empty())
        return;
    double xMax = mySeries.front()->XMax();
    double xMin = mySeries.front()->XMin();
    double yMax = mySeries.front()->YMax();
    double yMin = mySeries.front()->YMin();
    for (const auto& series : mySeries) {
        if (xMax < series->XMax()) xMax = series->XMax();
        if (series->XMin() < xMin) xMin = series->XMin();
        if (yMax < series->YMax()) yMax = series->YMax();
        if (series->YMin() < yMin) yMin = series->YMin();
    }
    for (const auto& series : mySeries) {
        series->SetXRange(xMin, xMax);
        series->SetYRange(yMin, yMax);
    }
}

void GTGraph::Draw(chart::GraphicsContext& g)
{
    // Reapplies the current resolution so that every series and label draws at the same scale.
    Resolution(Resolution());
    GTGeneralPurpose::GTResetDateNames();
    if (mySeries.empty())
        throw chart::OutOfRangeError("GTGraph.Draw: the chart has no series to draw");
    GTSeries& first = *mySeries.front();

    int left = marginLeft;
    int top = marginTop;
    int right = marginRight;
    int bottom = marginBottom;
    // Example: margins 10, a title 20 high, an X axis 30 high at the bottom and a Y axis 40 wide
    // on the left in a 400 by 300 context give top 30, bottom 40, left 50 and right 10, leaving a
    // plot box 340 by 230.
    top = top + measureMyTitleHeight();
    // Only the first series' axes get room; the lengths handed over are the
    // context's height and width as they stand.
    if (first.XAxis()->top())
        top = top + first.XAxisHeight(g.height());
    else
        bottom = bottom + first.XAxisHeight(g.height());
    if (first.YAxis()->left())
        left = left + first.YAxisWidth(g.width());
    else
        right = right + first.YAxisWidth(g.width());

    // While printing, the plot box is cut from a fixed height of 450, though the axes above were
    // measured against the context's height.
    const int fullHeight = Globals::gPrintingOn ? kPrintHeight : g.height();
    const int plotHeight = fullHeight - top - bottom;
    const int plotWidth = g.width() - left - right;
    // A context too small for the margins, title and axes ends the pass with nothing painted.
    if (plotHeight < 1 || plotWidth < 1)
        return;

    paintBackdrop(g, left, top, plotWidth, plotHeight);
    // The title is placed from the outer top margin, since top already includes the title's
    // height.
    RenderMyTitle(g, left, marginTop, plotWidth, plotHeight);

    const int plotLeft = left;
    const int plotTop = top;
    // The four now become running offsets, starting at 0, that each series' Render adds its axis
    // depths to in turn.
    left = top = right = bottom = 0;
    for (const auto& series : mySeries)
        series->Render(g, plotLeft, plotTop, left, top, right, bottom, plotWidth, plotHeight);
    for (const auto& label : myLabels)
        label->Render(g, plotLeft, plotTop, plotWidth, plotHeight);
}

void GTGraph::paintBackdrop(chart::GraphicsContext& g, int left, int top, int plotWidth, int plotHeight)
{
    // The fraction runs over the rows of the whole context, not of the plot
    // box, so the colour reaches the light end at row plotHeight and goes
    // past it below; the rows above the box down to row 15 are painted too.
    const QColor light(216, 224, 255);
    const QColor dark(173, 176, 255);
    for (int y = top + plotHeight; y >= 15; --y) {
        const double a = double(y) / plotHeight;
        const double b = double(plotHeight - y) / plotHeight;
        g.setForeColor(GTGeneralPurpose::colorFrom(dark.red() * b + light.red() * a,
                                                   dark.green() * b + light.green() * a,
                                                   dark.blue() * b + light.blue() * a));
        g.drawLine(left, y, left + plotWidth, y);
    }
}

int GTGraph::measureMyTitleHeight()
{
    if (!titleVisible)
        return 0;
    const double s = GTGeneralPurpose::GTResolutionScaleFactor(Resolution());
    const auto picture = chart::Picture::create(1, 1, 32);
    chart::GraphicsContext& measure = picture->graphics();
    measure.setTextFont(textFont);
    measure.setTextSize(textSize() * s);
    const int h = measure.textHeight();
    // Rounded twice, in this order: at 144 dpi (s = 2), with text 30 high, top margin 5 and bottom
    // margin 3, 30 + 10 gives 40, then 40 + 6 gives 46.
    return toInteger(toInteger(h + titleTopMargin() * s) + titleBottomMargin() * s);
}

void GTGraph::RenderMyTitle(chart::GraphicsContext& g, int x, int y, int width, int /*height*/)
{
    if (!titleVisible)
        return;
    const double s = GTGeneralPurpose::GTResolutionScaleFactor(Resolution());
    g.setTextFont(textFont);
    g.setTextSize(textSize() * s);
    const int ascent = g.textAscent();
    g.setForeColor(textColor);
    const int tx = toInteger(x + width / 2.0 - g.textWidth(text()) / 2);
    // The title stands in the room measured for it above the plot, below the
    // top margin and its own top margin, so no series is drawn over it.
    g.drawText(text(), tx, y + toInteger(titleTopMargin() * s) + ascent);
}

int GTGraph::measureMyTitleWidth()
{
    const double s = GTGeneralPurpose::GTResolutionScaleFactor(Resolution());
    const auto picture = chart::Picture::create(1, 1, 32);
    chart::GraphicsContext& measure = picture->graphics();
    measure.setTextFont(textFont);
    measure.setTextSize(textSize() * s);
    return toInteger(measure.textWidth(text()));
}
