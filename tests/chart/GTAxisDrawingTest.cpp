// Measuring and drawing axes, through the recording context: 12-point text
// has ascent 9, height 12 and 6 pixels per character.
#include "ChartTesting.h"

#include "chart/GTDataPoint.h"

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
    // the label of 0 (".0") is cut to nothing.
    const auto labels = texts(g);
    ASSERT_EQ(labels.size(), 6u);
    EXPECT_EQ(labels[0], (Text{"", 50, 316}));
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
         {"", "20", "40", "60", "80", "100"}},
        {"auto 100 over 400", 0, 100, 400, -1, 0, evenlyFrom(50, 20, 20), {}},
        {"auto 100 over 390", 0, 100, 390, -1, 0, evenlyFrom(50, 20, 20), {}},
        {"auto 100 over 101", 0, 100, 101, -1, 0, {50, 70, 90, 110, 130, 150},
         {"", "19", "39", "59", "79", "99", "118"}},
        {"tick count 5", 0, 100, 100, 5, 0, {50, 75, 100, 125}, {"", "25", "50", "75", "100"}},
        {"tick step 10", 0, 100, 100, -1, 10, evenlyFrom(50, 10, 10),
         {"", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}},
        {"empty range", 5, 5, 100, -1, 0, {}, {"5"}},
        {"reversed range", 10, 0, 100, -1, 0, {}, {"10"}},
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

TEST_F(AxisDrawing, ClosingLabelCanExceedTheMaximum)
{
    OpenAxis axis(2);
    axis.SetRange(0, 100);
    chart::RecordingContext g(800, 600);
    axis.renderXAxis(g, 50, 300, 390);
    EXPECT_EQ(labelTexts(g).back(), QStringLiteral("102"));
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

TEST_F(AxisDrawing, VerticalTitleOnAHorizontalAxisIsATurnedPicture)
{
    OpenAxis axis(2);
    axis.top(true);
    axis.verticalTitle(true);
    axis.text(QStringLiteral("Days"));
    axis.SetRange(0, 100);
    chart::RecordingContext g(800, 600);
    axis.renderXAxis(g, 50, 100, 100);
    const auto pictures = g.operations(Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].rect(), QRect(94, 100, 12, 24));
    EXPECT_TRUE(pictures[0].pictureTransparent);
    ASSERT_EQ(pictures[0].contents.size(), 1u);
    const auto& turned = pictures[0].contents[0];
    EXPECT_EQ(turned.shape.text, QStringLiteral("Days"));
    EXPECT_DOUBLE_EQ(turned.shape.rotation, -std::numbers::pi / 2);
    EXPECT_EQ(QPoint(turned.x, turned.y), QPoint(9, 12));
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
    const auto pictures = h.operations(Kind::Picture);
    ASSERT_EQ(pictures.size(), 5u);  // the empty label of 0 has no picture
    EXPECT_EQ(pictures[0].rect(), QRect(64, 307, 12, 12));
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
    EXPECT_EQ(axis.width(100), 43);
    chart::RecordingContext g(800, 600);
    axis.renderYAxis(g, 0, 100, 100);
    const auto drawn = lines(g);
    ASSERT_EQ(drawn.size(), 7u);
    EXPECT_EQ(drawn[0], (Line{43, 100, 43, 200}));
    EXPECT_EQ(drawn[1], (Line{39, 200, 43, 200}));
    EXPECT_EQ(drawn[5], (Line{39, 120, 43, 120}));
    EXPECT_EQ(drawn[6], (Line{39, 100, 43, 100}));
    const auto labels = texts(g);
    ASSERT_EQ(labels.size(), 6u);
    EXPECT_EQ(labels[0], (Text{".0", 24, 200}));
    EXPECT_EQ(labels[1], (Text{"20.0", 12, 180}));
    EXPECT_EQ(labels[5], (Text{"100.0", 6, 100}));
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
        std::vector<int> rows;
        QString closingLabel;
    };
    std::vector<int> rows390;
    for (int k = 0; k < 19; ++k)
        rows390.push_back(GTGeneralPurpose::toInteger(100 + 390 - k * (390.0 / 19)));
    const Case cases[] = {
        {"auto over 100", 100, -1, {200, 180, 160, 140, 120}, "100.0"},
        {"auto over 390", 390, -1, rows390, "102.56"},
        {"tick count 5", 100, 5, {200, 180, 160, 140}, "100.0"},
    };
    for (const Case& c : cases) {
        OpenAxis axis(1);
        axis.SetRange(0, 100);
        if (c.manualCount >= 0)
            axis.tickCount(c.manualCount);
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
    EXPECT_EQ(vertical.width(400), 12 + 7 + 30);  // widest of 0, .75, ... 14.25: "14.25"
    EXPECT_EQ(vertical.width(40), 12 + 7 + 18);   // 0 and 7.5 only: "7.5"
    vertical.SetRange(3, 3);
    EXPECT_EQ(vertical.width(40), 12 + 7);
    vertical.text(QStringLiteral("mmol"));
    vertical.horizontalTitle(true);
    EXPECT_EQ(vertical.width(40), 24 + 7);
    vertical.text(QString());
    EXPECT_EQ(vertical.width(40), 7);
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
