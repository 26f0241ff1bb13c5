// Column series: total, percent and clustered, the fits of the column and bar
// renderers and of the column axes' measurement, and the segment colour rule
// they share with the pie.
#include "chart/GTSeries.h"

#include "chart/GTAxis.h"
#include "chart/GTColorTableProvider.h"
#include "chart/GTDataPoint.h"
#include "chart/GTGeneralPurpose.h"
#include "chart/GraphicsContext.h"
#include "platform/NumberText.h"

#include <cmath>

using GTGeneralPurpose::toInteger;

// Without a colour table every call draws three new random channels, so the same index gets a
// different colour in each column and each pass; setRandomSource makes them repeatable.
QColor GTSeries::segmentColor(int index) const
{
    if (myColorTableProvider)
        return myColorTableProvider->ColorForIndex(index);
    const int red = GTGeneralPurpose::randomInRange(0, 255);
    const int green = GTGeneralPurpose::randomInRange(0, 255);
    const int blue = GTGeneralPurpose::randomInRange(0, 255);
    return GTGeneralPurpose::colorFrom(red, green, blue);
}

namespace {

// Low and high over the values: the first value sets both, unless the fit
// is to include 0 from the start; widen then takes in the current range.
struct Fit {
    double low = 0;
    double high = 0;
    bool first = true;
    void take(double value)
    {
        // With first cleared beforehand, low and high start at 0, so 0 stays in range: totals 3, 7
        // and 5 give 0 to 7, against 3 to 7 when first is set.
        if (first) { low = high = value; first = false; }
        if (value < low) low = value;
        if (high < value) high = value;
    }
    // With no values taken, low and high stay 0, so a widening fit over no points still stretches
    // the current range to include 0: 2 to 9 becomes 0 to 9.
    void widen(double minimum, double maximum)
    {
        if (minimum < low) low = minimum;
        if (high < maximum) high = maximum;
    }
};

bool finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// Values that total nothing have no shares to draw.
bool hasShares(double total) { return total != 0 && std::isfinite(total); }

} // namespace

void GTSeries::setYRangeToTotals(bool includingZero)
{
    Fit fit;
    fit.first = !includingZero;
    for (const auto& point : myDataPoints)
        fit.take(point->YTotal());
    SetYRange(fit.low, fit.high);
}

void GTSeries::setYRangeToValues()
{
    Fit fit;
    for (const auto& point : myDataPoints)
        for (int j = 0; j < point->YValueCount(); ++j)
            fit.take(point->YValue(j));
    SetYRange(fit.low, fit.high);
}

void GTSeries::widenXToTotals()
{
    Fit fit;
    for (const auto& point : myDataPoints)
        fit.take(point->XTotal());
    // The current range only widens the fit, so repeated drawing passes never shrink the X range.
    fit.widen(myXMin, myXMax);
    SetXRange(fit.low, fit.high);
}

void GTSeries::widenYToTotals()
{
    Fit fit;
    for (const auto& point : myDataPoints)
        fit.take(point->YTotal());
    fit.widen(myYmin, myYmax);
    SetYRange(fit.low, fit.high);
}

void GTSeries::widenXToValues()
{
    Fit fit;
    for (const auto& point : myDataPoints)
        for (int j = 0; j < point->XValueCount(); ++j)
            fit.take(point->XValue(j));
    fit.widen(myXMin, myXMax);
    SetXRange(fit.low, fit.high);
}

void GTSeries::widenYToValues()
{
    Fit fit;
    for (const auto& point : myDataPoints)
        for (int j = 0; j < point->YValueCount(); ++j)
            fit.take(point->YValue(j));
    fit.widen(myYmin, myYmax);
    SetYRange(fit.low, fit.high);
}

// The fill and the frame share one rectangle; the fore colour is left at the pen colour
// afterwards.
void GTSeries::drawMember(chart::GraphicsContext& g, int index, int x, int y, int width, int height)
{
    g.setForeColor(segmentColor(index));
    g.fillRect(x, y, width, height);
    g.setForeColor(myPenColor);
    g.drawRect(x, y, width, height);
}

void GTSeries::drawValueLabel(chart::GraphicsContext& g, double value, double px, double sx, int top, int height)
{
    g.setTextFont(textFont);
    g.setTextSize(float(textSize * GTGeneralPurpose::GTResolutionScaleFactor(Resolution())));
    // One decimal digit; value is the member's value, or its share out of 100 for percent columns.
    const QString text = platform::formatNumber(value, u"#.0");
    // Columns span from px - sx to px, so the text starts at the column's middle.
    const int x = toInteger(px - sx / 2);
    const int ascent = g.textAscent();
    // Half a segment taller than the ascent holds its label in its middle;
    // a shorter one has the label stand on its lower edge.
    const int baseline = top < top + height / 2.0 - ascent
        ? toInteger(top + height / 2.0)
        : top + height + ascent - g.textHeight();
    // Example: top 100, height 60 and ascent 10 give 100 < 120, so the baseline is 130.
    g.drawText(text, x, baseline);
}

void GTSeries::renderTotalColumn(chart::GraphicsContext& g, int left, int top, int width, int height)
{
    if (width == 0 || height == 0)
        return;
    widenYToTotals();
    widenXToTotals();
    // One tick more than there are points: 4 points give 5 ticks.
    myXAxis->tickCount(Count() + 1);
    stackColumns(g, left, top + height, plotScale(width, height), Stacking::Values);
}

void GTSeries::renderPercentColumn(chart::GraphicsContext& g, int left, int top, int width, int height)
{
    if (width == 0 || height == 0)
        return;
    // Only ever widens the Y range so that it includes 0 to 100, the span the shares are drawn in.
    SetYRange(myYmin < 0 ? myYmin : 0, myYmax > 100 ? myYmax : 100);
    widenXToTotals();
    myXAxis->tickCount(Count() + 1);
    stackColumns(g, left, top + height, plotScale(width, height), Stacking::Shares);
}

void GTSeries::stackColumns(chart::GraphicsContext& g, int left, int bottom, const PlotScale& scale, Stacking stacking)
{
    const bool shares = stacking == Stacking::Shares;
    for (const auto& point : myDataPoints) {
        // A column fills the X unit ending at its value, from px - sx to px.
        const double px = left + (point->XValue() - myXMin) * scale.sx;
        const double total = shares ? point->YTotal() : 0;
        if (!finite(px, scale.sx) || (shares && !hasShares(total)))
            continue;
        int base = bottom;
        for (int j = 0; j < point->YValueCount(); ++j) {
            // Example: values 1 and 3 total 4, giving shares 25 and 75; with sy 2 they stand 50
            // and 150 pixels high, the second on top of the first.
            const double value = shares ? point->YValue(j) / total * 100 : point->YValue(j);
            // Value members are measured from the Y minimum: value 5 over minimum 1 at sy 10 is 40
            // pixels.
            const double size = (shares ? value : value - myYmin) * scale.sy;
            // A skipped member leaves base unchanged, so the next one stands where it would have.
            if (!std::isfinite(size))
                continue;
            const int h = toInteger(size);
            const int segmentTop = base - h;
            drawMember(g, j, toInteger(px - scale.sx), segmentTop, toInteger(scale.sx), h);
            if (dataLabelsVisible)
                drawValueLabel(g, value, px, scale.sx, segmentTop, h);
            base = segmentTop;
        }
    }
}

void GTSeries::renderClusteredColumn(chart::GraphicsContext& g, int left, int top, int width, int height)
{
    if (width == 0 || height == 0)
        return;
    widenYToValues();
    widenXToTotals();
    myXAxis->tickCount(Count() + 1);
    const PlotScale scale = plotScale(width, height);
    const int base = top + height;
    for (const auto& point : myDataPoints) {
        const double px = left + (point->XValue() - myXMin) * scale.sx;
        if (!finite(px, scale.sx))
            continue;
        // Members share the column width, each rounded: sx 31 over 3 values gives width 10, placed
        // at px - 31, px - 21 and px - 11.
        const int memberWidth = toInteger(scale.sx / point->YValueCount());
        double memberLeft = px - scale.sx;
        for (int j = 0; j < point->YValueCount(); ++j) {
            const double size = (point->YValue(j) - myYmin) * scale.sy;
            if (std::isfinite(size)) {
                const int h = toInteger(size);
                // Each member rises from the bottom edge, its height measured from the Y minimum.
                drawMember(g, j, toInteger(memberLeft), base - h, memberWidth, h);
            }
            memberLeft = memberLeft + memberWidth;
        }
    }
}
