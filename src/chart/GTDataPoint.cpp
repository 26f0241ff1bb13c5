/*
 * Keeps a data point's X and Y value lists, answers reads outside a list with 0.0, and sums them.
 * Each change made through extraXValue, extraYValue or swapXY sets the flag of every live watcher
 * and drops the expired ones. Render measures the data label in a scratch picture at the point's
 * resolution and tries placements beside (x, y). It appends a text shape to the caller's picture
 * only when both a horizontal and a vertical case fit.
 */
#include "chart/GTDataPoint.h"

#include "chart/GTGeneralPurpose.h"
#include "chart/GraphicsContext.h"
#include "chart/Picture.h"

#include <algorithm>

using GTGeneralPurpose::toInteger;

GTDataPoint::GTDataPoint(double x, double y)
{
    // At 72 dots per inch, the label's scale factor is 1.0.
    Resolution(72);
    myXValue.push_back(x);
    myYvalue.push_back(y);
    textFont = QStringLiteral("System");
    textSize = 10;
}

double GTDataPoint::XValue() const
{
    return XValue(0);
}

double GTDataPoint::YValue() const
{
    return YValue(0);
}

double GTDataPoint::XValue(int index) const
{
    return index >= 0 && index < XValueCount() ? myXValue[index] : 0.0;
}

double GTDataPoint::YValue(int index) const
{
    return index >= 0 && index < YValueCount() ? myYvalue[index] : 0.0;
}

int GTDataPoint::XValueCount() const
{
    return int(myXValue.size());
}

int GTDataPoint::YValueCount() const
{
    return int(myYvalue.size());
}

double GTDataPoint::XTotal() const
{
    double total = 0.0;
    for (double value : myXValue)
        total += value;
    return total;
}

double GTDataPoint::YTotal() const
{
    double total = 0.0;
    for (double value : myYvalue)
        total += value;
    return total;
}

void GTDataPoint::extraYValue(double value)
{
    myYvalue.push_back(value);
    noteChange();
}

void GTDataPoint::extraXValue(double value)
{
    myXValue.push_back(value);
    noteChange();
}

void GTDataPoint::swapXY()
{
    std::swap(myXValue, myYvalue);
    noteChange();
}

// A flag already watched is not added twice. The point holds only weak references, so it never
// keeps a series' flag alive.
void GTDataPoint::watchChanges(const std::shared_ptr<bool>& changed)
{
    for (const auto& watcher : myWatchers)
        if (watcher.lock() == changed)
            return;
    myWatchers.push_back(changed);
}

// Sets every flag that still exists to true and removes the watchers whose flag has expired.
void GTDataPoint::noteChange()
{
    myWatchers.removeIf([](const std::weak_ptr<bool>& watcher) {
        const auto flag = watcher.lock();
        if (flag)
            *flag = true;
        return !flag;
    });
}

namespace {

// The label's left end for the first horizontal case that fits, if any.
bool horizontalPlace(int x, double w, int pictureWidth, int& left)
{
    // The cases are tried in order: starting at x, ending at x, then centred on x. For example,
    // with x = 190, w = 40 and a width of 200, the first case fails (230 > 200) and the second
    // gives left = 150.
    if (x >= 0 && x + w <= pictureWidth) { left = x; return true; }
    if (x - w >= 0 && x <= pictureWidth) { left = toInteger(x - w); return true; }
    if (x - w / 2 >= 0 && x + w / 2 <= pictureWidth) { left = toInteger(x - w / 2); return true; }
    return false;
}

// The label's baseline for the first vertical case that fits, if any.
bool verticalPlace(int y, int a, int h, int pictureHeight, int& baseline)
{
    // The cases are tried in order: baseline at y, then at y − a, then at y + a. For example, with
    // y = 5, a = 10, h = 14 and a height of 100, only the third case fits, giving a baseline of
    // 15.
    if (y - a >= 0 && y + h <= pictureHeight) { baseline = y; return true; }
    if (y - a >= 0 && y - a + h <= pictureHeight) { baseline = y - a; return true; }
    if (y >= 0 && y + h <= pictureHeight) { baseline = y + a; return true; }
    return false;
}

} // namespace

void GTDataPoint::Render(chart::Picture& picture, int x, int y)
{
    if (text.isEmpty())
        return;
    // At 144 dots per inch, a 10-point label is drawn at size 20.
    const double size = textSize * GTGeneralPurpose::GTResolutionScaleFactor(myResolution);
    const auto scratch = chart::Picture::create(1, 1, 32);
    chart::GraphicsContext& measure = scratch->graphics();
    measure.setTextFont(textFont);
    measure.setTextSize(size);
    const double w = measure.textWidth(text);
    const int a = measure.textAscent();
    const int h = measure.textHeight();
    int left = 0;
    int baseline = 0;
    if (!horizontalPlace(x, w, picture.width(), left) || !verticalPlace(y, a, h, picture.height(), baseline))
        return;
    // The label takes the place of the case that fitted: a text shape stands
    // on the middle of its baseline.
    chart::Shape label = chart::Shape::textShape(text, textFont, size);
    label.fillColor = textColor;
    label.x = left + w / 2;
    label.y = baseline;
    picture.append(std::move(label));
}
