// Measuring an axis: the depth of the strip it takes beside the plot box.
#include "chart/GTAxis.h"

#include "chart/GTGeneralPurpose.h"
#include "chart/GraphicsContext.h"
#include "chart/Picture.h"
#include "chart/TickWalk.h"

using GTGeneralPurpose::toInteger;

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

// Horizontal text runs along a horizontal axis and across a vertical one.
int GTAxis::height(int length)
{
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
