// Printing the graph: the print button's page with its legend, the menu's
// print of the chart alone, read back from the PDF they produce.
#include "GraphTesting.h"

#include "platform/MenuCommands.h"
#include "platform/PageSetup.h"

#include "support/PdfFiles.h"

#include <QRegularExpression>
#include <QTemporaryDir>

using namespace graphtest;
using testsupport::scripted;

namespace {

class GraphPrint : public GraphWindowTest {
protected:
    QString pdf(const QString& name) const { return folder.filePath(name); }
    // The page-setup dialog confirmed and the print dialog printing into the file.
    static void answerDialogs(const QString& file)
    {
        scripted().nextPageSetupAnswers.push_back(true);
        scripted().nextPrintFiles.push_back(file);
    }
    // Prints the graph into a file of that name with the menu's print or
    // with the print button; the file.
    QString printedBy(GrafThingWindow& graph, const char* name, bool menu)
    {
        const QString file = pdf(QString::fromLatin1(name) + QStringLiteral(".pdf"));
        answerDialogs(file);
        if (menu)
            graph.filePrint_Action();
        else
            click(graph.Canvas2());
        return file;
    }
    // The page's text with its runs of blanks made single.
    static QString simplified(const QString& file) { return testsupport::pdfText(file).simplified(); }

    QTemporaryDir folder;
};

const QStringList kDefaultLegend{"-- Daily Averages", "-- Before Breakfast", "-- After Breakfast",
                                 "-- Before Lunch",   "-- After Lunch",      "-- Before Supper",
                                 "-- After Supper",   "-- Bedtime"};

} // namespace

TEST_F(GraphPrint, PrintButtonPrintsTheChartAndTheLegendOnOnePage)
{
    addDays(month());
    GrafThingWindow& graph = openGraph();
    const QString file = pdf(QStringLiteral("graph.pdf"));
    answerDialogs(file);
    click(graph.Canvas2());
    EXPECT_EQ(scripted().pageSetupRuns, 1);
    ASSERT_EQ(scripted().printDialogRuns, 1);
    ASSERT_TRUE(scripted().printDialogSetups[0].has_value()) << "its own page setup";
    EXPECT_FALSE(Globals::ps.has_value());
    EXPECT_FALSE(Globals::gPrintingOn);

    ASSERT_EQ(testsupport::pdfPageCount(file), 1);
    const QString text = simplified(file);
    for (const QString& expected : {QStringLiteral("Quillbook® Graph"), QStringLiteral("Date Range: 3/1/26 - 3/31/26"),
                                    QStringLiteral("Blood Glucose")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    for (const QString& entry : kDefaultLegend)
        EXPECT_TRUE(text.contains(entry)) << entry.toStdString();

    // The chart in its 450-high band at the page's top, the legend in two
    // columns of four lines from (70, 480) and (200, 480), in points from
    // the printable area's corner. Each entry's "--" begins at its point;
    // its baseline is the point's y, with the descent of 11-point text below it.
    const QPointF corner = platform::PageSetup().layout.paintRect(QPageLayout::Point).topLeft();
    const auto words = testsupport::pdfWords(file, 1);
    double chartBottom = 0;
    std::vector<QPointF> dashes;
    for (const auto& word : words) {
        if (word.text == u"Range:")
            chartBottom = word.yMax - corner.y();
        if (word.text == u"--")
            dashes.push_back(QPointF(word.xMin, word.yMax) - corner);
    }
    EXPECT_GT(chartBottom, 400);
    EXPECT_LE(chartBottom, 450);
    ASSERT_EQ(dashes.size(), 8u);
    std::sort(dashes.begin(), dashes.end(), [](QPointF a, QPointF b) {
        return a.x() < b.x() - 20 || (std::abs(a.x() - b.x()) <= 20 && a.y() < b.y());
    });
    for (int entry = 0; entry < 8; ++entry) {
        EXPECT_NEAR(dashes[std::size_t(entry)].x(), entry < 4 ? 70 : 200, 1.5) << entry;
        EXPECT_NEAR(dashes[std::size_t(entry)].y(), 480 + 20 * (entry % 4) + 3, 2) << entry;
    }
}

TEST_F(GraphPrint, LegendTakesTheCaptionsAsTheyRead)
{
    testsupport::writeDataFile(QStringLiteral("QBKHeadings"),
                               "Morning\nNoon\nEvening\nMass\nPre\nPost\nPre\nPost\nPre\nPost\nR&R\nMean\nMass\n");
    addDays(month());
    GrafThingWindow& graph = openGraph();
    const QString file = pdf(QStringLiteral("relabelled.pdf"));
    answerDialogs(file);
    click(graph.Canvas2());
    const QString text = simplified(file);
    for (const char* entry : {"-- Daily Averages", "-- Pre Morning", "-- Post Evening", "-- R&R"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(entry))) << entry;
    EXPECT_FALSE(text.contains(QStringLiteral("Bedtime")));
}

TEST_F(GraphPrint, WeightChartPrintsWithoutALegend)
{
    addDays(month());
    GrafThingWindow& graph = openGraph();
    click(graph.Canvas3());
    const QString file = pdf(QStringLiteral("weight.pdf"));
    answerDialogs(file);
    click(graph.Canvas2());
    ASSERT_EQ(testsupport::pdfPageCount(file), 1);
    const QString text = simplified(file);
    EXPECT_TRUE(text.contains(QStringLiteral("Weight")));
    EXPECT_TRUE(text.contains(QStringLiteral("Date Range: 3/1/26 - 3/31/26")));
    EXPECT_FALSE(text.contains(QStringLiteral("--")));
    EXPECT_FALSE(text.contains(QStringLiteral("Daily Averages")));
}

TEST_F(GraphPrint, MenuPrintDrawsTheChartAloneOverTheWholePage)
{
    addDays(month());
    GrafThingWindow& graph = openGraph();
    const QString file = pdf(QStringLiteral("menu.pdf"));
    answerDialogs(file);
    // The command the graph window binds as "filePrint" is the File menu's "FilePrint".
    EXPECT_TRUE(platform::menuCommands().dispatch(QStringLiteral("FilePrint"), &graph));
    EXPECT_EQ(scripted().pageSetupRuns, 1);
    EXPECT_FALSE(Globals::gPrintingOn);
    EXPECT_EQ(graph.chart()->Resolution(), 72);
    ASSERT_EQ(testsupport::pdfPageCount(file), 1);
    const QString text = simplified(file);
    EXPECT_TRUE(text.contains(QStringLiteral("Quillbook® Graph")));
    EXPECT_TRUE(text.contains(QStringLiteral("Blood Glucose")));
    EXPECT_FALSE(text.contains(QStringLiteral("--")));
    // Over the whole printable area: the day axis stands near its bottom,
    // the title 20 points below its top at the printer's resolution too.
    const QRectF printable = platform::PageSetup().layout.paintRect(QPageLayout::Point);
    double lowest = 0;
    for (const auto& word : testsupport::pdfWords(file, 1)) {
        lowest = std::max(lowest, word.yMax);
        if (word.text.startsWith(u"Quillbook"))
            EXPECT_NEAR(word.yMin, printable.top() + 20, 3);
    }
    EXPECT_GT(lowest, printable.bottom() - 90);
    EXPECT_LE(lowest, printable.bottom() + 0.5);
}

TEST_F(GraphPrint, ControlPPrintsTheChartWhileTheGraphIsInFront)
{
    addDays(month());
    GrafThingWindow& graph = openGraph();
    graph.activateWindow();
    QApplication::setActiveWindow(&graph);
    QTest::qWait(20);
    const QString file = pdf(QStringLiteral("shortcut.pdf"));
    answerDialogs(file);
    QTest::keyClick(&graph, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(scripted().printDialogRuns, 1);
    ASSERT_EQ(testsupport::pdfPageCount(file), 1);
    EXPECT_TRUE(simplified(file).contains(QStringLiteral("Quillbook® Graph")));
    EXPECT_FALSE(simplified(file).contains(QStringLiteral("--")));
}

// Both prints, upright or turned in the page setup, come out on the paper
// of the locale (Letter in en_US) with all their ink a quarter inch inside
// it, though the chart spans the printable width. The page setup is each
// print's own: after a turned page the next print is upright again.
TEST_F(GraphPrint, BothPrintsKeepTheirInkWithinTheMarginsUprightAndTurned)
{
    addDays(month());
    GrafThingWindow& graph = openGraph();
    const struct {
        const char* name;
        bool menu;
        bool turned;
    } cases[] = {
        {"button-turned", false, true},
        {"button-upright", false, false},
        {"menu-turned", true, true},
        {"menu-upright", true, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        scripted().whilePageSetup = nullptr;
        if (row.turned)
            scripted().whilePageSetup = [](platform::PageSetup& setup) {
                setup.layout.setOrientation(QPageLayout::Landscape);
            };
        const QString file = printedBy(graph, row.name, row.menu);
        ASSERT_EQ(testsupport::pdfPageCount(file), 1);
        const QSizeF paper = row.turned ? testsupport::kLetterPaper.transposed() : testsupport::kLetterPaper;
        EXPECT_TRUE(testsupport::printedWithinMargins(file, paper));
    }
}

// On a page too short for the chart's 450-high band with the legend under
// it (A4 turned, with margins of 15 mm: 510 points of printable height for
// the legend's 543) the print button's page shrinks to fit: no ink within
// the margins, not even half of the last day's point, every legend entry
// there, and the chart still from side to side of the printable area. The
// weight chart, without a legend, fits as it is, and so does the menu's
// chart, laid out over the printable area.
TEST_F(GraphPrint, EveryPrintFitsAShortPaper)
{
    addDays(month());
    GrafThingWindow& graph = openGraph();
    constexpr double fifteenMillimetres = 15 / 25.4 * 72;
    const QMarginsF margins(fifteenMillimetres, fifteenMillimetres, fifteenMillimetres, fifteenMillimetres);
    scripted().whilePageSetup = [](platform::PageSetup& setup) {
        setup.layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(15, 15, 15, 15),
                                   QPageLayout::Millimeter);
    };
    const struct {
        const char* name;
        bool weight;
        bool menu;
    } cases[] = {{"menu", false, true}, {"glucose", false, false}, {"weight", true, false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        if (row.weight)
            click(graph.Canvas3());
        const QString file = printedBy(graph, row.name, row.menu);
        ASSERT_EQ(testsupport::pdfPageCount(file), 1);
        EXPECT_TRUE(testsupport::printedWithinMargins(file, testsupport::kA4Paper.transposed(), margins));
        const QString text = simplified(file);
        EXPECT_TRUE(text.contains(QStringLiteral("Date Range: 3/1/26 - 3/31/26")));
        for (const QString& entry : kDefaultLegend)
            EXPECT_EQ(text.contains(entry), !row.weight && !row.menu) << entry.toStdString();
        // The axis title stands at the printable area's left edge, the last
        // point whole just inside its right one.
        const std::optional<QMarginsF> ink = testsupport::pdfInkMargins(file, 1);
        ASSERT_TRUE(ink.has_value());
        EXPECT_LT(ink->left(), fifteenMillimetres + 3);
        EXPECT_LT(ink->right(), fifteenMillimetres + 3);
    }
}

TEST_F(GraphPrint, CancelledDialogsPrintNothing)
{
    addDays(month());
    GrafThingWindow& graph = openGraph();
    const QString file = pdf(QStringLiteral("never.pdf"));
    // The page setup cancelled: no print dialog.
    scripted().nextPageSetupAnswers.push_back(false);
    click(graph.Canvas2());
    EXPECT_EQ(scripted().pageSetupRuns, 1);
    EXPECT_EQ(scripted().printDialogRuns, 0);
    // The print dialog cancelled.
    scripted().nextPageSetupAnswers.push_back(true);
    scripted().nextPrintFiles.push_back(QString());
    click(graph.Canvas2());
    EXPECT_EQ(scripted().printDialogRuns, 1);
    scripted().nextPageSetupAnswers.push_back(false);
    EXPECT_FALSE(graph.filePrint_Action());
    scripted().nextPageSetupAnswers.push_back(true);
    scripted().nextPrintFiles.push_back(QString());
    EXPECT_FALSE(graph.filePrint_Action());
    EXPECT_EQ(scripted().pageSetupRuns, 4);
    EXPECT_EQ(scripted().printDialogRuns, 2);
    EXPECT_FALSE(Globals::gPrintingOn);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(scripted().messages.isEmpty());
}
