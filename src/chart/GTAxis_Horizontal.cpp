// Drawing a horizontal axis, and the set-up and tick label drawing both orientations share.
#include "chart/GTAxis.h"

#include "chart/GTDataPoint.h"
#include "chart/GTGeneralPurpose.h"
#include "chart/GraphicsContext.h"
#include "chart/Picture.h"
#include "chart/TickWalk.h"

#include <cmath>
#include <limits>
#include <numbers>

using GTGeneralPurpose::toInteger;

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

void GTAxis::drawTurnedText(chart::GraphicsContext& g, const QString& text, double rotation,
                            int pictureWidth, int pictureHeight, int baselineX, int pictureX, int pictureY)
{
    // An empty text asks for a picture with no pixels: nothing to draw.
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return;
    chart::Shape turned = chart::Shape::textShape(text, textFont, textSize() * scaleFactor());
    turned.fillColor = textColor;
    turned.rotation = rotation;
    const auto picture = chart::Picture::create(pictureWidth, pictureHeight, 32);
    picture->transparent = true;
    picture->graphics().drawShape(turned, baselineX, toInteger(pictureHeight / 2.0));
    g.drawPicture(*picture, pictureX, pictureY);
}

void GTAxis::renderXAxis(chart::GraphicsContext& g, int x, int y, int length)
{
    if (length == 0)
        return;
    const auto [m, p, i, L, TA, TH, W] = startDrawing(g);

    // The title, then the line: on top the line lies below title, labels and
    // ticks; at the bottom the title lies beyond them.
    const double anchorX = myTitleIsHorizontal ? x + length / 2.0 - W / 2 : x + length / 2.0;
    double anchorY = myTitleIsHorizontal ? double(y + TA) : y + W / 2;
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
    double lineY = y + i;
    if (onTop) {
        lineY = myTitleIsHorizontal ? double(y + TH) : y + W;
        if (ticksVisible) { lineY += p; lineY += m; }
        if (myTickLabelsVisible) lineY += L;
    }
    const int lineRow = toInteger(lineY);
    if (ticksVisible)
        g.drawLine(x, lineRow, x + length, lineRow);

    double tickStep = 0;
    int tickCount = 0;
    double valueScale = 0;
    figureIncrement(myMax, myMin, length, tickStep, tickCount, valueScale);
    double pixelStep = tickStep * valueScale;
    if (manualStepInUse()) {
        tickStep = myTickIncrement;
        tickCount = toInteger((myMax - myMin) / tickStep);
        pixelStep = tickCount != 0 ? double(length) / tickCount : std::numeric_limits<double>::infinity();
    }
    if (!(pixelStep >= 1))
        pixelStep = 1;

    const int tickTop = onTop ? toInteger(lineY - m) : lineRow;
    const int tickBottom = onTop ? lineRow : toInteger(lineY + m);
    const int labelY = onTop ? toInteger(tickTop - p) : toInteger(tickBottom + p);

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

    double column = x;
    const double last = chart::walkTicks(myMin, myMax, tickStep, [&](double v) {
        const QString label = formatTickLabel(v);
        if (std::isfinite(column)) {
            const int tx = toInteger(column);
            if (ticksVisible && tx < x + length)
                g.drawLine(tx, tickTop, tx, tickBottom);
            if (myTickLabelsVisible && tx < x + length)
                renderXTickLabel(g, label, tx, labelY);
        }
        column += pixelStep;
    });
    const int closing = x + length - 1;
    if (ticksVisible)
        g.drawLine(closing, tickTop, closing, tickBottom);
    if (!skipLastTickLabel && myTickLabelsVisible)
        renderXTickLabel(g, formatTickLabel(last), closing, labelY);
}

void GTAxis::renderXTickLabel(chart::GraphicsContext& g, const QString& text, int x, int y)
{
    const QString cut = text.section(QLatin1Char('.'), 0, 0);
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
        if (onTop)
            y = toInteger(y - W);
    } else {
        x = toInteger(x - W / 2);
        if (x < 0)
            x = 0;
        if (!(x + W < G))
            x = toInteger(G - W);
        y = onTop ? y - TH + TA : y + TA;
    }
    renderTickLabel(g, cut, x, y);
}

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
