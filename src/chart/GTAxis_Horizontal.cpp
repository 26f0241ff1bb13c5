// Drawing a horizontal axis, and the set-up and tick label drawing both orientations share.
#include "chart/GTAxis.h"

#include "chart/GTDataPoint.h"
#include "chart/GTGeneralPurpose.h"
#include "chart/GraphicsContext.h"
#include "chart/Picture.h"
#include "chart/TickWalk.h"

#include <cmath>
#include <numbers>
#include <optional>

using GTGeneralPurpose::toInteger;

// Keeps exactly the three settings that restorePen puts back. The text font, size and colour set
// by startDrawing stay changed after render returns.
GTAxis::KeptPen GTAxis::keepPen(const chart::GraphicsContext& g)
{
    return {g.foreColor(), g.penHeight(), g.penWidth()};
}

void GTAxis::restorePen(chart::GraphicsContext& g, const KeptPen& kept)
{
    g.setForeColor(kept.foreColor);
    g.setPenHeight(kept.penHeight);
    g.setPenWidth(kept.penWidth);
}

void GTAxis::render(chart::GraphicsContext& g, int x, int y, int length)
{
    if (!visible())
        return;
    const KeptPen kept = keepPen(g);
    if (myType == 2)
        renderXAxis(g, x, y, length);
    else
        renderYAxis(g, x, y, length);
    restorePen(g, kept);
}

// Sets the text font, scaled size and colour on g before anything is measured, because every later
// textWidth, textHeight and textAscent call reads these settings. tickLabelSize is not scaled
// again: it is the pixel size that the last stripDepth call stored.
GTAxis::DrawingSizes GTAxis::startDrawing(chart::GraphicsContext& g)
{
    const double s = scaleFactor();
    g.setTextFont(textFont);
    g.setTextSize(textSize() * s);
    g.setForeColor(textColor);
    DrawingSizes sizes;
    sizes.tickLength = myMajorTickSize * s;
    sizes.labelGap = myTickSpacing * s;
    sizes.innerMargin = myInnerMargin * s;
    sizes.tickLabelSize = myTickLabelSize;
    sizes.textAscent = g.textAscent();
    sizes.textHeight = g.textHeight();
    sizes.titleWidth = g.textWidth(myText);
    return sizes;
}

// The picture size is the text's height by its width, swapped for a quarter turn. The shape is
// placed baselineX in from pictureX and halfway down the picture's height.
void GTAxis::drawTurnedText(chart::GraphicsContext& g, const QString& text, double rotation,
                            int pictureWidth, int pictureHeight, int baselineX, int pictureX, int pictureY)
{
    // An empty text asks for a picture with no pixels: nothing to draw.
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return;
    chart::Shape turned = chart::Shape::textShape(text, textFont, textSize() * scaleFactor());
    turned.fillColor = textColor;
    turned.rotation = rotation;
    // Drawn as text where the picture would stand rather than as the
    // picture's pixels, so a printed or saved page keeps it as text.
    g.drawShape(turned, pictureX + baselineX, pictureY + toInteger(pictureHeight / 2.0));
}

void GTAxis::renderXAxis(chart::GraphicsContext& g, int x, int y, int length)
{
    if (length == 0)
        return;
    // The binding takes the members in declaration order. It reads them as tick length, label gap,
    // inner margin, tick label size, ascent, text height and title width, so DrawingSizes must
    // keep that member order.
    const auto [m, p, i, L, TA, TH, W] = startDrawing(g);

    // The title, then the line: on top the line lies below title, labels and
    // ticks; at the bottom the title lies beyond them.
    const double anchorX = myTitleIsHorizontal ? x + length / 2.0 - W / 2 : x + length / 2.0;
    double anchorY = myTitleIsHorizontal ? double(y + TA) : y + W / 2;
    // At the bottom, the title moves down past the margin, the tick gap and length, and the label
    // strip. For example, with TA = 10, i = 4, p = 3, m = 5 and L = 12, anchorY is y + 34.
    if (!onTop) {
        anchorY += i;
        if (ticksVisible) { anchorY += p; anchorY += m; }
        if (myTickLabelsVisible) anchorY += L;
    }
    if (!myText.isEmpty()) {
        if (myTitleIsHorizontal)
            g.drawText(myText, toInteger(anchorX), toInteger(anchorY));
        else
            drawTurnedText(g, myText, -std::numbers::pi / 2, TH, toInteger(W), TA,
                           toInteger(anchorX - TH / 2.0), toInteger(anchorY - W / 2));
    }
    // At the bottom, the line sits i below y. On top, it sits below the title, the ticks and the
    // labels.
    double lineY = y + i;
    if (onTop) {
        lineY = myTitleIsHorizontal ? double(y + TH) : y + W;
        if (ticksVisible) { lineY += p; lineY += m; }
        if (myTickLabelsVisible) lineY += L;
    }
    const int lineRow = toInteger(lineY);
    // The axis line itself is drawn only when ticks are visible.
    if (ticksVisible)
        g.drawLine(x, lineRow, x + length, lineRow);

    double tickStep = 0;
    double valueScale = 0;
    tickSteps(length, tickStep, valueScale);

    // Ticks run outward from the line: up when the axis is on top, down when it is at the bottom.
    // Labels sit a gap p beyond the tick's outer end.
    const int tickTop = onTop ? toInteger(lineY - m) : lineRow;
    const int tickBottom = onTop ? lineRow : toInteger(lineY + m);
    const int labelY = onTop ? toInteger(tickTop - p) : toInteger(tickBottom + p);

    // Explicit values each get a tick and a label, with no stride, no overlap check and no closing
    // tick.
    if (myTicksAreValues) {
        for (const auto& point : myTickValues) {
            const double v = point->XValue();
            if (v < myMin || v > myMax)
                continue;
            const double column = x + (v - myMin) * valueScale;
            if (!std::isfinite(column))
                continue;
            const int tx = toInteger(column);
            if (ticksVisible)
                g.drawLine(tx, tickTop, tx, tickBottom);
            if (myTickLabelsVisible)
                renderXTickLabel(g, formatTickLabel(v), tx, labelY);
        }
        return;
    }

    // The right end's label is placed first; of the stepped ticks every
    // stride-th carries a label where it leaves that one and the one before
    // it clear.
    const int closingColumn = x + length - 1;
    std::optional<PlacedLabel> closing;
    if (!skipLastTickLabel && myTickLabelsVisible)
        closing = placeXTickLabel(g, closingTickLabel(), closingColumn, labelY);
    const int stride = myTickLabelsVisible ? labelStride(g, tickStep, valueScale) : 1;
    std::optional<PlacedLabel> before;
    int tick = 0;
    chart::walkTicks(myMin, myMax, tickStep, [&](double v) {
        // tick counts every walked value, including skipped ones, so the labelled ticks stay at 0,
        // stride, 2 × stride and so on. With a stride of 3, ticks 0, 3 and 6 carry labels.
        const bool labelled = tick++ % stride == 0;
        const double column = x + (v - myMin) * valueScale;
        if (!std::isfinite(column))
            return;
        const int tx = toInteger(column);
        // Ticks at or past the far end are left to the closing tick drawn after the walk.
        if (tx >= x + length)
            return;
        if (ticksVisible)
            g.drawLine(tx, tickTop, tx, tickBottom);
        if (!myTickLabelsVisible || !labelled)
            return;
        const PlacedLabel label = placeXTickLabel(g, formatTickLabel(v), tx, labelY);
        // before changes only when a label is drawn, so each new label is checked against the last
        // one actually shown.
        if ((closing && label.overlaps(*closing)) || (before && label.overlaps(*before)))
            return;
        renderTickLabel(g, label.text, label.x, label.y);
        before = label;
    });
    if (ticksVisible)
        g.drawLine(closingColumn, tickTop, closingColumn, tickBottom);
    if (closing)
        renderTickLabel(g, closing->text, closing->x, closing->y);
}

void GTAxis::renderXTickLabel(chart::GraphicsContext& g, const QString& text, int x, int y)
{
    const PlacedLabel label = placeXTickLabel(g, text, x, y);
    renderTickLabel(g, label.text, label.x, label.y);
}

// Returns the label's drawing position and its extent along the axis, which the overlap checks
// use. A turned label is centred on its column, clamped into [0, G − TH], and spans its text
// height with no gap. A flat label is centred, clamped into the picture width, and padded by half
// a label gap on each side. With a text height of 12, that is 2 pixels a side.
GTAxis::PlacedLabel GTAxis::placeXTickLabel(chart::GraphicsContext& g, const QString& text, int x, int y) const
{
    const QString cut = shownXTickLabel(text);
    const double W = g.textWidth(cut);
    const int TH = g.textHeight();
    const int TA = g.textAscent();
    const int G = g.width();
    if (myTickLabelsAreVertical) {
        x = toInteger(x - TH / 2.0);
        if (x < 0)
            x = 0;
        if (x + TH >= G)
            x = G - TH;
        // On top, a turned label moves up by its length so that it ends at the label row.
        if (onTop)
            y = toInteger(y - W);
        return {cut, x, y, double(x), double(x + TH)};
    }
    x = toInteger(x - W / 2);
    if (x < 0)
        x = 0;
    if (!(x + W < G))
        x = toInteger(G - W);
    // At the bottom, the label's top sits at y. On top, its bottom sits at y.
    y = onTop ? y - TH + TA : y + TA;
    const double gap = labelGap(g) / 2;
    return {cut, x, y, x - gap, x + W + gap};
}

// For tick type 0, only the text before the first dot is shown: "12.50" shows as "12".
QString GTAxis::shownXTickLabel(const QString& text) const
{
    // A date written with dots, or any label but a number, stays whole.
    return myTickType == 0 ? text.section(QLatin1Char('.'), 0, 0) : text;
}

// A flat label is drawn at its baseline. A turned one is drawn as a quarter-turned text shape
// whose picture is its text height by its width.
void GTAxis::renderTickLabel(chart::GraphicsContext& g, const QString& text, int x, int y)
{
    if (!myTickLabelsAreVertical) {
        g.drawText(text, x, y);
        return;
    }
    const double W = g.textWidth(text);
    const int TH = g.textHeight();
    const int TA = g.textAscent();
    drawTurnedText(g, text, -std::numbers::pi / 2, TH, toInteger(W), TA, x, y);
}
