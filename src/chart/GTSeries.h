#pragma once

#include <QColor>
#include <QString>

#include <memory>
#include <vector>

class GTAxis;
class GTColorTableProvider;
class GTDataPoint;
namespace chart { class GraphicsContext; class Picture; }

// One data series of a chart: its points, its range, its own horizontal and
// vertical axis, its chart type and the settings its renderers read.
// Chart types (GTSeriesType): 0 line, 1 area, 2 scatter, 3 total column,
// 4 percent column, 5 clustered column, 6 total bar, 7 percent bar,
// 8 clustered bar, 9 pie; any other value draws no data.
// Plot symbols (GTPlotSymbol): 0 none, 1 open circle, 2 filled circle,
// 3 open square, 4 filled square; any other value draws none.
class GTSeries {
public:
    explicit GTSeries(int type);
    ~GTSeries();

    void AddDataValue(double x, double y);
    // Keeps the point itself; refuses an absent one (MissingObjectError).
    void AddDataPoint(std::shared_ptr<GTDataPoint> point);
    // Does nothing for a position outside the list.
    void RemoveDataValue(int index);
    int Count() const { return int(myDataPoints.size()); }
    void SwapXY();

    void SetXRange(double minimum, double maximum);
    void SetYRange(double minimum, double maximum);
    double XMax() const { return myXMax; }
    double XMin() const { return myXMin; }
    double YMax() const { return myYmax; }
    double YMin() const { return myYmin; }

    std::shared_ptr<GTAxis> XAxis() const { return myXAxis; }
    std::shared_ptr<GTAxis> YAxis() const { return myYAxis; }

    QColor PenColor() const { return myPenColor; }
    void PenColor(const QColor& color) { myPenColor = color; }
    int PenSize() const { return myPenSize; }
    void PenSize(int size) { myPenSize = size; }
    int Type() const { return myType; }
    void Type(int type) { myType = type; }
    bool XGridVisible() const { return myXGridVisible; }
    void XGridVisible(bool visible) { myXGridVisible = visible; }
    bool YGridVisible() const { return myYGridVisible; }
    void YGridVisible(bool visible) { myYGridVisible = visible; }
    // Go straight to both axes; the series keeps no copy.
    void GridPenColor(const QColor& color);
    void GridPenSize(int size);
    int Resolution() const { return myResolution; }
    // Passes the resolution on to the points and both axes.
    void Resolution(int dotsPerInch);
    QString Name() const { return myName; }
    void Name(const QString& name) { myName = name; }
    void PlotSymbol(int symbol) { myPlotSymbol = symbol; }
    // Stored only: no plot symbol value draws the picture.
    void PlotSymbol(std::shared_ptr<chart::Picture> picture) { myCustomPlotPict = std::move(picture); }
    int PlotSymbolSize() const { return myPlotSymbolSize; }
    void PlotSymbolSize(int size) { myPlotSymbolSize = size; }
    void colorTable(std::shared_ptr<GTColorTableProvider> provider) { myColorTableProvider = std::move(provider); }

    // Draws grids, baselines, data and axes beside the plot box (x, y, width,
    // height) and adds the depth of its axes to the four running offsets.
    void Render(chart::GraphicsContext& g, int x, int y, int& leftOffset, int& topOffset,
                int& rightOffset, int& bottomOffset, int width, int height);
    // Depth of the strips of the two axes; both fit the Y range first for
    // the total and clustered column types.
    int XAxisHeight(int length);
    int YAxisWidth(int length);

    QColor myPenColor = QColor(0, 0, 0);
    bool dataLabelsVisible = false;
    QString textFont;
    int textSize = 9;

protected:
    void fixRanges();

    void renderLine(chart::GraphicsContext& g, int left, int top, int width, int height);
    void renderArea(chart::GraphicsContext& g, int left, int top, int width, int height);
    void renderScatter(chart::GraphicsContext& g, int left, int top, int width, int height);
    void renderSymbol(chart::Picture& picture, int x, int y);
    void renderTotalColumn(chart::GraphicsContext& g, int left, int top, int width, int height);
    void renderPercentColumn(chart::GraphicsContext& g, int left, int top, int width, int height);
    void renderClusteredColumn(chart::GraphicsContext& g, int left, int top, int width, int height);
    void renderTotalBar(chart::GraphicsContext& g, int left, int top, int width, int height);
    void renderPercentBar(chart::GraphicsContext& g, int left, int top, int width, int height);
    void renderClusteredBar(chart::GraphicsContext& g, int left, int top, int width, int height);
    void renderPie(chart::GraphicsContext& g, int left, int top, int width, int height);

    // Where point values land in a picture of the plot box: the series'
    // range over width x height, y from the bottom edge.
    struct PlotScale {
        double sx = 1;
        double sy = 1;
    };
    PlotScale plotScale(int width, int height) const;
    // Where the line, area and scatter renderers put a point in a picture of
    // the plot box: x from its left edge, y from its top, the series' minimum
    // on its bottom edge.
    struct Place {
        double x = 0;
        double y = 0;
    };
    Place placeOf(const GTDataPoint& point, const PlotScale& scale, int height) const;
    // The labels pass of the line, area and scatter renderers.
    void renderDataLabels(chart::GraphicsContext& g, int left, int top, int width, int height);
    // The colour of the member or slice at this index: the colour table's,
    // or a random one.
    QColor segmentColor(int index) const;
    // What the members of a total or percent column or bar stand for: the
    // point's values, measured from the series' minimum, or their shares of
    // the point's total out of 100, measured from 0.
    enum class Stacking { Values, Shares };
    // The members of every column stacked upward from the bottom edge, each
    // with its value label when those are shown.
    void stackColumns(chart::GraphicsContext& g, int left, int bottom, const PlotScale& scale, Stacking stacking);
    // The members of every bar laid end to end rightward from the left edge.
    void layBarsEndToEnd(chart::GraphicsContext& g, int left, int bottom, const PlotScale& scale, Stacking stacking);
    // One column or bar member: filled in its segment colour, framed in the pen colour.
    void drawMember(chart::GraphicsContext& g, int index, int x, int y, int width, int height);
    // The value label of a column member whose band ends at px.
    void drawValueLabel(chart::GraphicsContext& g, double value, double px, double sx, int top, int height);
    // The Y range set before the axes of a total or clustered column series
    // are measured: over point totals (from 0 or from the first total), or
    // over single values.
    void setYRangeToTotals(bool includingZero);
    void setYRangeToValues();
    // The fits of the column and bar renderers: over point totals or single
    // values, widened by the current range, never narrowing it.
    void widenXToTotals();
    void widenYToTotals();
    void widenXToValues();
    void widenYToValues();

    std::shared_ptr<GTAxis> myXAxis;
    std::shared_ptr<GTAxis> myYAxis;
    std::vector<std::shared_ptr<GTDataPoint>> myDataPoints;
    int myPenSize = 1;
    int myType = 0;
    double myXMax = 0;
    double myXMin = 0;
    double myYmax = 0;
    double myYmin = 0;
    int myPlotSymbol = 0;
    std::shared_ptr<chart::Picture> myCustomPlotPict;
    int myPlotSymbolSize = 2;
    bool myXGridVisible = false;
    bool myYGridVisible = false;
    int myResolution = 72;
    QString myName;
    std::shared_ptr<GTColorTableProvider> myColorTableProvider;

private:
    // The range of the points as last computed from them, kept apart from
    // the range fields, which the range setters may have changed since.
    struct DataRange {
        double xMin = 0;
        double xMax = 0;
        double yMin = 0;
        double yMax = 0;
    };
    void extendRange(DataRange& range, const GTDataPoint& point) const;
    void recomputeRange();
    void applyRange();

    DataRange myDataRange;
    bool myDataRangeValid = false;
    // Set by any point of the list when its values change.
    std::shared_ptr<bool> myPointChanged = std::make_shared<bool>(false);
};
