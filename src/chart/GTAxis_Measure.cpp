// Measuring an axis: the depth of the strip it takes beside the plot box.
#include "chart/GTAxis.h"

#include "chart/GTGeneralPurpose.h"
#include "chart/GraphicsContext.h"
#include "chart/Picture.h"
#include "chart/TickWalk.h"

#include <algorithm>
#include <cmath>

using GTGeneralPurpose::toInteger;

// Returns the widest label's width, rounded, over the same stepped ticks the drawing walks,
// starting from 0.
int GTAxis::scanTickLabels(chart::GraphicsContext& measure, int length) const
{
    int widest = 0;
    const auto widen = [&](const QString& label) {
        const double width = measure.textWidth(label);
        if (double(widest) < width)
            widest = toInteger(width);
    };
    chart::walkTicks(myMin, myMax, steppedTickStep(length), [&](double value) { widen(formatTickLabel(value)); });
    // The far end's label names the maximum, which can be the widest.
    if (!skipLastTickLabel)
        widen(closingTickLabel());
    return widest;
}

double GTAxis::labelGap(chart::GraphicsContext& g)
{
    // The gap is a third of the text height: a text height of 12 gives 4.
    return g.textHeight() / 3.0;
}

// Returns how many ticks pass for each label so that labels do not crowd. For example, with 20
// pixels per tick, a widest label of 50 and a gap of 4, the room is 54 and the stride is ceil(2.7)
// = 3. The result lies between 1 and kMostTickPasses, and a step that is not positive or not
// finite gives 1.
int GTAxis::labelStride(chart::GraphicsContext& g, double tickStep, double valueScale) const
{
    const double pixelStep = tickStep * valueScale;
    if (!(pixelStep > 0) || !std::isfinite(pixelStep))
        return 1;
    double room = g.textHeight();
    // Labels running across the axis need only one text height of room per label.
    if (labelsAlongAxis()) {
        double widest = 0;
        chart::walkTicks(myMin, myMax, tickStep, [&](double value) {
            const QString label = formatTickLabel(value);
            widest = std::max(widest, g.textWidth(myType == 2 ? shownXTickLabel(label) : label));
        });
        room = widest + labelGap(g);
    }
    const double stride = std::ceil(room / pixelStep);
    return stride < 1 ? 1 : stride > kMostTickPasses ? kMostTickPasses : int(stride);
}

// Horizontal text runs along a horizontal axis and across a vertical one.
int GTAxis::height(int length)
{
    // Cleared first, so a hidden axis or one of another type reports 0.
    myHeight = 0;
    if (!visible() || myType != 2)
        return 0;
    myHeight = stripDepth(length, myTitleIsHorizontal, !myTickLabelsAreVertical);
    return myHeight;
}

int GTAxis::width(int length)
{
    myWidth = 0;
    if (!visible() || myType != 1)
        return 0;
    myWidth = stripDepth(length, !myTitleIsHorizontal, myTickLabelsAreVertical);
    return myWidth;
}

// Measures with a 1×1 scratch picture at the scaled text size. The depth is the title's height, or
// its width if it runs across, plus the tick gap and length, plus the label strip, plus the inner
// margin. The label strip is stored in myTickLabelSize for startDrawing to use.
int GTAxis::stripDepth(int length, bool titleAlongAxis, bool labelsAlongAxis)
{
    const double s = scaleFactor();
    const auto picture = chart::Picture::create(1, 1, 32);
    chart::GraphicsContext& measure = picture->graphics();
    measure.setTextFont(textFont);
    measure.setTextSize(textSize() * s);

    int depth = titleAlongAxis ? measure.textHeight() : toInteger(measure.textWidth(myText));
    if (ticksVisible)
        depth = toInteger(depth + myTickSpacing * s + myMajorTickSize * s);
    if (myTickLabelsVisible) {
        myTickLabelSize = labelsAlongAxis ? measure.textHeight() : scanTickLabels(measure, length);
        depth = depth + myTickLabelSize;
    }
    return toInteger(depth + myInnerMargin * s);
}
