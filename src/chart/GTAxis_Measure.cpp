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
    chart::walkTicks(myMin, myMax, steppedTickStep(length), [&](double value) {
        const double width = measure.textWidth(formatTickLabel(value));
        if (double(widest) < width)
            widest = toInteger(width);
    });
    return widest;
}

int GTAxis::height(int length)
{
    myHeight = 0;
    if (!visible() || myType != 2)
        return 0;
    const double s = scaleFactor();
    const auto picture = chart::Picture::create(1, 1, 32);
    chart::GraphicsContext& measure = picture->graphics();
    measure.setTextFont(textFont);
    measure.setTextSize(textSize() * s);

    myHeight = myTitleIsHorizontal ? measure.textHeight() : toInteger(measure.textWidth(myText));
    if (ticksVisible)
        myHeight = toInteger(myHeight + myTickSpacing * s + myMajorTickSize * s);
    if (myTickLabelsVisible) {
        myTickLabelSize = myTickLabelsAreVertical ? scanTickLabels(measure, length) : measure.textHeight();
        myHeight = myHeight + myTickLabelSize;
    }
    myHeight = toInteger(myHeight + myInnerMargin * s);
    return myHeight;
}

int GTAxis::width(int length)
{
    myWidth = 0;
    if (!visible() || myType != 1)
        return 0;
    const double s = scaleFactor();
    const auto picture = chart::Picture::create(1, 1, 32);
    chart::GraphicsContext& measure = picture->graphics();
    measure.setTextFont(textFont);
    measure.setTextSize(textSize() * s);

    myWidth = myTitleIsHorizontal ? toInteger(measure.textWidth(myText)) : measure.textHeight();
    if (ticksVisible)
        myWidth = toInteger(myWidth + myTickSpacing * s + myMajorTickSize * s);
    if (myTickLabelsVisible) {
        myTickLabelSize = myTickLabelsAreVertical ? measure.textHeight() : scanTickLabels(measure, length);
        myWidth = myWidth + myTickLabelSize;
    }
    myWidth = toInteger(myWidth + myInnerMargin * s);
    return myWidth;
}
