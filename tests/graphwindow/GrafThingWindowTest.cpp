// The graph window: its controls, its two charts as the recording context
// shows them, the period boxes and the weight button, the captions from the
// headings file, and resizing.
#include "GraphTesting.h"

#include "chart/GTAxis.h"
#include "chart/GTSeries.h"
#include "platform/Picture.h"

#include <QEvent>
#include <QImage>

using namespace graphtest;

namespace {

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    // Counts the Paint events the filtered widget receives; the test reads it after waiting.
    int paints = 0;
    // Returns false, so each paint still reaches the widget and is only counted, never swallowed.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Maps the control's top-left corner into the window, so a check box inside the group box is
// compared by its place in the window rather than in its parent.
QRect inWindow(QWidget& control, QWidget& window)
{
    return QRect(control.mapTo(&window, QPoint(0, 0)), control.size());
}

// The first eight colours go, in order, with the eight period boxes and their swatches (row 0 is
// Daily Averages). The ninth, black, is the colour the weight series is expected to have.
const QColor kSeriesColors[] = {{255, 0, 0},   {0, 128, 0},   {128, 0, 255}, {255, 128, 0}, {0, 128, 255},
                                {255, 0, 255}, {0, 64, 128},  {0, 128, 128}, {0, 0, 0}};

} // namespace

TEST_F(GraphWindowTest, ControlsStandAsLaidOut)
{
    GrafThingWindow& graph = openGraph();
    EXPECT_EQ(graph.windowTitle(), QStringLiteral("Graph"));
    EXPECT_TRUE(graph.isVisible());
    // The minimum size equals the opening size, so the window can grow but never shrink below its
    // laid-out size.
    EXPECT_EQ(graph.size(), QSize(716, 431));
    EXPECT_EQ(graph.minimumSize(), QSize(716, 431));
    EXPECT_EQ(graph.maximumSize(), QSize(32000, 32000));
    // Movable modal: the main window waits while the graph shows.
    EXPECT_EQ(graph.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), &graph);

    // Expected window-relative rectangles for the controls that lie outside the period group box.
    const struct {
        QWidget* control;
        QRect geometry;
    } places[] = {
        {&graph.Canvas1(), {20, 14, 499, 397}},   {&graph.StaticText7(), {546, 242, 140, 28}},
        {&graph.Canvas3(), {601, 278, 30, 32}},   {&graph.Canvas2(), {592, 334, 45, 35}},
        {&graph.PushButton2(), {574, 375, 80, 20}}, {&graph.StaticText8(), {567, 309, 100, 20}},
        {&graph.GroupBox3(), {531, 22, 165, 212}},
    };
    for (const auto& place : places)
        EXPECT_EQ(inWindow(*place.control, graph), place.geometry) << place.control->objectName().toStdString();

    // Each swatch top sits 5 below its box top (for example 47 and 52, or 204 and 209), so every
    // swatch lines up with its caption.
    const int boxTops[] = {47, 69, 91, 114, 136, 159, 181, 204};
    const int swatchTops[] = {52, 74, 96, 119, 141, 164, 186, 209};
    const QStringList layoutCaptions{"Daily Averages", "Before Breakfast", "After Breakfast", "Before Lunch",
                                     "After Lunch",    "Before Supper",    "After Supper",    "Bedtime"};
    for (int row = 0; row < 8; ++row) {
        // kPeriodBoxes runs from CheckBox13 down to CheckBox6, so row 0 is CheckBox13, the Daily
        // Averages box, and it is the only box checked when the window opens.
        QCheckBox& box = graph.CheckBox(GrafThingWindow::kPeriodBoxes[std::size_t(row)]);
        EXPECT_EQ(box.objectName(), QStringLiteral("CheckBox%1").arg(13 - row));
        const QRect boxPlace = inWindow(box, graph);
        EXPECT_EQ(boxPlace.topLeft(), QPoint(561, boxTops[row])) << row;
        EXPECT_EQ(boxPlace.height(), 20);
        // The box's right edge must not pass the group box's right edge at 531 + 165.
        EXPECT_LE(boxPlace.right(), 531 + 165) << "inside the group";
        EXPECT_EQ(box.text(), layoutCaptions[row]);
        EXPECT_EQ(box.isChecked(), row == 0);
        // The caption shows whole.
        EXPECT_LE(QFontMetrics(box.font()).horizontalAdvance(box.text()) + 24, box.width()) << row;

        QFrame& swatch = graph.Rectangle(row + 1);
        EXPECT_EQ(swatch.objectName(), QStringLiteral("Rectangle%1").arg(row + 1));
        // Every swatch is 11 by 10 at x 543, just left of its check box.
        EXPECT_EQ(inWindow(swatch, graph), QRect(543, swatchTops[row], 11, 10));
        const QImage pixels = swatch.grab().toImage();
        // The centre pixel shows the series colour and the corner pixel the black border.
        EXPECT_EQ(pixels.pixelColor(5, 5), kSeriesColors[row]) << row;
        EXPECT_EQ(pixels.pixelColor(0, 0), QColor(Qt::black)) << row;
    }
    EXPECT_EQ(graph.StaticText7().text(), QStringLiteral("Check Test Periods above to display in graph."));
    EXPECT_EQ(graph.StaticText8().text(), QStringLiteral("Weight"));
    EXPECT_EQ(graph.PushButton2().text(), QStringLiteral("OK"));
    EXPECT_EQ(graph.GroupBox3().title(), QStringLiteral("Test Periods"));
    EXPECT_EQ(graph.Canvas3().toolTip(), QStringLiteral("Graph weight"));
    EXPECT_EQ(graph.Canvas2().toolTip(), QStringLiteral("Print graph"));
    EXPECT_EQ(graph.Canvas3().enabledIcon, platform::Pictures::fromResources(QStringLiteral("bathroomscale3.tif")));
    EXPECT_EQ(graph.Canvas2().enabledIcon, platform::Pictures::fromResources(QStringLiteral("printer4.tiff")));
    // Guards the dereference on the next line.
    ASSERT_TRUE(graph.Canvas3().enabledIcon);
    EXPECT_EQ(graph.Canvas3().enabledIcon->transparent(), 1);
    // A newly opened window shows the glucose chart, not the weight chart.
    EXPECT_FALSE(graph.graphWeight);
}

// Opening while a window exists returns that same window, and its chart is built from the
// selection only once per opening.
TEST_F(GraphWindowTest, OneWindowPerOpeningChartingTheSelectionAsItThenStands)
{
    addDays({{"3/1/26", {"6"}, "6", {}}, {"3/2/26", {"8"}, "8", {}}, {"3/3/26", {"9"}, "9", {}}});
    // With row 2 cleared, the chart's first series holds two points, which shows that the
    // selection at opening decides the data.
    list().setSelected(2, false);
    GrafThingWindow& graph = openGraph();
    EXPECT_EQ(&openGraph(), &graph);
    // A weak_ptr does not keep the chart alive, so its expiring after OK proves that the window
    // released its chart.
    const std::weak_ptr<GTGraph> released = graph.chart();
    ASSERT_TRUE(graph.chart());
    EXPECT_EQ(graph.chart()->Series(0)->Count(), 2);
    openGraph();
    EXPECT_EQ(graph.chart(), released.lock()) << "showing again rebuilds nothing";

    // OK destroys the window and its chart.
    QTest::mouseClick(&graph.PushButton2(), Qt::LeftButton);
    // Runs the posted deferred deletions, so a window removed with deleteLater is really gone
    // before hasInstance is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(GrafThingWindow::hasInstance());
    EXPECT_TRUE(released.expired());

    list().setSelected(2, true);
    GrafThingWindow& again = openGraph();
    EXPECT_EQ(again.chart()->Series(0)->Count(), 3);
    // The new window is back to Daily Averages alone, whatever boxes the earlier window had.
    EXPECT_EQ(checkedBoxes(again), (std::vector<int>{13}));
    testsupport::closeWindow(again);
    EXPECT_FALSE(GrafThingWindow::hasInstance());
}

// The builder's cases, each drawn as the canvas draws it.
TEST_F(GraphWindowTest, ChartsAsDrawn)
{
    // Each case gives days, selected rows and boxes, and the drawing expected from them. The
    // expected tops are 1.15 times the highest reading: 10 gives 11.5 and 50.5 gives 58.075. In
    // the weight case, 75 and -8 sit 3 above 72 and 3 below -5.
    struct Case {
        const char* name;
        std::vector<Day> days;
        std::vector<int> selected;
        std::vector<int> boxes;  // checked period boxes; none: the weight chart
        // What the drawing shows.
        std::vector<int> seriesColors;  // indices into kSeriesColors; -1 a series without points
        std::vector<int> symbols;       // circles of each series
        double top;                     // the scale's top, labelled at the plot's top
        double bottom;                  // labelled at the plot's bottom; NaN: nothing there
        QString range;
        double dayStep;                 // ticks along the days
    };
    const std::vector<Day> ten = {{"3/1/26", {"4", "5", "6", "7", "5", "6", "5"}, "5.4", {}},
                                  {"3/2/26", {"10", "3", "5", "6", "5", "6", "5"}, "5.7", {}},
                                  {"3/3/26", {"5", "6", "5", "6", "5", "6", "5"}, "5.4", {}}};
    // The "rows 2, 5 and 9" case expects 3, 2 and 3 circles because the empty Before Breakfast on
    // row 5 leaves that series one point short.
    const Case cases[] = {
        {"highest 10", ten, {0, 1, 2}, {13}, {0}, {3}, 11.5, 0, "Date Range: 3/1/26 - 3/3/26", 1},
        {"highest 20", {{"3/1/26", {"20"}, "20", {}}, {"3/2/26", {"5"}, "5", {}}}, {0, 1}, {13}, {0}, {2}, 23, 0,
         "Date Range: 3/1/26 - 3/2/26", 1},
        {"highest 40", {{"3/1/26", {"40"}, "40", {}}, {"3/2/26", {"5"}, "5", {}}}, {0, 1}, {13, 12}, {0, 1}, {2, 2},
         46, 0, "Date Range: 3/1/26 - 3/2/26", 5},
        {"highest 50", {{"3/1/26", {"50"}, "50", {}}}, {0}, {13}, {0}, {1}, 57.5, 0, "Date Range: 3/1/26 - 3/1/26", 5},
        {"highest 50.5", {{"3/1/26", {"50.5"}, "9", {}}}, {0}, {13}, {0}, {1}, 58.075, 0,
         "Date Range: 3/1/26 - 3/1/26", 10},
        // Rows 2, 5 and 9; an empty Before Breakfast on row 5.
        {"rows 2, 5 and 9",
         {{"3/1/26", {"1"}, "1", {}}, {"3/2/26", {"1"}, "1", {}}, {"3/3/26", {"6", "7"}, "6.5", {}},
          {"3/4/26", {"1"}, "1", {}}, {"3/5/26", {"1"}, "1", {}}, {"3/6/26", {"", "9"}, "9", {}},
          {"3/7/26", {"1"}, "1", {}}, {"3/8/26", {"1"}, "1", {}}, {"3/9/26", {"1"}, "1", {}},
          {"3/10/26", {"8", "10"}, "9", {}}},
         {2, 5, 9}, {13, 12, 11}, {0, 1, 2}, {3, 2, 3}, 11.5, 0, "Date Range: 3/3/26 - 3/10/26", 1},
        {"first and last dates empty",
         {{"", {"5"}, "5", {}}, {"3/2/26", {"6"}, "6", {}}, {"", {"7"}, "7", {}}}, {0, 1, 2}, {13}, {0}, {3},
         8.05, 0, "Date Range: 3/2/26 - ", 1},
        // "Daily Averages" clear: series 1 still carries the axes, without points.
        {"After Lunch alone", ten, {0, 1, 2}, {9}, {-1, 4}, {0, 3}, 11.5, 0, "Date Range: 3/1/26 - 3/3/26", 1},
        {"every box clear", ten, {0, 1, 2}, {}, {-1}, {0}, 11.5, 0, "Date Range: 3/1/26 - 3/3/26", 1},
        // Weights 0, -5 and none: only 70 and 72 are drawn; -5 lowers the bottom.
        {"weights 0, -5 and none",
         {{"3/1/26", {"9"}, "9", "70"}, {"3/2/26", {"9"}, "9", "0"}, {"3/3/26", {"9"}, "9", "-5"},
          {"3/4/26", {"9"}, "9", {}}, {"3/5/26", {"9"}, "9", "72"}},
         {0, 1, 2, 3, 4}, {-1}, {8}, {2}, 75, -8, "Date Range: 3/1/26 - 3/5/26", 0},
        // The scale runs down from 997 to 13.35: only its top is labelled.
        {"no weight", {{"3/1/26", {"9"}, "9", {}}}, {0}, {-1}, {-1}, {0}, 9 * 1.15 + 3, std::nan(""),
         "Date Range: 3/1/26 - 3/1/26", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's rows so that each case starts from its own days only.
        list().deleteAllRows();
        addDays(c.days, false);
        for (int row : c.selected)
            list().setSelected(row, true);
        GrafThingWindow& graph = openGraph();
        // The boxes list {-1} marks the weight chart. An empty list is still a glucose chart, with
        // every box cleared.
        const bool weight = !c.boxes.empty() && c.boxes.front() == -1;
        if (weight) {
            click(graph.Canvas3());
        } else {
            // Clicks only the boxes whose state differs from the wanted one, because a click
            // toggles the box, and clicking one that already matches would undo it.
            for (int box : GrafThingWindow::kPeriodBoxes) {
                const bool wanted = std::find(c.boxes.begin(), c.boxes.end(), box) != c.boxes.end();
                if (graph.CheckBox(box).isChecked() != wanted)
                    click(graph.CheckBox(box));
            }
        }
        ASSERT_EQ(graph.graphWeight, weight);
        // draw replays the chart through the recording context and captures series, symbols and
        // texts.
        const Drawn drawn = draw(*graph.chart());

        ASSERT_EQ(drawn.series.size(), c.seriesColors.size());
        for (std::size_t s = 0; s < drawn.series.size(); ++s) {
            // A colour of -1 marks a series without points, so its colour is not checked.
            if (c.seriesColors[s] >= 0)
                EXPECT_EQ(drawn.series[s].color, kSeriesColors[c.seriesColors[s]]) << s;
            EXPECT_EQ(drawn.series[s].symbolX.size(), std::size_t(c.symbols[s])) << s;
        }
        // leftLabelAt(plot.bottom() + 1) is used because QRect::bottom() is top + height - 1; the
        // +1 reaches the row where the value 0 lands.
        EXPECT_NEAR(drawn.leftLabelAt(drawn.plot.top()).toDouble(), c.top, 0.006);
        if (std::isnan(c.bottom))
            EXPECT_EQ(drawn.leftLabelAt(drawn.plot.bottom() + 1), QString());
        else
            EXPECT_NEAR(drawn.leftLabelAt(drawn.plot.bottom() + 1).toDouble(), c.bottom, 0.006);
        ASSERT_TRUE(drawn.text(c.range)) << c.range.toStdString();
        // There is exactly one turned text, the vertical axis caption, and it names the chart's
        // kind.
        ASSERT_EQ(drawn.turned.size(), 1u);
        EXPECT_EQ(drawn.turned[0].shape.text, weight ? QStringLiteral("Weight") : QStringLiteral("Blood Glucose"));
        // The day tick step is checked only on glucose charts; the weight cases carry 0 there.
        if (!weight)
            EXPECT_EQ(graph.chart()->Series(0)->XAxis()->tickIncrement(), c.dayStep);

        // The title stands clear above the plot.
        const auto* title = drawn.text(QStringLiteral("Quillbook® Graph"));
        ASSERT_TRUE(title);
        EXPECT_EQ(title->font, QStringLiteral("Verdana"));
        EXPECT_EQ(title->size, 14);
        EXPECT_EQ(title->color, QColor(0, 0, 255));
        // The title's baseline minus its ascent gives its top, and adding 14 gives its bottom,
        // which must not reach below the plot's top.
        EXPECT_LE(title->y - chart::RecordingContext::fixedAscent(14) + 14, drawn.plot.top());
        // Closes the window so that the next case's openGraph builds a new window and chart.
        testsupport::closeWindow(graph);
    }
}

TEST_F(GraphWindowTest, SeriesPlaceTheirPointsByCountOrByRow)
{
    // Rows 2, 5 and 9 with a value in every column: the averages and Before
    // Breakfast stand evenly, After Breakfast keeps the rows' gaps.
    for (int row = 0; row < 10; ++row)
        addDays({{QStringLiteral("3/%1/26").arg(row + 1), QStringList(7, QStringLiteral("6")), "6", {}}}, false);
    // CheckBox12 and CheckBox11 add Before Breakfast and After Breakfast as series 1 and 2.
    for (int row : {2, 5, 9})
        list().setSelected(row, true);
    GrafThingWindow& graph = openGraph();
    click(graph.CheckBox12());
    click(graph.CheckBox11());
    const Drawn drawn = draw(*graph.chart());
    ASSERT_EQ(drawn.series.size(), 3u);
    const double w = drawn.plot.width();
    EXPECT_EQ(drawn.series[0].symbolX, (std::vector<double>{0, std::round(w / 2), w}));
    EXPECT_EQ(drawn.series[1].symbolX, (std::vector<double>{0, std::round(w / 2), w}));
    // After Breakfast places its points by row: row 5 lies (5 - 2) / (9 - 2) = 3/7 of the way from
    // row 2 to row 9, while the count-placed series put their middle point at half the width.
    EXPECT_EQ(drawn.series[2].symbolX, (std::vector<double>{0, std::round(w * 3 / 7), w}));
}

TEST_F(GraphWindowTest, AMonthWithEveryBoxCheckedReadsClearly)
{
    addDays(month());
    GrafThingWindow& graph = openGraph();
    // Clicks only the unchecked boxes, so that all eight end up checked, Daily Averages included.
    for (int box : GrafThingWindow::kPeriodBoxes)
        if (!graph.CheckBox(box).isChecked())
            click(graph.CheckBox(box));
    const Drawn drawn = draw(*graph.chart());
    ASSERT_EQ(drawn.series.size(), 8u);
    for (std::size_t s = 0; s < 8; ++s)
        EXPECT_EQ(drawn.series[s].color, kSeriesColors[s]);

    // Glucose labels in steps of 2 from "0", each on the row its value takes.
    const double top = graph.chart()->Series(0)->YAxis()->maximum();
    QStringList glucose;
    for (const auto& text : drawn.texts) {
        // Keeps only the texts left of the plot and between its top and bottom + 1, which are the
        // glucose scale labels.
        if (text.x >= drawn.plot.left() || text.y < drawn.plot.top() || text.y > drawn.plot.bottom() + 1)
            continue;
        glucose << text.text;
        // Value v maps linearly to plot.top() + height - v * height / top, so 0 lands one row
        // below plot.bottom() and the axis maximum lands on plot.top().
        const double row = drawn.plot.top() + drawn.plot.height() - text.text.toDouble() * drawn.plot.height() / top;
        EXPECT_NEAR(text.y, row, 0.5) << text.text.toStdString();
    }
    ASSERT_GE(glucose.size(), 6);
    EXPECT_EQ(glucose.front(), QStringLiteral("0"));
    EXPECT_EQ(glucose[1], QStringLiteral("2.0"));

    // Days along the bottom: the first and the last, and evenly between.
    const QStringList days = drawn.dayLabels();
    ASSERT_GE(days.size(), 4);
    EXPECT_EQ(days.front(), QStringLiteral("3/1/26"));
    EXPECT_EQ(days.back(), QStringLiteral("3/31/26"));

    // No two texts overlap and every one stands whole inside the picture.
    std::vector<QRectF> boxes;
    for (const auto& text : drawn.texts) {
        const int ascent = chart::RecordingContext::fixedAscent(text.size);
        // Each text's box runs from its baseline minus the ascent, with the recording context's
        // fixed width and height for its size.
        const QRectF box(text.x, text.y - ascent, chart::RecordingContext::fixedWidth(text.text, text.size),
                         chart::RecordingContext::fixedHeight(text.size));
        // The 499 by 397 bounds are the canvas size from the layout test.
        EXPECT_TRUE(QRectF(0, 0, 499, 397).contains(box)) << text.text.toStdString();
        // Every text is compared with all the texts before it, so any overlapping pair fails.
        for (const QRectF& other : boxes)
            EXPECT_FALSE(box.intersects(other)) << text.text.toStdString();
        boxes.push_back(box);
    }
}

TEST_F(GraphWindowTest, WeightButtonClearsEveryBoxAndShowsTheWeights)
{
    addDays(month());
    GrafThingWindow& graph = openGraph();
    click(graph.CheckBox12());
    click(graph.CheckBox7());
    // Daily Averages stays checked while the two clicked boxes are added to it.
    EXPECT_EQ(checkedBoxes(graph), (std::vector<int>{13, 12, 7}));
    click(graph.Canvas3());
    EXPECT_TRUE(checkedBoxes(graph).empty());
    EXPECT_TRUE(graph.graphWeight);
    ASSERT_EQ(graph.chart()->count(), 1);
    // The weight series is drawn in black, the ninth entry of kSeriesColors.
    EXPECT_EQ(graph.chart()->Series(0)->myPenColor, QColor(0, 0, 0));
    EXPECT_EQ(graph.chart()->Series(0)->YAxis()->text(), QStringLiteral("Weight"));

    // A period box brings the glucose chart back with that box alone.
    click(graph.CheckBox9());
    EXPECT_FALSE(graph.graphWeight);
    EXPECT_EQ(checkedBoxes(graph), (std::vector<int>{9}));
    // Checking CheckBox9 gives two series: series 0 carries the axes, and series 1 is After Lunch
    // in the fifth colour.
    ASSERT_EQ(graph.chart()->count(), 2);
    EXPECT_EQ(graph.chart()->Series(1)->myPenColor, QColor(0, 128, 255));

    // Clearing the last box still builds a glucose chart: series 1 alone, without points.
    click(graph.CheckBox9());
    EXPECT_TRUE(checkedBoxes(graph).empty());
    ASSERT_EQ(graph.chart()->count(), 1);
    EXPECT_EQ(graph.chart()->Series(0)->Count(), 0);
    EXPECT_EQ(graph.chart()->Series(0)->YAxis()->text(), QStringLiteral("Blood Glucose"));
}

TEST_F(GraphWindowTest, BuildingTheWeightChartRepaintsButNotTheGlucoseChart)
{
    addDays(month());
    GrafThingWindow& graph = openGraph();
    // Lets the first paints finish before counting starts, so they are not mistaken for repaints
    // caused by setLineDefault.
    QTest::qWait(50);
    PaintCounter counter;
    graph.Canvas1().installEventFilter(&counter);
    // A glucose rebuild must cause no paint within the 50 ms wait.
    graph.setLineDefault();
    QTest::qWait(50);
    EXPECT_EQ(counter.paints, 0);
    graph.graphWeight = true;
    graph.setLineDefault();
    // After the weight rebuild, the test waits up to 5000 ms for at least one paint.
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints >= 1; }, 5000));
    graph.Canvas1().removeEventFilter(&counter);
}

TEST_F(GraphWindowTest, CaptionsComeFromTheHeadingsFile)
{
    const QStringList layout{"Daily Averages", "Before Breakfast", "After Breakfast", "Before Lunch",
                             "After Lunch",    "Before Supper",    "After Supper",    "Bedtime"};
    struct Case {
        const char* name;
        // A null QByteArray means no file is written, unlike an empty one.
        QByteArray file;  // null: no file
        QStringList captions;
    };
    // Box captions join a period line with a meal line, for example "Pre" (the fifth line) with
    // "Morning" (the first) gives "Pre Morning", and the eleventh line alone names the last box.
    // Daily Averages keeps its caption whatever the file holds.
    const Case cases[] = {
        {"no file", QByteArray(), layout},
        {"default file",
         "Breakfast\nLunch\nSupper\nWeight\nBefore\nAfter\nBefore\nAfter\nBefore\nAfter\nBefore Bed\nAverage\nWeight\n",
         {"Daily Averages", "Before Breakfast", "After Breakfast", "Before Lunch", "After Lunch", "Before Supper",
          "After Supper", "Before Bed"}},
        {"changed file", "Morning\nNoon\nEvening\nMass\nPre\nPost\nPre\nPost\nPre\nPost\nNight\nMean\nMass\n",
         {"Daily Averages", "Pre Morning", "Post Morning", "Pre Noon", "Post Noon", "Pre Evening", "Post Evening",
          "Night"}},
        // A short file relabels only the boxes whose lines it holds.
        {"short file", "Morning\nNoon\nEvening\nMass\nPre\nPost\n",
         {"Daily Averages", "Pre Morning", "Post Morning", "Before Lunch", "After Lunch", "Before Supper",
          "After Supper", "Bedtime"}},
        // An "&" is the user's own character, not a shortcut mark.
        {"ampersand", "B&L\nLunch\nSupper\nWeight\nPre\nPost & more\nPre\nPost\nPre\nPost\nR&R\nMean\nMass\n",
         {"Daily Averages", "Pre B&L", "Post & more B&L", "Pre Lunch", "Post Lunch", "Pre Supper", "Post Supper",
          "R&R"}},
    };
    for (const Case& c : cases) {
        // Removes the file before every case, so the "no file" case finds none and no case sees
        // the file of the one before.
        QFile::remove(HeadingsFile::fileName());
        if (!c.file.isNull())
            testsupport::writeDataFile(QStringLiteral("QBKHeadings"), c.file);
        GrafThingWindow& graph = openGraph();
        EXPECT_EQ(captions(graph), c.captions) << c.name;
        for (int box : GrafThingWindow::kPeriodBoxes)
            EXPECT_TRUE(graph.CheckBox(box).shortcut().isEmpty()) << c.name << " " << box;
        // Each opening checks Daily Averages alone, whatever the captions are.
        EXPECT_EQ(checkedBoxes(graph), (std::vector<int>{13})) << c.name;
        testsupport::closeWindow(graph);
    }
}

TEST_F(GraphWindowTest, ResizingLaysTheSameChartOutAnew)
{
    addDays(month());
    GrafThingWindow& graph = openGraph();
    // Keeps the chart from before the resize, so the test can show later that painting at the new
    // size reuses it.
    const auto chart = graph.chart();
    graph.resize(916, 631);
    QApplication::processEvents();
    const QRect canvas(QPoint(20, 14), graph.Canvas1().size());
    // Growing the window by 200 each way grows the canvas by the same amount. The right-hand
    // controls move 200 to the right, and only the OK button also moves 200 down.
    EXPECT_EQ(graph.Canvas1().geometry(), QRect(20, 14, 699, 597));
    EXPECT_EQ(graph.GroupBox3().geometry(), QRect(731, 22, 165, 212));
    EXPECT_EQ(graph.Canvas3().geometry(), QRect(801, 278, 30, 32));
    EXPECT_EQ(graph.Canvas2().geometry(), QRect(792, 334, 45, 35));
    EXPECT_EQ(graph.StaticText7().geometry(), QRect(746, 242, 140, 28));
    EXPECT_EQ(graph.StaticText8().geometry(), QRect(767, 309, 100, 20));
    EXPECT_EQ(graph.PushButton2().geometry(), QRect(774, 575, 80, 20));

    // The painted chart fills the larger canvas: the plot's shade reaches
    // its right side and the day labels stand near its new bottom.
    const QImage painted = graph.Canvas1().grab().toImage();
    EXPECT_EQ(painted.size(), QSize(699, 597));
    // A pixel near the canvas's new right side should carry the plot's bluish shade, which shows
    // the plot was laid out to the larger width.
    const QColor nearRight = painted.pixelColor(690, 50);
    EXPECT_GT(nearRight.blue(), 200);
    EXPECT_LT(nearRight.red(), 235);
    EXPECT_EQ(graph.chart(), chart) << "painting never builds";
}
