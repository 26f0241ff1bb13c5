// Drawing a vertical axis, to the left or the right of the plot box.
#include "chart/GTAxis.h"

#include "chart/GTDataPoint.h"
#include "chart/GTGeneralPurpose.h"
#include "chart/GraphicsContext.h"
#include "chart/TickWalk.h"
#include "platform/NumberText.h"

#include <cmath>
#include <limits>
#include <numbers>

using GTGeneralPurpose::toInteger;

void GTAxis::evenTicks(int length, double& tickStep, double& valueScale, double& pixelStep) const
{
    int tickCount = 0;
    figureIncrement(myMax, myMin, length, tickStep, tickCount, valueScale);
    if (manualStepInUse()) {
        tickStep = myTickIncrement;
        tickCount = toInteger((myMax - myMin) / tickStep);
    }
    // A count of 0 spaces the ticks without bound: only the first is drawn.
    pixelStep = tickCount != 0 ? double(length) / tickCount : std::numeric_limits<double>::infinity();
    if (!(pixelStep >= 1))
        pixelStep = 1;
}

void GTAxis::renderYAxis(chart::GraphicsContext& g, int x, int y, int length)
{
    if (length == 0)
        return;
    const auto [m, p, i, L, TA, TH, W] = startDrawing(g);

    const double anchorY = y + length / 2.0;
    double anchorX = x;
    if (onRight) {
        anchorX = x + i;
        if (ticksVisible) { anchorX += p; anchorX += m; }
        if (myTickLabelsVisible) anchorX += L;
    } else if (!myTitleIsHorizontal) {
        anchorX = x + TA;
    }
    if (!myText.isEmpty()) {
        if (myTitleIsHorizontal)
            g.drawText(myText, toInteger(anchorX), toInteger(anchorY));
        else if (onRight)
            drawTurnedText(g, myText, std::numbers::pi / 2, TH, toInteger(W), TH - TA,
                           toInteger(anchorX), toInteger(anchorY - W / 2));
        else
            drawTurnedText(g, myText, -std::numbers::pi / 2, TH, toInteger(W), TA,
                           toInteger(anchorX - TA), toInteger(anchorY - W / 2));
    }
    double lineX = x + i;
    if (!onRight) {
        lineX = myTitleIsHorizontal ? x + W : double(x + TH);
        if (ticksVisible) { lineX += p; lineX += m; }
        if (myTickLabelsVisible) lineX += L;
    }
    const int lineColumn = toInteger(lineX);
    if (ticksVisible)
        g.drawLine(lineColumn, y, lineColumn, y + length);

    double tickStep = 0;
    double valueScale = 0;
    double pixelStep = 0;
    evenTicks(length, tickStep, valueScale, pixelStep);

    const int tickInner = onRight ? lineColumn : toInteger(lineX - m);
    const int tickOuter = onRight ? toInteger(lineX + m) : lineColumn;
    const int labelX = onRight ? toInteger(tickOuter + p) : toInteger(tickInner - p);

    if (myTicksAreValues) {
        for (const auto& point : myTickValues) {
            const double v = point->YValue();
            if (v < myMin || v > myMax)
                continue;
            const double row = y + length - (v - myMin) * valueScale;
            if (!std::isfinite(row))
                continue;
            const int ty = toInteger(row);
            if (ticksVisible)
                g.drawLine(tickInner, ty, tickOuter, ty);
            if (myTickLabelsVisible)
                renderYTickLabel(g, formatTickLabel(v), labelX, ty);
        }
        return;
    }

    double row = y + length;
    const double last = chart::walkTicks(myMin, myMax, tickStep, [&](double v) {
        const QString label = formatTickLabel(v);
        if (std::isfinite(row)) {
            const int ty = toInteger(row);
            if (ticksVisible && ty != y)
                g.drawLine(tickInner, ty, tickOuter, ty);
            if (myTickLabelsVisible && ty != y && TH < ty - TH)
                renderYTickLabel(g, label, labelX, ty);
        }
        row -= pixelStep;
    });
    if (ticksVisible)
        g.drawLine(tickInner, y, tickOuter, y);
    if (!skipLastTickLabel && myTickLabelsVisible) {
        const QString label = onRight ? platform::formatNumber(myMax, myTickLabelFormat) : formatTickLabel(last);
        renderYTickLabel(g, label, labelX, y);
    }
}

void GTAxis::renderYTickLabel(chart::GraphicsContext& g, const QString& text, int x, int y)
{
    const double W = g.textWidth(text);
    const int TH = g.textHeight();
    const int TA = g.textAscent();
    const int H = g.height();
    if (myTickLabelsAreVertical) {
        if (!onRight)
            x = x - TH;
        y = toInteger(y - W / 2);
        if (y - TH < 0)
            y = onRight ? TH - TA : TA;
        if (!(y + W < H))
            y = toInteger(H - W);
    } else {
        if (!onRight)
            x = toInteger(x - W);
        if (y - TH < 0)
            y = TA;
        if (y + TH >= H)
            y = H - TH + TA;
    }
    renderTickLabel(g, text, x, y);
}
