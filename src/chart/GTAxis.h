#pragma once

#include <QColor>
#include <QString>

#include <memory>
#include <vector>

class GTCustomTickFormatter;
class GTDataPoint;
namespace chart { class GraphicsContext; }

// One axis of one series: its range, its place beside the plot box, its
// title, its ticks and tick labels, and the pens of its grid and baseline.
// Sizes are kept in 72-dpi units and scaled by resolution / 72 when measured
// or drawn. Axis types (GTAxisType): 1 vertical, 2 horizontal. Tick types
// (GTTickType): 0 number, 1 short date, 2 short time, 3 long date, 4 long
// time, 5 percent, 99 custom formatter; any other gives empty labels.
class GTAxis {
public:
    explicit GTAxis(int type);

    // Placement: two views of one flag each.
    bool top() const { return onTop; }
    void top(bool value) { onTop = value; }
    bool bottom() const { return !onTop; }
    void bottom(bool value) { onTop = !value; }
    bool left() const { return !onRight; }
    void left(bool value) { onRight = !value; }
    bool right() const { return onRight; }
    void right(bool value) { onRight = value; }

    bool visible() const { return isVisible; }
    void visible(bool value) { isVisible = value; }
    QString text() const { return myText; }
    void text(const QString& value) { myText = value; }
    int majorTickSize() const { return myMajorTickSize; }
    void majorTickSize(int value) { myMajorTickSize = value; }
    int tickSpacing() const { return myTickSpacing; }
    void tickSpacing(int value) { myTickSpacing = value; }
    int Resolution() const { return myResolution; }
    void Resolution(int value) { myResolution = value; }
    int textSize() const { return myTextSize; }
    void textSize(int value) { myTextSize = value; }

    // The manual tick step; setting it puts it in force.
    double tickIncrement() const { return myTickIncrement; }
    void tickIncrement(double value);
    void clearTickIncrement() { myTickIncrementIsSet = false; }
    bool hasCustomTickIncrement() const { return myTickIncrementIsSet; }

    QString tickLabelFormat() const { return myTickLabelFormat; }
    void tickLabelFormat(const QString& value) { myTickLabelFormat = value; }
    bool tickLabelsVisible() const { return myTickLabelsVisible; }
    void tickLabelsVisible(bool value) { myTickLabelsVisible = value; }

    void SetRange(double minimum, double maximum);
    double maximum() const { return myMax; }
    double minimum() const { return myMin; }

    QColor GridPenColor() const { return myGridPenColor; }
    void GridPenColor(const QColor& value) { myGridPenColor = value; }
    int GridPenSize() const { return myGridPenSize; }
    void GridPenSize(int value) { myGridPenSize = value; }
    int innerMargin() const { return myInnerMargin; }
    void innerMargin(int value) { myInnerMargin = value; }

    bool horizontalTitle() const { return myTitleIsHorizontal; }
    void horizontalTitle(bool value) { myTitleIsHorizontal = value; }
    bool verticalTitle() const { return !myTitleIsHorizontal; }
    void verticalTitle(bool value) { myTitleIsHorizontal = !value; }

    double baseLine() const { return myBaseLine; }
    void baseLine(double value) { myBaseLine = value; }
    bool baseLineVisible() const { return myBaselineVisible; }
    void baseLineVisible(bool value) { myBaselineVisible = value; }
    QColor baseLineColor() const { return myBaseLineColor; }
    void baseLineColor(const QColor& value) { myBaseLineColor = value; }
    int baselinePenSize() const { return myBaseLinePenSize; }
    void baseLinePenSize(int value) { myBaseLinePenSize = value; }

    int tickType() const { return myTickType; }
    void tickType(int value) { myTickType = value; }
    bool tickLabelsVertical() const { return myTickLabelsAreVertical; }
    void tickLabelsVertical(bool value) { myTickLabelsAreVertical = value; }

    // Also switches the tick type to 99.
    void CustomFormatter(std::shared_ptr<GTCustomTickFormatter> formatter);

    bool ticksAreValues() const { return myTicksAreValues; }
    void ticksAreValues(bool value) { myTicksAreValues = value; }
    // Keeps its own list of the same points; refuses a list with an absent
    // point (MissingObjectError).
    void TickValues(const std::vector<std::shared_ptr<GTDataPoint>>& points);
    void ClearTickValues() { myTickValues.clear(); }

    // The manual tick count; setting it puts it in force.
    void tickCount(int value);
    void clearTickCount() { myManualTickCount = false; }

    // Depth of the strip the axis takes beside a plot box of this length.
    int height(int length);
    int width(int length);

    // The tick label size the latest measurement left (device pixels).
    int tickLabelSize() const { return myTickLabelSize; }

    void render(chart::GraphicsContext& g, int x, int y, int length);
    void renderGrid(chart::GraphicsContext& g, int x, int y, int w, int h);
    void renderBaseline(chart::GraphicsContext& g, int x, int y, int w, int h);

    // A manual tick step that makes more ticks than this over the range is
    // not used: the automatic ticks stand in for it.
    static constexpr double kMostManualTicks = 5000;
    // No tick loop makes more passes than this.
    static constexpr int kMostTickPasses = 100000;

    QString textFont;
    QColor textColor;
    bool ticksVisible = true;
    bool skipLastTickLabel = false;

protected:
    // The drawing state the public entry points put back on the context
    // after drawing: fore colour, pen height and pen width.
    struct KeptPen {
        QColor foreColor;
        int penHeight = 0;
        int penWidth = 0;
    };
    static KeptPen keepPen(const chart::GraphicsContext& g);
    static void restorePen(chart::GraphicsContext& g, const KeptPen& kept);

    void renderXAxis(chart::GraphicsContext& g, int x, int y, int length);
    void renderYAxis(chart::GraphicsContext& g, int x, int y, int length);
    void renderXGrid(chart::GraphicsContext& g, int x, int y, int w, int h);
    void renderYGrid(chart::GraphicsContext& g, int x, int y, int w, int h);
    // The grid lines of either orientation: at the value ticks, or at the
    // stepped ticks and then the far end of the axis.
    void renderGridLines(chart::GraphicsContext& g, int x, int y, int w, int h, bool horizontalAxis);
    void figureIncrement(double first, double second, int pixels,
                         double& tickStep, int& tickCount, double& valueScale) const;
    void renderXbaseLine(chart::GraphicsContext& g, int x, int y, int w, int h);
    void renderYBaseline(chart::GraphicsContext& g, int x, int y, int w, int h);
    void renderTickLabel(chart::GraphicsContext& g, const QString& text, int x, int y);
    void renderXTickLabel(chart::GraphicsContext& g, const QString& text, int x, int y);
    void renderYTickLabel(chart::GraphicsContext& g, const QString& text, int x, int y);
    QString formatTickLabel(double value) const;

    // A tick label where renderXTickLabel or renderYTickLabel puts it: its
    // text, the point renderTickLabel draws it at, and the stretch of the
    // axis it covers, from start up to end.
    struct PlacedLabel {
        QString text;
        int x = 0;
        int y = 0;
        double start = 0;
        double end = 0;
        bool overlaps(const PlacedLabel& other) const { return start < other.end && other.start < end; }
    };
    PlacedLabel placeXTickLabel(chart::GraphicsContext& g, const QString& text, int x, int y) const;
    PlacedLabel placeYTickLabel(chart::GraphicsContext& g, const QString& text, int x, int y) const;
    // The text a horizontal axis shows of a label: a number only up to its ".".
    QString shownXTickLabel(const QString& text) const;
    // Whether tick labels run along the axis rather than across it.
    bool labelsAlongAxis() const { return (myType == 2) != myTickLabelsAreVertical; }
    // The room kept between two labels that run along the axis.
    static double labelGap(chart::GraphicsContext& g);
    // Every how many stepped ticks one carries a label: the fewest that
    // leave room for the widest label, so labelled ticks stand evenly.
    int labelStride(chart::GraphicsContext& g, double tickStep, double valueScale) const;
    // A number under the tick label mask; a value that shows as zero is "0".
    QString numberLabel(double value) const;
    // The label of the closing tick at the far end of the axis: the maximum,
    // the value that stands there.
    QString closingTickLabel() const;

    // Whether the manual tick step is in force and can walk the range.
    bool manualStepInUse() const;
    // The tick step of the tick loops: the manual step when in use, else the
    // automatic or manual-count step for the length.
    double steppedTickStep(int length) const;
    // The tick step and the value scale (pixels per unit of value) over the
    // length. Every tick stands at its own value: (value - minimum) x value
    // scale from the minimum's end, so its label names the value there.
    void tickSteps(int length, double& tickStep, double& valueScale) const;
    // Depth of the strip: title, ticks with their label gap, tick labels and
    // inner margin. A title or tick labels along the axis count their text
    // height, across it their text width (for the labels, the widest scanned).
    int stripDepth(int length, bool titleAlongAxis, bool labelsAlongAxis);
    // The longest text width among the stepped tick labels.
    int scanTickLabels(chart::GraphicsContext& measure, int length) const;
    // The sizes both axis drawings place things by, in device pixels, in the
    // order the drawings name them: m, p, i, L, TA, TH, W.
    struct DrawingSizes {
        double tickLength = 0;
        double labelGap = 0;
        double innerMargin = 0;
        int tickLabelSize = 0;
        int textAscent = 0;
        int textHeight = 0;
        double titleWidth = 0;
    };
    // Sets the axis' text font, text size and colour on the context and
    // measures the text sizes with them.
    DrawingSizes startDrawing(chart::GraphicsContext& g);
    // Draws the text turned a quarter turn over the box of a picture of the
    // given size at (pictureX, pictureY), its baseline at baselineX within
    // it; nothing for a box without pixels.
    void drawTurnedText(chart::GraphicsContext& g, const QString& text, double rotation,
                        int pictureWidth, int pictureHeight, int baselineX, int pictureX, int pictureY);
    double scaleFactor() const;

    int myType;
    bool onRight = false;
    bool onTop = false;
    bool isVisible = true;
    QString myText;
    int myTextSize = 12;
    int myMajorTickSize = 4;
    int myTickSpacing = 3;
    double myMin = 0;
    double myMax = 0;
    int myResolution = 72;
    double myTickIncrement = 0;
    bool myTickIncrementIsSet = false;
    QString myTickLabelFormat;
    bool myTickLabelsVisible = true;
    int myTickLabelSize = 0;
    QColor myGridPenColor = QColor(0, 0, 0);
    int myGridPenSize = 0;
    int myInnerMargin = 0;
    bool myTitleIsHorizontal = false;
    double myBaseLine = 0;
    bool myBaselineVisible = false;
    QColor myBaseLineColor = QColor(0, 0, 0);
    int myBaseLinePenSize = 1;
    int myTickType = 0;
    bool myTickLabelsAreVertical = false;
    int myWidth = 0;
    int myHeight = 0;
    std::shared_ptr<GTCustomTickFormatter> myCustomFormatter;
    bool myTicksAreValues = false;
    std::vector<std::shared_ptr<GTDataPoint>> myTickValues;
    int myTickCount = 0;
    bool myManualTickCount = false;
};
