// The QPainter context on real targets: pixels of a QImage, a PNG to look at,
// and a PDF that keeps text and lines as vectors.
#include "ChartTesting.h"

#include "chart/GTColorTableProvider.h"
#include "chart/GTDataPoint.h"
#include "chart/GTGraph.h"
#include "chart/GTSeries.h"
#include "chart/PainterContext.h"
#include "chart/Picture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Where a test leaves pictures to look at: beside the test program, in the build folder.
QString outputPath(const QString& name)
{
    QDir folder(QCoreApplication::applicationDirPath());
    // mkpath also succeeds when the folder already exists, so repeated runs overwrite the same
    // files.
    folder.mkpath(QStringLiteral("chart-output"));
    return folder.filePath(QStringLiteral("chart-output/") + name);
}

QImage whiteImage(int width, int height)
{
    // Filling the image with white lets the tests treat any pixel that is not white as drawn.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

std::shared_ptr<GTGraph> readingsChart()
{
    auto graph = std::make_shared<GTGraph>();
    graph->titleVisible = true;
    graph->text(QStringLiteral("Readings"));
    graph->textSize(14);
    graph->marginLeft = graph->marginRight = graph->marginTop = graph->marginBottom = 10;
    const QColor colors[] = {QColor(200, 30, 30), QColor(30, 120, 200), QColor(20, 20, 20)};
    // Three series of 14 daily values, each on a sine curve shifted by its index. Their colours
    // are red, blue and near-black, and the third has a pen of 2.
    for (int s = 0; s < 3; ++s) {
        auto series = std::make_shared<GTSeries>(0);
        series->myPenColor = colors[s];
        series->PlotSymbol(2);
        series->PlotSymbolSize(5);
        series->PenSize(s == 2 ? 2 : 1);
        for (int day = 0; day < 14; ++day)
            series->AddDataValue(day, 6 + 3 * std::sin(day * 0.7 + s) + s);
        series->XAxis()->text(QStringLiteral("Day"));
        series->YAxis()->text(QStringLiteral("mmol/L"));
        // Only the first series' axes get room; the others stay hidden.
        series->XAxis()->visible(s == 0);
        series->YAxis()->visible(s == 0);
        // Ticks fall on every day, and the fixed Y range of 0 to 14 puts all three series on one
        // scale.
        series->XAxis()->tickIncrement(1);
        series->SetYRange(0, 14);
        graph->addSeries(series);
    }
    return graph;
}

} // namespace

TEST(PainterContext, BackdropGradientPixels)
{
    GTGraph graph;
    graph.marginTop = 30;
    auto series = charttest::seriesWithoutAxes();
    graph.addSeries(series);
    QImage image = whiteImage(200, 330);
    {
        // The braces end the context before any pixel is read back.
        chart::PainterContext g(image);
        graph.Draw(g);
    }
    // These are fixed samples of the backdrop's colours at four places. Row 15 is painted while
    // row 14 above it stays white.
    EXPECT_EQ(QColor(image.pixel(100, 300)), QColor(216, 224, 255));
    EXPECT_EQ(QColor(image.pixel(0, 329)), QColor(220, 229, 255));  // a = 329 / 300
    EXPECT_EQ(QColor(image.pixel(199, 15)), QColor(175, 178, 255));
    EXPECT_EQ(QColor(image.pixel(100, 150)), QColor(195, 200, 255));
    EXPECT_EQ(QColor(image.pixel(100, 14)), QColor(Qt::white));
}

TEST(PainterContext, LinesAndFramesUseAPenBelowAndRightOfTheirCoordinates)
{
    QImage image = whiteImage(40, 40);
    {
        chart::PainterContext g(image);
        g.setForeColor(Qt::black);
        g.setPenWidth(2);
        g.setPenHeight(2);
        g.drawLine(5, 5, 5, 20);
        g.setPenWidth(1);
        g.setPenHeight(1);
        g.drawRect(20, 20, 10, -5);  // a negative height covers its mirror image
    }
    // A 2 × 2 pen on the line at x = 5 covers pixel (6, 21), which is right of and below its end.
    // Pixel (7, 10) stays white, so the line is only two pixels wide.
    EXPECT_EQ(QColor(image.pixel(6, 21)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(7, 10)), QColor(Qt::white));
    // The rectangle with height −5 covers rows 15 to 20. Its edges are black and its inside at
    // (25, 17) stays white, so only the outline is drawn.
    EXPECT_EQ(QColor(image.pixel(20, 15)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(29, 19)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(25, 17)), QColor(Qt::white));
}

// Text stands on its baseline: capitals reach up from y and not below it.
TEST(PainterContext, TextStandsOnItsBaseline)
{
    QImage image = whiteImage(120, 100);
    {
        chart::PainterContext g(image);
        g.setForeColor(Qt::black);
        g.setTextSize(20);
        g.drawText(QStringLiteral("HHH"), 10, 50);
    }
    // The scan finds the top and bottom dark rows. A bottom row from 47 to 50 means the glyphs end
    // at the baseline, and a top row of 40 or less means capitals of size 20 rise at least 10
    // pixels.
    int top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(bottom, 0);
    EXPECT_LE(bottom, 50);
    EXPECT_GE(bottom, 47);
    EXPECT_LE(top, 40);
}

// A pie's angles run clockwise on the screen from the rightward direction,
// as its value labels take them to: a first slice of a quarter fills the
// lower right quarter of the circle, and its label lies on it.
TEST(PainterContext, PieSlicesTurnClockwiseOnTheScreen)
{
    class TwoColours : public GTColorTableProvider {
    public:
        // Index 0 is red and every other index is blue.
        QColor ColorForIndex(int index) override { return index == 0 ? QColor(200, 0, 0) : QColor(0, 0, 200); }
    };
    GTSeries pie(9);
    // The slices here come from the X values 1 and 3, so the first slice is a quarter of the
    // circle.
    pie.AddDataValue(1, 0);
    pie.AddDataValue(3, 0);
    pie.colorTable(std::make_shared<TwoColours>());
    QImage image = whiteImage(200, 200);
    {
        chart::PainterContext g(image);
        int left = 0, top = 0, right = 0, bottom = 0;
        // Render takes the four margins by reference. They start at zero, so the pie fills the
        // whole 200 × 200 image.
        pie.Render(g, 0, 0, left, top, right, bottom, 200, 200);
    }
    // The centre is (100, 100), the radius 100.
    EXPECT_EQ(QColor(image.pixel(150, 150)), QColor(200, 0, 0));
    EXPECT_EQ(QColor(image.pixel(150, 50)), QColor(0, 0, 200));
    EXPECT_EQ(QColor(image.pixel(50, 150)), QColor(0, 0, 200));
    EXPECT_EQ(QColor(image.pixel(50, 50)), QColor(0, 0, 200));
}

TEST(PainterContext, TurnedTextPictureShowsOnlyTheText)
{
    QImage image = whiteImage(60, 120);
    {
        chart::PainterContext g(image);
        g.setTextSize(14);
        // The 20 × 100 picture is drawn at (10, 10), so it covers x 10 to 29 and y 10 to 109.
        // Because it is transparent, only its text darkens the image.
        auto picture = chart::Picture::create(20, 100, 32);
        picture->transparent = true;
        chart::Shape text = chart::Shape::textShape(QStringLiteral("Upwards"), QStringLiteral("System"), 14);
        // A turn of −π/2 makes the text read upwards.
        text.rotation = -std::numbers::pi / 2;
        picture->graphics().drawShape(text, 14, 50);
        g.drawPicture(*picture, 10, 10);
    }
    int dark = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 60; ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                ++dark;
                EXPECT_TRUE(x >= 10 && x < 30 && y >= 10 && y < 110) << x << ", " << y;
            }
    // The count guards against a picture that drew nothing at all, which would pass the bounds
    // check trivially.
    EXPECT_GT(dark, 20);
}

// Plot symbols on whole pixels of an image are copies of one drawing; they
// must show the very pixels a drawing of each would.
TEST(PainterContext, CopiedPlotSymbolsMatchDrawnOnes)
{
    // Forty symbols cycle through four kinds: ovals for 1 and 2, rectangles for 3 and 4. Kinds 1
    // and 3 get fill 0 and kinds 2 and 4 get fill 100, while border widths alternate between 1 and
    // 1.5.
    auto drawSymbols = [](bool clipped) {
        QImage image = whiteImage(200, 120);
        QPainter painter(&image);
        // A clip the size of the image changes nothing drawn but makes every symbol drawn anew.
        if (clipped)
            painter.setClipRect(image.rect());
        auto picture = chart::Picture::create(200, 120, 0);
        for (int i = 0; i < 40; ++i) {
            const int symbol = 1 + i % 4;
            chart::Shape shape = symbol <= 2 ? chart::Shape::oval(5 + i % 3, 5 + i % 3)
                                             : chart::Shape::rectangle(4.5, 4.5);
            // Subtracting the fractional part puts each symbol on a whole pixel. For example, i =
            // 1 gives 5 + 4.75 − 0.75 = 9.
            shape.x = 5 + i * 4.75 - std::fmod(i * 4.75, 1.0);
            shape.y = 60 + 30 * std::sin(i * 0.5);
            shape.y -= std::fmod(shape.y, 1.0);
            shape.borderColor = QColor(20 * (i % 5), 120, 200);
            shape.fillColor = shape.borderColor;
            shape.fill = symbol == 1 || symbol == 3 ? 0 : 100;
            shape.borderWidth = 1 + (i % 2) * 0.5;
            picture->append(shape);
        }
        {
            // The context borrows the test's painter. It ends inside the braces, before
            // painter.end().
            chart::PainterContext g(painter, image.width(), image.height());
            g.drawPicture(*picture, 0, 0);
        }
        painter.end();
        return image;
    };
    const QImage copied = drawSymbols(false);
    const QImage drawn = drawSymbols(true);
    int largest = 0;
    for (int y = 0; y < copied.height(); ++y)
        for (int x = 0; x < copied.width(); ++x) {
            const QRgb a = copied.pixel(x, y);
            const QRgb b = drawn.pixel(x, y);
            // The largest difference in any colour channel, over every pixel, may be at most 1.
            largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b))});
        }
    EXPECT_LE(largest, 1);
    // This guards against both images being blank, which would match trivially.
    EXPECT_NE(copied, whiteImage(200, 120));
}

TEST(PainterContext, LineChartToPng)
{
    const auto graph = readingsChart();
    QImage image = whiteImage(640, 400);
    {
        chart::PainterContext g(image);
        graph->Draw(g);
    }
    const QString path = outputPath(QStringLiteral("line-chart.png"));
    ASSERT_TRUE(image.save(path));
    // The plot box is filled and the series are drawn in their colours.
    int red = 0;
    int blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            // The two counts bracket the first series' colour (200, 30, 30) and the second's (30,
            // 120, 200), leaving room for antialiased edges.
            if (c.red() > 150 && c.green() < 80 && c.blue() < 80) ++red;
            if (c.red() < 60 && c.green() > 90 && c.green() < 150 && c.blue() > 170) ++blue;
        }
    EXPECT_GT(red, 100);
    EXPECT_GT(blue, 100);
}

TEST(PainterContext, PrintedChartIsVectorOutput)
{
    // The temporary folder and the PDF inside it are removed when the test ends.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("chart.pdf"));
    const auto graph = readingsChart();
    for (int s = 0; s < graph->count(); ++s)
        graph->Series(s)->YAxis()->text(QString());  // a turned title is a picture
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        QPainter painter(&printer);
        const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
        // The chart fills the full printable width and half the page height, in printer dots.
        chart::PainterContext g(painter, page.width(), page.height() / 2);
        // Drawing at the printer's resolution scales sizes to its dots. The resolution is then put
        // back to 72.
        graph->Resolution(printer.resolution());
        graph->Draw(g);
        graph->Resolution(72);
    }
    QProcess text;
    // pdftotext reads the PDF's text layer, so finding the titles there shows they were written as
    // text rather than pixels.
    text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString extracted = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(extracted.contains(QStringLiteral("Readings"))) << extracted.toStdString();
    EXPECT_TRUE(extracted.contains(QStringLiteral("Day")));
    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    ASSERT_TRUE(images.waitForFinished(30000));
    // pdfimages -list prints a header and a separator, then one line per embedded image.
    const QStringList listed = QString::fromUtf8(images.readAllStandardOutput())
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(listed.size(), 2) << "a header and a separator, and no image";
}

namespace {

class Palette : public GTColorTableProvider {
public:
    QColor ColorForIndex(int index) override
    {
        const QColor colors[] = {QColor(70, 130, 180), QColor(230, 150, 60), QColor(120, 180, 90)};
        // Colours cycle through the three entries by index modulo 3.
        return colors[index % 3];
    }
};

// Four categories of three members, for every column, bar and pie type.
std::shared_ptr<GTGraph> categoryChart(int type)
{
    auto graph = std::make_shared<GTGraph>();
    graph->titleVisible = true;
    graph->text(QStringLiteral("Type %1").arg(type));
    graph->marginLeft = graph->marginRight = graph->marginBottom = 10;
    auto series = std::make_shared<GTSeries>(type);
    // Types 6 to 8 lay their values along X, with the category on Y. Their points swap X and Y,
    // and extra values go to the X list.
    const bool bars = type >= 6 && type <= 8;
    for (int category = 1; category <= 4; ++category) {
        // For example, category 2 gives the values 4, 3 and 1.5.
        const double values[] = {2.0 + category, 4.0 - category * 0.5, 1.5 + (category % 2)};
        auto point = bars ? std::make_shared<GTDataPoint>(values[0], category)
                          : std::make_shared<GTDataPoint>(category, values[0]);
        for (int j = 1; j < 3; ++j) {
            if (bars)
                point->extraXValue(values[j]);
            else
                point->extraYValue(values[j]);
        }
        series->AddDataPoint(point);
    }
    // The fixed range of 0 to 4 goes on the category axis.
    if (bars)
        series->SetYRange(0, 4);
    else
        series->SetXRange(0, 4);
    series->colorTable(std::make_shared<Palette>());
    series->dataLabelsVisible = true;
    series->textSize = 10;
    graph->addSeries(series);
    return graph;
}

} // namespace

TEST(PainterContext, CategoryChartsToPng)
{
    for (int type = 3; type <= 9; ++type) {
        const auto graph = categoryChart(type);
        QImage image = whiteImage(480, 320);
        {
            chart::PainterContext g(image);
            graph->Draw(g);
        }
        ASSERT_TRUE(image.save(outputPath(QStringLiteral("category-chart-%1.png").arg(type)))) << type;
        // Every second pixel in both directions is sampled, a quarter of the image. Only exact
        // matches with the palette's second colour count, so more than 100 shows that the second
        // member of each category was painted.
        int painted = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                if (QColor(image.pixel(x, y)) == QColor(230, 150, 60))
                    ++painted;
        EXPECT_GT(painted, 100) << type;
    }
}

namespace {

// A window's canvas: its paint event draws the chart with the event's painter.
class ChartCanvas : public QWidget {
public:
    explicit ChartCanvas(std::shared_ptr<GTGraph> graph) : myGraph(std::move(graph)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The canvas is filled white first, then the graph is drawn at the widget's current size.
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        chart::PainterContext g(painter, width(), height());
        myGraph->Draw(g);
    }

private:
    std::shared_ptr<GTGraph> myGraph;
};

} // namespace

TEST(PainterContext, DrawsOnAWidget)
{
    auto graph = std::make_shared<GTGraph>();
    auto series = charttest::seriesWithoutAxes();
    graph->addSeries(series);
    ChartCanvas canvas(graph);
    canvas.resize(200, 300);
    // grab renders the widget through its paint event into a pixmap, without showing it on screen.
    const QImage shown = canvas.grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(100, 150)), QColor(195, 200, 255));
    EXPECT_EQ(QColor(shown.pixel(100, 10)), QColor(Qt::white));
}
