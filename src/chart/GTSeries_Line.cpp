// Line, area and scatter series and their plot symbols.
#include "chart/GTSeries.h"

#include "chart/GTDataPoint.h"
#include "chart/GTGeneralPurpose.h"
#include "chart/GraphicsContext.h"
#include "chart/Picture.h"

#include <cmath>

using GTGeneralPurpose::toInteger;

namespace {

// True only when both coordinates are finite numbers, which excludes NaN and infinities coming
// from the values or the axis range.
bool finite(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

} // namespace

// Pixels per data unit on each axis. A zero range scales by 1 so nothing divides by zero. For
// example X from 0 to 50 over 200 pixels gives sx = 4.
GTSeries::PlotScale GTSeries::plotScale(int width, int height) const
{
    PlotScale scale;
    const double xRange = myXMax - myXMin;
    const double yRange = myYmax - myYmin;
    scale.sx = xRange == 0 ? 1.0 : width / xRange;
    scale.sy = yRange == 0 ? 1.0 : height / yRange;
    return scale;
}

GTSeries::Place GTSeries::placeOf(const GTDataPoint& point, const PlotScale& scale, int height) const
{
    // The y axis is flipped because device y grows downwards. For example with Y from 0 to 10 over
    // 100 pixels, a value of 2.5 lands at 100 - 25 = 75.
    return {(point.XValue() - myXMin) * scale.sx, height - (point.YValue() - myYmin) * scale.sy};
}

// A point whose place is not a finite number (a value or range that is not)
// is left out: it draws no symbol and no label, and the line skips it.
void GTSeries::renderLine(chart::GraphicsContext& g, int left, int top, int width, int height)
{
    // An empty plot box draws nothing, not even data labels.
    if (width == 0 || height == 0)
        return;
    const auto picture = chart::Picture::create(width, height, 0);
    // Each point adds at most two shapes: a line segment and a plot symbol.
    picture->reserveShapes(2 * myDataPoints.size());
    const PlotScale scale = plotScale(width, height);
    // The pen size is scaled by the resolution factor, as the symbols are.
    const double lineWidth = myPenSize * GTGeneralPurpose::GTResolutionScaleFactor(myResolution);
    double previousX = 0;
    double previousY = 0;
    bool hasPrevious = false;
    for (const auto& point : myDataPoints) {
        const auto [px, py] = placeOf(*point, scale, height);
        if (!finite(px, py)) {
            // Clearing hasPrevious breaks the line at the gap instead of bridging it to the next
            // finite point.
            hasPrevious = false;
            continue;
        }
        chart::Shape segment = hasPrevious ? chart::Shape::curve(previousX, previousY, px, py)
                                           : chart::Shape::curve(px, py, px, py);
        segment.borderColor = myPenColor;
        segment.borderWidth = lineWidth;
        picture->append(std::move(segment));
        // Appended after its segment, so the symbol lies over the line.
        renderSymbol(*picture, toInteger(px), toInteger(py));
        previousX = px;
        previousY = py;
        hasPrevious = true;
    }
    // A depth 0 picture is a vector group that the context replays, offset to the plot box.
    g.drawPicture(*picture, left, top);
    if (dataLabelsVisible)
        renderDataLabels(g, left, top, width, height);
}

void GTSeries::renderArea(chart::GraphicsContext& g, int left, int top, int width, int height)
{
    if (width == 0 || height == 0)
        return;
    const auto picture = chart::Picture::create(width, height, 0);
    const PlotScale scale = plotScale(width, height);
    // One closed figure is filled and outlined in the pen colour.
    chart::Shape area = chart::Shape::figure();
    area.borderColor = myPenColor;
    area.borderWidth = myPenSize;
    area.fillColor = myPenColor;
    float previousX = 0;
    float previousY = 0;
    bool first = true;
    for (const auto& point : myDataPoints) {
        const auto [px, py] = placeOf(*point, scale, height);
        if (!finite(px, py))
            continue;
        const float fx = float(px);
        const float fy = float(py);
        if (first) {
            // The area starts at the bottom-left corner and rises to the first finite point.
            area.addLine(0, float(height), fx, fy);
            previousX = fx;
            previousY = fy;
            first = false;
        }
        area.addLine(previousX, previousY, fx, fy);
        renderSymbol(*picture, toInteger(px), toInteger(py));
        // Each finite point also renders itself into the picture at its place.
        point->Render(*picture, toInteger(px), toInteger(py));
        previousX = fx;
        previousY = fy;
    }
    // A series without points has no area to outline.
    if (!first) {
        // The outline closes down to the bottom-right corner and back along the bottom edge.
        area.addLine(previousX, previousY, float(width), float(height));
        area.addLine(float(width), float(height), 0, float(height));
        picture->append(std::move(area));
    }
    g.drawPicture(*picture, left, top);
    if (dataLabelsVisible)
        renderDataLabels(g, left, top, width, height);
}

void GTSeries::renderScatter(chart::GraphicsContext& g, int left, int top, int width, int height)
{
    if (width == 0 || height == 0)
        return;
    const auto picture = chart::Picture::create(width, height, 0);
    const PlotScale scale = plotScale(width, height);
    for (const auto& point : myDataPoints) {
        const auto [px, py] = placeOf(*point, scale, height);
        if (finite(px, py))
            renderSymbol(*picture, toInteger(px), toInteger(py));
    }
    g.drawPicture(*picture, left, top);
    if (dataLabelsVisible)
        renderDataLabels(g, left, top, width, height);
}

void GTSeries::renderDataLabels(chart::GraphicsContext& g, int left, int top, int width, int height)
{
    // Labels go into a picture of their own, drawn after the series, so they lie on top of it.
    const auto labels = chart::Picture::create(width, height, 0);
    const PlotScale scale = plotScale(width, height);
    for (const auto& point : myDataPoints) {
        const auto [px, py] = placeOf(*point, scale, height);
        if (finite(px, py))
            point->Render(*labels, toInteger(px), toInteger(py));
    }
    g.drawPicture(*labels, left, top);
}

void GTSeries::renderSymbol(chart::Picture& picture, int x, int y)
{
    // Only symbol kinds 1 to 4 draw; any other value draws nothing.
    if (myPlotSymbol < 1 || myPlotSymbol > 4)
        return;
    const double s = GTGeneralPurpose::GTResolutionScaleFactor(myResolution);
    const double size = myPlotSymbolSize * s;
    // Kinds 1 and 2 are ovals and kinds 3 and 4 are squares, sized by the symbol size times the
    // resolution factor.
    chart::Shape symbol = myPlotSymbol <= 2 ? chart::Shape::oval(size, size) : chart::Shape::rectangle(size, size);
    symbol.x = x;
    symbol.y = y;
    symbol.borderColor = myPenColor;
    // border is an opacity percent, so 100 draws the outline fully opaque, one resolution unit
    // wide.
    symbol.border = 100;
    symbol.borderWidth = s;
    switch (myPlotSymbol) {
    // fill is the fill's opacity percent; 0 leaves only the outline.
    case 1: symbol.fill = 0; break;
    case 2: symbol.fillColor = myPenColor; break;
    case 3: symbol.fill = 0; symbol.fillColor = myPenColor; break;
    case 4: symbol.fill = 100; symbol.fillColor = myPenColor; break;
    }
    picture.append(std::move(symbol));
}
