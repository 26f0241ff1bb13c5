// Drawing a vertical axis, to the left or the right of the plot box.
#include "chart/GTAxis.h"

#include "chart/GTDataPoint.h"
#include "chart/GTGeneralPurpose.h"
#include "chart/GraphicsContext.h"
#include "chart/TickWalk.h"

#include <cmath>
#include <numbers>
#include <optional>

using GTGeneralPurpose::toInteger;

void GTAxis::renderYAxis(chart::GraphicsContext& g, int x, int y, int length)
{
    if (length == 0)
        return;
    const auto [m, p, i, L, TA, TH, W] = startDrawing(g);

    const double anchorY = y + length / 2.0;
    double anchorX = x;
    // On the right, the title lies beyond the margin, the ticks and the labels. On the left, a
    // turned title moves in by its ascent, and a flat one stays at x.
    if (onRight) {
        anchorX = x + i;
        if (ticksVisible) { anchorX += p; anchorX += m; }
        if (myTickLabelsVisible) anchorX += L;
    } else if (!myTitleIsHorizontal) {
        anchorX = x + TA;
    }
    if (!myText.isEmpty()) {
        // The right side turns the title by +π/2 and the left by −π/2, so the baseline offset
        // inside the picture is TH − TA on the right and TA on the left.
        if (myTitleIsHorizontal)
            g.drawText(myText, toInteger(anchorX), toInteger(anchorY));
        else if (onRight)
            drawTurnedText(g, myText, std::numbers::pi / 2, TH, toInteger(W), TH - TA,
                           toInteger(anchorX), toInteger(anchorY - W / 2));
        else
            drawTurnedText(g, myText, -std::numbers::pi / 2, TH, toInteger(W), TA,
                           toInteger(anchorX - TA), toInteger(anchorY - W / 2));
    }
    // On the right, the line sits i past x. On the left, it lies past the title (its width when
    // flat, its height when turned), the ticks and the labels.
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
    tickSteps(length, tickStep, valueScale);

    // Ticks run outward from the line: left on the left side, right on the right side. Labels sit
    // a gap p beyond the outer end.
    const int tickInner = onRight ? lineColumn : toInteger(lineX - m);
    const int tickOuter = onRight ? toInteger(lineX + m) : lineColumn;
    const int labelX = onRight ? toInteger(tickOuter + p) : toInteger(tickInner - p);

    if (myTicksAreValues) {
        for (const auto& point : myTickValues) {
            const double v = point->YValue();
            if (v < myMin || v > myMax)
                continue;
            // Rows grow downward, so values are measured up from the bottom. For example, with y =
            // 0, length = 200, myMin = 0 and valueScale = 2, the value 30 lies on row 140.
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

    // The top end's label is placed first; of the stepped ticks every
    // stride-th carries a label where it leaves that one and the one below
    // it clear.
    std::optional<PlacedLabel> closing;
    if (!skipLastTickLabel && myTickLabelsVisible)
        closing = placeYTickLabel(g, closingTickLabel(), labelX, y);
    const int stride = myTickLabelsVisible ? labelStride(g, tickStep, valueScale) : 1;
    std::optional<PlacedLabel> below;
    int tick = 0;
    chart::walkTicks(myMin, myMax, tickStep, [&](double v) {
        const bool labelled = tick++ % stride == 0;
        const double row = y + length - (v - myMin) * valueScale;
        if (!std::isfinite(row))
            return;
        const int ty = toInteger(row);
        // The tick on the top row is left to the closing tick drawn after the walk.
        if (ticksVisible && ty != y)
            g.drawLine(tickInner, ty, tickOuter, ty);
        // No label is drawn on the top row or within two text heights of the picture's top. For
        // example, with TH = 12, a tick on row 24 gets no label, but one on row 25 does.
        if (!myTickLabelsVisible || !labelled || ty == y || !(TH < ty - TH))
            return;
        const PlacedLabel label = placeYTickLabel(g, formatTickLabel(v), labelX, ty);
        if ((closing && label.overlaps(*closing)) || (below && label.overlaps(*below)))
            return;
        renderTickLabel(g, label.text, label.x, label.y);
        below = label;
    });
    if (ticksVisible)
        g.drawLine(tickInner, y, tickOuter, y);
    if (closing)
        renderTickLabel(g, closing->text, closing->x, closing->y);
}

void GTAxis::renderYTickLabel(chart::GraphicsContext& g, const QString& text, int x, int y)
{
    const PlacedLabel label = placeYTickLabel(g, text, x, y);
    renderTickLabel(g, label.text, label.x, label.y);
}

// A flat label on the left is right-aligned to x. Its baseline is pulled into the picture's
// height, and its extent runs from its top to its bottom with no gap. A turned label on the left
// moves left by TH and is centred on its row. It is then clamped into the height and padded by
// half a label gap on each side.
GTAxis::PlacedLabel GTAxis::placeYTickLabel(chart::GraphicsContext& g, const QString& text, int x, int y) const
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
        const double gap = labelGap(g) / 2;
        return {text, x, y, y - gap, y + W + gap};
    }
    if (!onRight)
        x = toInteger(x - W);
    if (y - TH < 0)
        y = TA;
    if (y + TH >= H)
        y = H - TH + TA;
    return {text, x, y, double(y - TA), double(y - TA + TH)};
}
