// Bar series: total, percent and clustered, the columns with X and Y exchanged.
#include "chart/GTSeries.h"

#include "chart/GTAxis.h"
#include "chart/GTDataPoint.h"
#include "chart/GTGeneralPurpose.h"

#include <cmath>

using GTGeneralPurpose::toInteger;

namespace {

bool finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// Values that total nothing have no shares to draw.
bool hasShares(double total) { return total != 0 && std::isfinite(total); }

} // namespace

void GTSeries::renderTotalBar(chart::GraphicsContext& g, int left, int top, int width, int height)
{
    if (width == 0 || height == 0)
        return;
    widenYToTotals();
    widenXToTotals();
    myYAxis->tickCount(Count() + 1);
    layBarsEndToEnd(g, left, top + height, plotScale(width, height), Stacking::Values);
}

void GTSeries::renderPercentBar(chart::GraphicsContext& g, int left, int top, int width, int height)
{
    if (width == 0 || height == 0)
        return;
    widenYToTotals();
    SetXRange(myXMin < 0 ? myXMin : 0, myXMax > 100 ? myXMax : 100);
    myYAxis->tickCount(Count() + 1);
    layBarsEndToEnd(g, left, top + height, plotScale(width, height), Stacking::Shares);
}

// A total or percent bar occupies the Y unit above its value; its members
// lie end to end from the plot box's left edge.
void GTSeries::layBarsEndToEnd(chart::GraphicsContext& g, int left, int bottom, const PlotScale& scale, Stacking stacking)
{
    const bool shares = stacking == Stacking::Shares;
    for (const auto& point : myDataPoints) {
        const double py = bottom - (point->YValue() - myYmin) * scale.sy;
        const double bandTop = py - scale.sy;
        const double total = shares ? point->XTotal() : 0;
        if (!finite(bandTop, scale.sy) || (shares && !hasShares(total)))
            continue;
        int memberLeft = left;
        for (int j = 0; j < point->XValueCount(); ++j) {
            const double value = shares ? point->XValue(j) / total * 100 : point->XValue(j);
            const double length = (shares ? value : value - myXMin) * scale.sx;
            if (!std::isfinite(length))
                continue;
            const int len = toInteger(length);
            drawMember(g, j, memberLeft, toInteger(bandTop), len, toInteger(scale.sy));
            memberLeft = memberLeft + len;
        }
    }
}

// A clustered bar occupies the Y unit below its value, its members one above
// the other from the bottom of that band, each from the left edge.
void GTSeries::renderClusteredBar(chart::GraphicsContext& g, int left, int top, int width, int height)
{
    if (width == 0 || height == 0)
        return;
    widenYToTotals();
    widenXToValues();
    myYAxis->tickCount(Count() + 1);
    const PlotScale scale = plotScale(width, height);
    for (const auto& point : myDataPoints) {
        const double py = (top + height) - (point->YValue() - myYmin) * scale.sy;
        if (!finite(py, scale.sy))
            continue;
        const double thickness = scale.sy / point->XValueCount();
        double memberTop = py + scale.sy;
        for (int j = 0; j < point->XValueCount(); ++j) {
            const double length = (point->XValue(j) - myXMin) * scale.sx;
            memberTop = memberTop - thickness;
            if (std::isfinite(length))
                drawMember(g, j, left, toInteger(memberTop), toInteger(length), toInteger(thickness));
        }
    }
}
