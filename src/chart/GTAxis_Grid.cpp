// Grid lines at an axis' ticks and its baseline, across the plot box.
#include "chart/GTAxis.h"

#include "chart/GTDataPoint.h"
#include "chart/GTGeneralPurpose.h"
#include "chart/GraphicsContext.h"
#include "chart/TickWalk.h"

#include <cmath>

using GTGeneralPurpose::toInteger;

// Sets the grid pen to the grid size times the scale factor and the grid colour, then restores the
// caller's colour and pen sizes when done. Axis type 2 draws its lines across the box from side to
// side in x, and any other type draws them in y.
void GTAxis::renderGrid(chart::GraphicsContext& g, int x, int y, int w, int h)
{
    if (!visible())
        return;
    const KeptPen kept = keepPen(g);
    const int pen = toInteger(myGridPenSize * scaleFactor());
    g.setPenWidth(pen);
    g.setPenHeight(pen);
    g.setForeColor(myGridPenColor);
    if (myType == 2)
        renderXGrid(g, x, y, w, h);
    else
        renderYGrid(g, x, y, w, h);
    restorePen(g, kept);
}

void GTAxis::renderXGrid(chart::GraphicsContext& g, int x, int y, int w, int h)
{
    renderGridLines(g, x, y, w, h, true);
}

void GTAxis::renderYGrid(chart::GraphicsContext& g, int x, int y, int w, int h)
{
    renderGridLines(g, x, y, w, h, false);
}

// Both orientations walk the axis from the minimum's end, a horizontal axis
// rightward from the left edge, a vertical one upward from the bottom edge,
// and draw each line where its axis draws the tick of that value.
void GTAxis::renderGridLines(chart::GraphicsContext& g, int x, int y, int w, int h, bool horizontalAxis)
{
    // L is the axis length in pixels. A zero length draws nothing, not even the closing line at
    // the far end.
    const int L = horizontalAxis ? w : h;
    if (L == 0)
        return;
    double tickStep = 0;
    double valueScale = 0;
    tickSteps(L, tickStep, valueScale);

    const auto lineAt = [&](int p) {
        if (horizontalAxis)
            g.drawLine(p, y, p, y + h);
        else
            g.drawLine(x, p, x + w, p);
    };
    // A horizontal axis starts at the left edge, and pixels grow with the value. A vertical one
    // starts at the bottom edge, and pixels shrink as the value rises. For example, with y = 10, h
    // = 100, myMin = 0 and valueScale = 2, the value 25 lies at 110 − 50 = 60.
    const int start = horizontalAxis ? x : y + h;
    const double direction = horizontalAxis ? 1 : -1;

    // Explicit tick values get a line only when they lie within [myMin, myMax]. This branch
    // returns without the closing line at the far end.
    if (myTicksAreValues) {
        for (const auto& point : myTickValues) {
            const double v = horizontalAxis ? point->XValue() : point->YValue();
            if (v < myMin || v > myMax)
                continue;
            const double p = start + direction * ((v - myMin) * valueScale);
            // toInteger would turn NaN into 0 and infinities into the int limits, so a non-finite
            // position is skipped rather than drawn at an edge.
            if (std::isfinite(p))
                lineAt(toInteger(p));
        }
        return;
    }
    chart::walkTicks(myMin, myMax, tickStep, [&](double v) {
        const double p = start + direction * ((v - myMin) * valueScale);
        if (std::isfinite(p))
            lineAt(toInteger(p));
    });
    // The far end always gets a line, even when the stepped walk does not land exactly on myMax.
    lineAt(horizontalAxis ? x + w : y);
}

void GTAxis::renderBaseline(chart::GraphicsContext& g, int x, int y, int w, int h)
{
    if (!baseLineVisible())
        return;
    const KeptPen kept = keepPen(g);
    g.setForeColor(myBaseLineColor);
    const int pen = toInteger(myBaseLinePenSize * scaleFactor());
    g.setPenHeight(pen);
    g.setPenWidth(pen);
    if (myType == 2)
        renderXbaseLine(g, x, y, w, h);
    else
        renderYBaseline(g, x, y, w, h);
    restorePen(g, kept);
}

void GTAxis::renderXbaseLine(chart::GraphicsContext& g, int x, int y, int w, int h)
{
    // An empty range has no place for a baseline.
    if (!myBaselineVisible || !(myMax - myMin != 0))
        return;
    // The baseline is mapped linearly across the width. For example, with x = 0, w = 200, range
    // 0..10 and baseline 5, it falls at 100. A value outside the range falls outside [x, x + w]
    // and is not drawn.
    const double p = x + (w / (myMax - myMin)) * (myBaseLine - myMin);
    if (x <= p && p <= x + w)
        g.drawLine(toInteger(p), y, toInteger(p), y + h);
}

void GTAxis::renderYBaseline(chart::GraphicsContext& g, int x, int y, int w, int h)
{
    if (!myBaselineVisible || !(myMax - myMin != 0))
        return;
    // The baseline is measured upward from the bottom edge. For example, with y = 0, h = 100,
    // range −5..5 and baseline 0, it falls at 100 − 10 × 5 = 50.
    const double p = (y + h) - (h / (myMax - myMin)) * (myBaseLine - myMin);
    if (y <= p && p <= y + h)
        g.drawLine(x, toInteger(p), x + w, toInteger(p));
}
