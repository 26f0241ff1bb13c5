// The series as a data holder: its points, its range and what it hands to its axes.
#include "chart/GTSeries.h"

#include "chart/GTAxis.h"
#include "chart/GTColorTableProvider.h"
#include "chart/GTDataPoint.h"
#include "chart/GTGeneralPurpose.h"
#include "chart/MissingObjectError.h"
#include "chart/Picture.h"
#include "platform/NumberText.h"

GTSeries::GTSeries(int type)
{
    myDataPoints.clear();
    myType = type;
    myResolution = 72;
    myXAxis = std::make_shared<GTAxis>(2);
    myYAxis = std::make_shared<GTAxis>(1);
    XGridVisible(false);
    YGridVisible(false);
    PenSize(1);
    PenColor(QColor(0, 0, 0));
    GridPenSize(1);
    GridPenColor(QColor(0, 0, 0));
    PlotSymbolSize(2);
    PlotSymbol(0);
    // Names come from the tick count, so two series built within one sixtieth of a second share a
    // name, and Series(name) on the chart finds only the first.
    myName = QStringLiteral("Series ")
        + platform::formatNumber(double(GTGeneralPurpose::tickCount()), u"#");
    textFont = QStringLiteral("System");
    textSize = 9;
}

GTSeries::~GTSeries() = default;

void GTSeries::AddDataValue(double x, double y)
{
    AddDataPoint(std::make_shared<GTDataPoint>(x, y));
}

void GTSeries::AddDataPoint(std::shared_ptr<GTDataPoint> point)
{
    if (!point)
        throw chart::MissingObjectError("GTSeries.AddDataPoint: no point given");
    // Every point shares this one flag, so a change to any of them is seen here.
    point->watchChanges(myPointChanged);
    myDataPoints.push_back(std::move(point));
    // Adding only ever widens the range, so it is extended by the new point
    // unless a point has changed since the last computation; the result is
    // the same as a computation from all points, without its quadratic cost.
    if (myDataRangeValid && !*myPointChanged && myDataPoints.size() > 1)
        extendRange(myDataRange, *myDataPoints.back());
    else
        recomputeRange();
    applyRange();
}

void GTSeries::RemoveDataValue(int index)
{
    if (index < 0 || index > Count() - 1)
        return;
    myDataPoints.erase(myDataPoints.begin() + index);
    // Removing can narrow the range, so it is computed again from all points; removing the last
    // point leaves the range fields as they were.
    fixRanges();
}

void GTSeries::fixRanges()
{
    recomputeRange();
    applyRange();
}

void GTSeries::extendRange(DataRange& range, const GTDataPoint& point) const
{
    // Comparisons with NaN are false, so a NaN value never moves a bound. Example: range x 0 to 5
    // and a point with x 8 gives x 0 to 8.
    for (int i = 0; i < point.XValueCount(); ++i) {
        const double value = point.XValue(i);
        if (value < range.xMin) range.xMin = value;
        if (range.xMax < value) range.xMax = value;
    }
    for (int i = 0; i < point.YValueCount(); ++i) {
        const double value = point.YValue(i);
        if (value < range.yMin) range.yMin = value;
        if (range.yMax < value) range.yMax = value;
    }
}

void GTSeries::recomputeRange()
{
    *myPointChanged = false;
    if (myDataPoints.empty()) {
        myDataRangeValid = false;
        return;
    }
    const GTDataPoint& first = *myDataPoints.front();
    // Seeded from the first values of the first point, not from zero, so a series lying wholly
    // above 0 gets a minimum above 0: points with y 3 and 7 give 3 to 7.
    myDataRange = {first.XValue(0), first.XValue(0), first.YValue(0), first.YValue(0)};
    for (const auto& point : myDataPoints)
        extendRange(myDataRange, *point);
    myDataRangeValid = true;
}

// Overwrites any range set by SetXRange, SetYRange or NormalizeRanges with the data range, then
// passes the result to both axes.
void GTSeries::applyRange()
{
    // An empty list keeps the range the fields hold.
    if (myDataRangeValid) {
        myXMin = myDataRange.xMin;
        myXMax = myDataRange.xMax;
        myYmin = myDataRange.yMin;
        myYmax = myDataRange.yMax;
    }
    myXAxis->SetRange(myXMin, myXMax);
    myYAxis->SetRange(myYmin, myYmax);
}

void GTSeries::SwapXY()
{
    for (const auto& point : myDataPoints)
        point->swapXY();
}

// Stored as given with no order check; kept until the next add or remove of a point replaces it
// with the data range.
void GTSeries::SetXRange(double minimum, double maximum)
{
    myXMin = minimum;
    myXMax = maximum;
    myXAxis->SetRange(myXMin, myXMax);
}

void GTSeries::SetYRange(double minimum, double maximum)
{
    myYmin = minimum;
    myYmax = maximum;
    myYAxis->SetRange(myYmin, myYmax);
}

void GTSeries::GridPenColor(const QColor& color)
{
    myXAxis->GridPenColor(color);
    myYAxis->GridPenColor(color);
}

void GTSeries::GridPenSize(int size)
{
    myXAxis->GridPenSize(size);
    myYAxis->GridPenSize(size);
}

void GTSeries::Resolution(int dotsPerInch)
{
    myResolution = dotsPerInch;
    for (const auto& point : myDataPoints)
        point->Resolution(dotsPerInch);
    myXAxis->Resolution(dotsPerInch);
    myYAxis->Resolution(dotsPerInch);
}
