// The series layout pass: grids, baselines, data, then the axes around the plot box.
#include "chart/GTSeries.h"

#include "chart/GTAxis.h"
#include "chart/GTDataPoint.h"

void GTSeries::Render(chart::GraphicsContext& g, int x, int y, int& leftOffset, int& topOffset,
                      int& rightOffset, int& bottomOffset, int width, int height)
{
    myXAxis->ClearTickValues();
    myYAxis->ClearTickValues();
    if (myXAxis->ticksAreValues())
        myXAxis->TickValues(myDataPoints);
    if (myYAxis->ticksAreValues())
        myYAxis->TickValues(myDataPoints);

    if (myXGridVisible)
        myXAxis->renderGrid(g, x, y, width, height);
    if (myYGridVisible)
        myYAxis->renderGrid(g, x, y, width, height);
    if (myXGridVisible)
        myXAxis->renderBaseline(g, x, y, width, height);
    if (myYGridVisible)
        myYAxis->renderBaseline(g, x, y, width, height);

    switch (myType) {
    case 0: renderLine(g, x, y, width, height); break;
    case 1: renderArea(g, x, y, width, height); break;
    case 2: renderScatter(g, x, y, width, height); break;
    case 3: renderTotalColumn(g, x, y, width, height); break;
    case 4: renderPercentColumn(g, x, y, width, height); break;
    case 5: renderClusteredColumn(g, x, y, width, height); break;
    case 6: renderTotalBar(g, x, y, width, height); break;
    case 7: renderPercentBar(g, x, y, width, height); break;
    case 8: renderClusteredBar(g, x, y, width, height); break;
    case 9: renderPie(g, x, y, width, height); return;
    default: break;
    }

    // A top or left axis is measured before it is drawn; a bottom or right
    // one is drawn first, with the tick label size of its last measurement.
    if (myXAxis->top())
        topOffset = topOffset + myXAxis->height(width);
    if (myYAxis->left())
        leftOffset = leftOffset + myYAxis->width(height);
    myXAxis->render(g, x, myXAxis->top() ? y - topOffset : y + height + bottomOffset, width);
    myYAxis->render(g, myYAxis->left() ? x - leftOffset : x + width + rightOffset, y, height);
    if (myXAxis->bottom())
        bottomOffset = bottomOffset + myXAxis->height(width);
    if (myYAxis->right())
        rightOffset = rightOffset + myYAxis->width(height);
}

// The X strip's depth fits the range from the smallest total, the Y strip's
// from 0; the chart measures the X strip first, so the range keeps 0.
int GTSeries::XAxisHeight(int length)
{
    if (myType == 3)
        setYRangeToTotals(false);
    else if (myType == 5)
        setYRangeToValues();
    return myXAxis->height(length);
}

int GTSeries::YAxisWidth(int length)
{
    if (myType == 3)
        setYRangeToTotals(true);
    else if (myType == 5)
        setYRangeToValues();
    return myYAxis->width(length);
}
