// Measuring and drawing axes, through the recording context: 12-point text
// has ascent 9, height 12 and 6 pixels per character.
#include "ChartTesting.h"

#include "chart/GTDataPoint.h"

#include <QLocale>

#include <cmath>
#include <numbers>

using namespace charttest;

namespace {

class AxisDrawing : public RecordingTest {
protected:
    // A bottom axis from x 50 at row 300, as the layout pass draws it.
    std::vector<int> bottomTickColumns(OpenAxis& axis, int length, chart::RecordingContext& g)
    {
        axis.renderXAxis(g, 50, 300, length);
        std::vector<int> columns;
        for (const Line& line : lines(g))
            if (line.x1 == line.x2)
                columns.push_back(line.x1);
        return columns;
    }
    std::vector<QString> labelTexts(const chart::RecordingContext& g)
    {
        std::vector<QString> found;
        for (const Text& text : texts(g))
            found.push_back(text.text);
        return found;
    }
};

std::vector<int> evenlyFrom(int first, int step, int count)
{
    std::vector<int> values;
    for (int k = 0; k < count; ++k)
        values.push_back(first + k * step);
    return values;
}

} // namespace

TEST_F(AxisDrawing, BottomAxisGeometry)
{
    OpenAxis axis(2);
    axis.SetRange(0, 100);
    chart::RecordingContext g(800, 600);
    axis.renderXAxis(g, 50, 300, 100);
    const auto drawn = lines(g);
    ASSERT_EQ(drawn.size(), 7u);
    EXPECT_EQ(drawn[0], (Line{50, 300, 150, 300}));
    EXPECT_EQ(drawn[1], (Line{50, 300, 50, 304}));
    EXPECT_EQ(drawn[2], (Line{70, 300, 70, 304}));
    EXPECT_EQ(drawn[6], (Line{149, 300, 149, 304}));
    // Labels hang from the tick end plus the gap, centred, cut at the first ".";
    // zero reads "0".
    const auto labels = texts(g);
    ASSERT_EQ(labels.size(), 6u);
    EXPECT_EQ(labels[0], (Text{"0", 47, 316}));
    EXPECT_EQ(labels[1], (Text{"20", 64, 316}));
    EXPECT_EQ(labels[4], (Text{"80", 124, 316}));
    EXPECT_EQ(labels[5], (Text{"100", 140, 316}));
}

TEST_F(AxisDrawing, HorizontalTickPositionsAndLabels)
{
    struct Case {
        const char* name;
        double minimum, maximum;
        int length;
        int manualCount;        // -1: none
        double manualStep;      // 0: none
        std::vector<int> stepped;
        std::vector<QString> labels;
    };
    const Case cases[] = {
        {"auto 100 over 100", 0, 100, 100, -1, 0, {50, 70, 90, 110, 130},
         {"0", "20", "40", "60", "80", "100"}},
        {"auto 100 over 400", 0, 100, 400, -1, 0, evenlyFrom(50, 20, 20), {}},
        {"auto 100 over 390", 0, 100, 390, -1, 0, evenlyFrom(50, 20, 20), {}},
        // The last stepped tick, for about 99.01, shares the closing tick's
        // column; only the closing tick is labelled there, with the maximum.
        {"auto 100 over 101", 0, 100, 101, -1, 0, {50, 70, 90, 110, 130, 150},
         {"0", "19", "39", "59", "79", "100"}},
        {"tick count 5", 0, 100, 100, 5, 0, {50, 75, 100, 125}, {"0", "25", "50", "75", "100"}},
        // Labels 12 wide and a gap of 4 on ticks 10 apart: every second tick is labelled.
        {"tick step 10", 0, 100, 100, -1, 10, evenlyFrom(50, 10, 10), {"0", "20", "40", "60", "80", "100"}},
        // A manual step that does not divide the range: ticks stand at their values.
        {"tick step 30 over 0 to 100", 0, 100, 400, -1, 30, {50, 170, 290, 410}, {"0", "30", "60", "90", "100"}},
        {"tick step 2 over 1 to 30", 1, 30, 290, -1, 2, {50, 70, 90, 110, 130, 150, 170, 190, 210, 230, 250, 270, 290, 310, 330}, {}},
        // A step within half a pixel of the end would round onto x + length:
        // no tick stands there, only the closing one at x + length - 1.
        {"tick step 99.6 over 0 to 100", 0, 100, 100, -1, 99.6, {50}, {}},
        {"empty range", 5, 5, 100, -1, 0, {}, {"5"}},
        {"reversed range", 10, 0, 100, -1, 0, {}, {"0"}},
    };
    for (const Case& c : cases) {
        OpenAxis axis(2);
        axis.SetRange(c.minimum, c.maximum);
        if (c.manualCount >= 0)
            axis.tickCount(c.manualCount);
        if (c.manualStep != 0)
            axis.tickIncrement(c.manualStep);
        chart::RecordingContext g(800, 600);
        auto columns = bottomTickColumns(axis, c.length, g);
        ASSERT_FALSE(columns.empty()) << c.name;
        EXPECT_EQ(columns.back(), 50 + c.length - 1) << c.name << ": the closing tick";
        columns.pop_back();
        EXPECT_EQ(columns, c.stepped) << c.name;
        if (!c.labels.empty()) {
            EXPECT_EQ(labelTexts(g), c.labels) << c.name;
        }
    }
}

TEST_F(AxisDrawing, ClosingLabelNamesTheMaximum)
{
    // Twenty steps of about 5.13 would reach about 102.56; the end is 100.
    OpenAxis axis(2);
    axis.SetRange(0, 100);
    chart::RecordingContext g(800, 600);
    axis.renderXAxis(g, 50, 300, 390);
    EXPECT_EQ(labelTexts(g).back(), QStringLiteral("100"));
    OpenAxis skipped(2);
    skipped.SetRange(0, 100);
    skipped.skipLastTickLabel = true;
    chart::RecordingContext h(800, 600);
    skipped.renderXAxis(h, 50, 300, 100);
    EXPECT_EQ(labelTexts(h).back(), QStringLiteral("80"));
    EXPECT_EQ(lines(h).back(), (Line{149, 300, 149, 304}));
}

TEST_F(AxisDrawing, TopAxisStandsBelowItsTitleAndLabels)
{
    OpenAxis axis(2);
    axis.top(true);
    axis.text(QStringLiteral("Days"));
    axis.SetRange(0, 100);
    EXPECT_EQ(axis.height(100), 31);
    chart::RecordingContext g(800, 600);
    axis.renderXAxis(g, 50, 100, 100);
    const auto drawn = lines(g);
    EXPECT_EQ(drawn[0], (Line{50, 131, 150, 131}));
    EXPECT_EQ(drawn[2], (Line{70, 127, 70, 131}));
    const auto written = texts(g);
    EXPECT_EQ(written[0], (Text{"Days", 88, 109}));
    EXPECT_EQ(written[2], (Text{"20", 64, 121}));
}

TEST_F(AxisDrawing, BottomTitleStandsBeyondTicksAndLabels)
{
    OpenAxis axis(2);
    axis.text(QStringLiteral("Days"));
    axis.SetRange(0, 100);
    axis.height(100);
    chart::RecordingContext g(800, 600);
    axis.renderXAxis(g, 50, 300, 100);
    EXPECT_EQ(texts(g)[0], (Text{"Days", 88, 328}));

    // Hidden labels take their room away from the title.
    axis.tickLabelsVisible(false);
    chart::RecordingContext h(800, 600);
    axis.renderXAxis(h, 50, 300, 100);
    ASSERT_EQ(texts(h).size(), 1u);
    EXPECT_EQ(texts(h)[0], (Text{"Days", 88, 316}));
}

TEST_F(AxisDrawing, VerticalTitleOnAHorizontalAxisIsTurnedText)
{
    OpenAxis axis(2);
    axis.top(true);
    axis.verticalTitle(true);
    axis.text(QStringLiteral("Days"));
    axis.SetRange(0, 100);
    chart::RecordingContext g(800, 600);
    axis.renderXAxis(g, 50, 100, 100);
    // Drawn as text, so a printed page keeps it as text: over the box
    // (94, 100, 12 x 24), its baseline 9 in from the box's left edge.
    EXPECT_TRUE(g.operations(Kind::Picture).empty());
    const auto shapes = g.operations(Kind::Shape);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].shape.text, QStringLiteral("Days"));
    EXPECT_DOUBLE_EQ(shapes[0].shape.rotation, -std::numbers::pi / 2);
    EXPECT_EQ(QPoint(shapes[0].x, shapes[0].y), QPoint(94 + 9, 100 + 12));
}

TEST_F(AxisDrawing, HorizontalLabelsAreHeldInsideTheContext)
{
    OpenAxis axis(2);
    axis.SetRange(0, 100);
    chart::RecordingContext g(150, 600);
    axis.renderXAxis(g, 50, 300, 100);
    EXPECT_EQ(texts(g).back(), (Text{"100", 132, 316}));

    OpenAxis vertical(2);
    vertical.SetRange(0, 100);
    vertical.tickLabelsVertical(true);
    chart::RecordingContext h(800, 600);
    vertical.renderXAxis(h, 50, 300, 100);
    // Turned labels: "20" over the box (64, 307, 12 x 12), its baseline 9 in.
    const auto turned = h.operations(Kind::Shape);
    ASSERT_EQ(turned.size(), 6u);
    EXPECT_EQ(turned[1].shape.text, QStringLiteral("20"));
    EXPECT_EQ(QPoint(turned[1].x, turned[1].y), QPoint(64 + 9, 307 + 6));
}

TEST_F(AxisDrawing, OnlyNumberLabelsAreCutAtTheirPoint)
{
    OpenAxis axis(2);
    axis.SetRange(0, 100);
    axis.tickIncrement(50);
    axis.tickType(1);
    chart::RecordingContext g(800, 600);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    axis.renderXAxis(g, 50, 300, 400);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_FALSE(labelTexts(g).empty());
    EXPECT_EQ(labelTexts(g).front(), QStringLiteral("01.01.04"));
}

TEST_F(AxisDrawing, ValueTicksStandAtThePointsInsideTheRange)
{
    OpenAxis axis(2);
    axis.SetRange(0, 10);
    axis.tickIncrement(3);
    axis.ticksAreValues(true);
    std::vector<std::shared_ptr<GTDataPoint>> points{
        std::make_shared<GTDataPoint>(2.5, 0), std::make_shared<GTDataPoint>(11, 0),
        std::make_shared<GTDataPoint>(10, 0), std::make_shared<GTDataPoint>(-1, 0)};
    axis.TickValues(points);
    points.pop_back();
    chart::RecordingContext g(800, 600);
    const auto columns = bottomTickColumns(axis, 200, g);
    EXPECT_EQ(columns, (std::vector<int>{100, 250}));
    EXPECT_EQ(labelTexts(g), (std::vector<QString>{"2", "10"}));
}

TEST_F(AxisDrawing, LeftAxisGeometry)
{
    OpenAxis axis(1);
    axis.SetRange(0, 100);
    // Title 12, tick and gap 7, and the widest label, the top's "100.0".
    EXPECT_EQ(axis.width(100), 49);
    chart::RecordingContext g(800, 600);
    axis.renderYAxis(g, 0, 100, 100);
    const auto drawn = lines(g);
    ASSERT_EQ(drawn.size(), 7u);
    EXPECT_EQ(drawn[0], (Line{49, 100, 49, 200}));
    EXPECT_EQ(drawn[1], (Line{45, 200, 49, 200}));
    EXPECT_EQ(drawn[5], (Line{45, 120, 49, 120}));
    EXPECT_EQ(drawn[6], (Line{45, 100, 49, 100}));
    const auto labels = texts(g);
    ASSERT_EQ(labels.size(), 6u);
    EXPECT_EQ(labels[0], (Text{"0", 36, 200}));
    EXPECT_EQ(labels[1], (Text{"20.0", 18, 180}));
    EXPECT_EQ(labels[5], (Text{"100.0", 12, 100}));
}

TEST_F(AxisDrawing, RightAxisLabelsItsClosingTickWithTheMask)
{
    OpenAxis axis(1);
    axis.right(true);
    axis.SetRange(0, 1);
    axis.tickType(5);
    chart::RecordingContext g(800, 600);
    axis.renderYAxis(g, 300, 100, 100);
    EXPECT_EQ(lines(g)[0], (Line{300, 100, 300, 200}));
    EXPECT_EQ(lines(g)[1], (Line{300, 200, 304, 200}));
    const auto labels = texts(g);
    EXPECT_EQ(labels[1], (Text{"20.00%", 307, 180}));
    EXPECT_EQ(labels.back(), (Text{"1.0", 307, 100}));

    OpenAxis left(1);
    left.SetRange(0, 1);
    left.tickType(5);
    chart::RecordingContext h(800, 600);
    left.renderYAxis(h, 0, 100, 100);
    EXPECT_EQ(texts(h).back().text, QStringLiteral("100.00%"));
}

TEST_F(AxisDrawing, VerticalTickPositions)
{
    struct Case {
        const char* name;
        int length;
        int manualCount;
        double manualStep;
        std::vector<int> rows;
        QString closingLabel;
    };
    // Every tick stands at its own value, so its label names the value there.
    const Case cases[] = {
        {"auto over 100", 100, -1, 0, {200, 180, 160, 140, 120}, "100.0"},
        // Steps of 100 / 390 x 20, 20 pixels apart; the top is 100.
        {"auto over 390", 390, -1, 0, {490, 470, 450, 430, 410, 390, 370, 350, 330, 310,
                                       290, 270, 250, 230, 210, 190, 170, 150, 130, 110}, "100.0"},
        // Steps of 25 over a range of 100 and 100 pixels.
        {"tick count 5", 100, 5, 0, {200, 175, 150, 125}, "100.0"},
        // Steps of 30 at 1.01 pixels a unit: 30.3 pixels apart, each row to
        // the nearest pixel (170.7, 140.4 and 110.1).
        {"tick step 30 over 101", 101, -1, 30, {201, 171, 140, 110}, "100.0"},
    };
    for (const Case& c : cases) {
        OpenAxis axis(1);
        axis.SetRange(0, 100);
        if (c.manualCount >= 0)
            axis.tickCount(c.manualCount);
        if (c.manualStep != 0)
            axis.tickIncrement(c.manualStep);
        chart::RecordingContext g(800, 900);
        axis.renderYAxis(g, 0, 100, c.length);
        std::vector<int> rows;
        for (const Line& line : lines(g))
            if (line.y1 == line.y2)
                rows.push_back(line.y1);
        ASSERT_FALSE(rows.empty()) << c.name;
        EXPECT_EQ(rows.back(), 100) << c.name;
        rows.pop_back();
        EXPECT_EQ(rows, c.rows) << c.name;
        EXPECT_EQ(texts(g).back().text, c.closingLabel) << c.name;
    }
}

TEST_F(AxisDrawing, EveryVerticalLabelNamesTheValueAtItsRow)
{
    // Each label's baseline stands on the row where a series draws its value:
    // y + length - value x length / range, to the nearest pixel.
    struct Case {
        const char* name;
        double maximum;
        int length;
        double step;  // 0: automatic
        int count;    // -1: none
    };
    const Case cases[] = {
        {"a month of readings, steps of 2", 17.25, 539, 2, -1},
        {"a month of readings, automatic", 17.25, 539, 0, -1},
        {"tick count 6", 17.25, 300, 0, 6},
        {"steps of 50 over 287.5", 287.5, 297, 50, -1},
    };
    for (const Case& c : cases) {
        OpenAxis axis(1);
        axis.SetRange(0, c.maximum);
        if (c.step > 0)
            axis.tickIncrement(c.step);
        if (c.count >= 0)
            axis.tickCount(c.count);
        axis.width(c.length);
        chart::RecordingContext g(800, 900);
        axis.renderYAxis(g, 0, 100, c.length);
        const auto labels = texts(g);
        ASSERT_GE(labels.size(), 3u) << c.name;
        for (const Text& label : labels) {
            const double value = label.text.toDouble();
            const double row = 100 + c.length - value * c.length / c.maximum;
            EXPECT_NEAR(label.y, row, 0.5) << c.name << ": " << label.text.toStdString();
        }
        EXPECT_EQ(labels.front().text, QStringLiteral("0")) << c.name;
    }
}

TEST_F(AxisDrawing, VerticalLabelsThatWouldOverlapAreLeftOut)
{
    // Steps of 2 up to 16.1: the tick of 16 stands 2 pixels below the top,
    // whose "16.1" keeps its place; the label of 16 is left out, its tick drawn.
    OpenAxis axis(1);
    axis.SetRange(0, 16.1);
    axis.tickIncrement(2);
    chart::RecordingContext g(800, 600);
    axis.renderYAxis(g, 0, 100, 161);
    std::vector<QString> written;
    for (const Text& text : texts(g))
        written.push_back(text.text);
    EXPECT_EQ(written, (std::vector<QString>{"0", "2.0", "4.0", "6.0", "8.0", "10.0", "12.0", "14.0", "16.1"}));
    int ticks = 0;
    for (const Line& line : lines(g))
        ticks += line.y1 == line.y2;
    EXPECT_EQ(ticks, 10);

    // Ticks 5 pixels apart carry a label only where it stands clear of the one below.
    OpenAxis dense(1);
    dense.SetRange(0, 100);
    dense.tickIncrement(5);
    chart::RecordingContext h(800, 600);
    dense.renderYAxis(h, 0, 100, 100);
    const auto labels = texts(h);
    for (std::size_t i = 1; i < labels.size(); ++i)
        EXPECT_GE(labels[i - 1].y - labels[i].y, 12) << labels[i].text.toStdString();
    EXPECT_EQ(labels.front().text, QStringLiteral("0"));
    EXPECT_EQ(labels.back().text, QStringLiteral("100.0"));
}

TEST_F(AxisDrawing, VerticalLabelsNearTheTopAreLeftOutOrHeldIn)
{
    OpenAxis axis(1);
    axis.SetRange(0, 100);
    chart::RecordingContext g(800, 600);
    axis.renderYAxis(g, 0, 0, 100);
    const auto labels = texts(g);
    // The label at row 20 lies within twice the text height of the top.
    ASSERT_EQ(labels.size(), 5u);
    EXPECT_EQ(labels[3].text, QStringLiteral("60.0"));
    EXPECT_EQ(labels[4], (Text{"100.0", -18, 9}));
}

TEST_F(AxisDrawing, MeasurementAddsTitleTicksLabelsAndMargin)
{
    GTAxis horizontal(2);
    horizontal.SetRange(0, 100);
    EXPECT_EQ(horizontal.height(100), 12 + 7 + 12);
    EXPECT_EQ(horizontal.width(100), 0);
    horizontal.innerMargin(5);
    horizontal.ticksVisible = false;
    EXPECT_EQ(horizontal.height(100), 12 + 12 + 5);
    horizontal.Resolution(300);
    horizontal.ticksVisible = true;
    horizontal.innerMargin(0);
    EXPECT_EQ(horizontal.height(100), 79 + 50);  // 50 + 7 x 300 / 72 converted once, then the labels

    GTAxis hidden(2);
    hidden.height(100);
    hidden.visible(false);
    hidden.tickLabelsVertical(true);
    EXPECT_EQ(hidden.height(100), 0);
    EXPECT_EQ(hidden.tickLabelSize(), 12);

    GTAxis vertical(1);
    vertical.SetRange(0, 15);
    EXPECT_EQ(vertical.width(400), 12 + 7 + 30);  // widest of 0, .75, ... 14.25 and the top's 15.0: "14.25"
    EXPECT_EQ(vertical.width(40), 12 + 7 + 24);   // 0, 7.5 and the top's "15.0"
    vertical.skipLastTickLabel = true;
    EXPECT_EQ(vertical.width(40), 12 + 7 + 18);   // "7.5"
    vertical.skipLastTickLabel = false;
    vertical.SetRange(3, 3);
    EXPECT_EQ(vertical.width(40), 12 + 7 + 18);   // the top's "3.0" alone
    vertical.text(QStringLiteral("mmol"));
    vertical.horizontalTitle(true);
    EXPECT_EQ(vertical.width(40), 24 + 7 + 18);
    vertical.text(QString());
    EXPECT_EQ(vertical.width(40), 7 + 18);
}

TEST_F(AxisDrawing, RenderPutsTheContextsPenBack)
{
    GTAxis axis(1);
    axis.SetRange(0, 10);
    axis.textColor = Qt::red;
    chart::RecordingContext g(800, 600);
    g.setForeColor(Qt::blue);
    g.setPenWidth(3);
    g.setPenHeight(2);
    axis.render(g, 0, 0, 100);
    EXPECT_EQ(g.foreColor(), QColor(Qt::blue));
    EXPECT_EQ(g.penWidth(), 3);
    EXPECT_EQ(g.penHeight(), 2);
    EXPECT_EQ(g.operations(Kind::Line).front().color, QColor(Qt::red));
    axis.visible(false);
    g.clear();
    axis.render(g, 0, 0, 100);
    EXPECT_TRUE(g.operations().empty());
}
