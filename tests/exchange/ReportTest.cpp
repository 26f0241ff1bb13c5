#include "ExchangeTesting.h"

#include "platform/MenuCommands.h"

#include "support/PdfFiles.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>

using testsupport::scripted;

namespace {

int reportTextHeight()
{
    return testsupport::reportFontMetrics().height();
}

platform::PageSetup pageOfHeight(double height)
{
    platform::PageSetup setup;
    setup.layout = QPageLayout(QPageSize(QSizeF(612, height), QPageSize::Point), QPageLayout::Portrait, QMarginsF());
    return setup;
}

class Report : public testsupport::ExchangeTest {
protected:
    // Days 1, 2, ... of December 2026 with readings of their own.
    void days(int count)
    {
        std::vector<QStringList> rows;
        for (int day = 1; day <= count; ++day)
            rows.push_back({QStringLiteral("12/%1/26").arg(day), QStringLiteral("5.%1").arg(day % 10), "", "7",
                            "", "", "", "", "", QStringLiteral("71.%1").arg(day % 10)});
        setDays(rows);
    }

    // Runs the menu item with the print dialog answered by a PDF file.
    QString print(const QString& item)
    {
        const QString pdf = path(item + QStringLiteral(".pdf"));
        scripted().nextPrintFiles.push_back(pdf);
        platform::menuCommands().dispatch(item, window);
        return pdf;
    }

    // The lines of a page's text, each with its words one blank apart.
    static QStringList lines(const QString& pdf, int page = 0)
    {
        QStringList result;
        for (const QString& line : testsupport::pdfText(pdf, page).split(u'\n'))
            if (!line.trimmed().isEmpty())
                result << line.simplified();
        return result;
    }

    static const testsupport::PdfWord* word(const std::vector<testsupport::PdfWord>& words, const QString& text)
    {
        for (const auto& word : words)
            if (word.text == text)
                return &word;
        return nullptr;
    }
};

} // namespace

TEST_F(Report, PrintAllShowsTheHeadingEveryDayAndTheAveragesButNoWeight)
{
    setDays({{"12/2/26", "5.4", "", "7.2", "8", "", "6", "9.2", "", "70.4"},
             {"12/1/26", "6", "7", "8", "9", "10", "11", "12", "", "81.5"}});
    const QString pdf = print(QStringLiteral("FilePrint"));
    ASSERT_EQ(scripted().printDialogRuns, 1);
    // A default page setup is stored first and handed to the dialog.
    ASSERT_TRUE(Globals::ps.has_value());
    ASSERT_TRUE(scripted().printDialogSetups[0].has_value());
    EXPECT_TRUE(scripted().printDialogPdfNames[0].isEmpty());
    ASSERT_EQ(testsupport::pdfPageCount(pdf), 1);
    EXPECT_EQ(lines(pdf), (QStringList{"Quillbook Report", "BREAKFAST LUNCH SUPPER",
                                       "Date Before After Before After Before After Bed Av.",
                                       "12/2/26 5.4 7.2 8 6 9.2 7.2", "12/1/26 6 7 8 9 10 11 12 9.0",
                                       "Averages: 5.7 7.0 7.6 8.5 10.0 8.5 10.6 8.1"}));
    EXPECT_FALSE(testsupport::pdfText(pdf).contains(QStringLiteral("70.4")));

    // Fixed places in units of 72 per inch, from the printable area's corner.
    const int h = reportTextHeight();
    const QPointF corner = platform::PageSetup().layout.paintRect(QPageLayout::Point).topLeft();
    const auto words = testsupport::pdfWords(pdf, 1);
    const auto at = [&words, corner](const QString& text) {
        const testsupport::PdfWord* found = word(words, text);
        return found ? QPointF(found->xMin, found->yMax) - corner : QPointF(-1, -1);
    };
    EXPECT_NEAR(at("Quillbook").x(), 50, 1);
    EXPECT_NEAR(at("BREAKFAST").x(), 155, 1);
    EXPECT_NEAR(at("LUNCH").x(), 270, 1);
    EXPECT_NEAR(at("SUPPER").x(), 370, 1);
    EXPECT_NEAR(at("Bed").x(), 450, 1);
    EXPECT_NEAR(at("Av.").x(), 500, 1);
    EXPECT_NEAR(at("12/2/26").x(), 50, 1);
    EXPECT_NEAR(at("9.2").x(), 450, 1);
    EXPECT_NEAR(at("9.0").x(), 500, 1);
    EXPECT_NEAR(at("Averages:").x(), 50, 1);
    EXPECT_NEAR(at("8.1").x(), 500, 1);
    // The first day line two text heights below the headings' baseline
    // area, the next two lines further, the averages three below that.
    const double firstDay = at("12/2/26").y();
    EXPECT_NEAR(at("12/1/26").y() - firstDay, 2 * h, 1);
    EXPECT_NEAR(at("Averages:").y() - firstDay, 5 * h, 1);
    EXPECT_NEAR(firstDay - at("Date").y(), 20, 2);

    // The band behind a day line is light blue.
    const QString png = path(QStringLiteral("page"));
    testsupport::runTool(QStringLiteral("pdftoppm"), {"-r", "72", "-f", "1", "-l", "1", "-png", "-singlefile", pdf, png});
    const QImage page(png + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    const QPoint band = QPoint(130, 2 * h + 70) + corner.toPoint();
    EXPECT_EQ(page.pixelColor(band), QColor(209, 229, 255));
    EXPECT_EQ(page.pixelColor(band + QPoint(410, 0)), QColor(Qt::white));
}

TEST_F(Report, AnEmptyTablePrintsTheHeadingAndTheAveragesOnLineThree)
{
    const QString pdf = print(QStringLiteral("FilePrint"));
    EXPECT_EQ(lines(pdf), (QStringList{"Quillbook Report", "BREAKFAST LUNCH SUPPER",
                                       "Date Before After Before After Before After Bed Av.",
                                       "Averages: 00.0 00.0 00.0 00.0 00.0 00.0 00.0 00.0"}));
    const auto words = testsupport::pdfWords(pdf, 1);
    const double date = word(words, "Date")->yMax;
    // Line 3 at 3h + 80; the headings' baseline at 2h + 60.
    EXPECT_NEAR(word(words, "Averages:")->yMax - date, reportTextHeight() + 20, 2);
}

TEST_F(Report, LinesPerPageFollowThePageHeight)
{
    // A 12-point text 14 high: 650 / 14 = 46 lines on a page higher than
    // 600, 450 / 14 = 32 on one of 600. Each day takes two lines and the
    // first page starts at line 2: 22 days on it and 23 on each next page
    // at 46 lines; 15 and 16 at 32.
    ASSERT_EQ(reportTextHeight(), 14) << "the font differs from the one these counts were worked out for";
    days(40);
    struct Case {
        double pageHeight;
        int pages;
        int daysOnFirstPage;
    } cases[] = {{792, 2, 22}, {600, 3, 15}};
    for (const Case& c : cases) {
        Globals::ps = pageOfHeight(c.pageHeight);
        const QString pdf = print(QStringLiteral("FilePrint"));
        ASSERT_EQ(testsupport::pdfPageCount(pdf), c.pages) << c.pageHeight;
        const QStringList first = lines(pdf, 1);
        EXPECT_TRUE(first.last().startsWith(QStringLiteral("12/%1/26 ").arg(c.daysOnFirstPage))) << c.pageHeight;
        EXPECT_TRUE(lines(pdf, 2).first().startsWith(QStringLiteral("12/%1/26 ").arg(c.daysOnFirstPage + 1)))
            << c.pageHeight;
        EXPECT_TRUE(lines(pdf, c.pages).last().startsWith(QStringLiteral("Averages:"))) << c.pageHeight;
        for (int page = 1; page <= c.pages; ++page)
            for (const auto& word : testsupport::pdfWords(pdf, page))
                EXPECT_LE(word.yMax, c.pageHeight) << c.pageHeight << " page " << page;
        QFile::remove(pdf);
    }
}

// Where the locale measures in metric units every report comes out on A4,
// within its margins, Print Selected's report before any page setup too.
TEST_F(Report, InAMetricLocaleEveryReportComesOutOnA4)
{
    days(60);
    select({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25});
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const QString& item :
         {QStringLiteral("FilePrintSelected"), QStringLiteral("FilePrint"), QStringLiteral("FileSaveAsPDF")}) {
        const QString pdf = print(item);
        EXPECT_GE(testsupport::pdfPageCount(pdf), 2) << item.toStdString();
        EXPECT_TRUE(testsupport::printedWithinMargins(pdf, testsupport::kA4Paper)) << item.toStdString();
    }
    QLocale::setDefault(before);
}

TEST_F(Report, PrintSelectedPrintsOnlyTheSelectedDaysAndStoresNoPageSetup)
{
    days(6);
    select({1, 5});
    const QString averages = window->StaticText1().text();
    const QString pdf = print(QStringLiteral("FilePrintSelected"));
    ASSERT_EQ(scripted().printDialogRuns, 1);
    EXPECT_FALSE(scripted().printDialogSetups[0].has_value());
    EXPECT_FALSE(Globals::ps.has_value());
    const QStringList printed = lines(pdf);
    ASSERT_EQ(printed.size(), 6);
    EXPECT_EQ(printed[3], QStringLiteral("12/2/26 5.2 7 6.1"));
    EXPECT_EQ(printed[4], QStringLiteral("12/6/26 5.6 7 6.3"));
    EXPECT_EQ(averages, QStringLiteral("5.4"));
    EXPECT_EQ(printed[5], QStringLiteral("Averages: 5.4 00.0 7.0 00.0 00.0 00.0 00.0 6.2"));
    // The second day stands where the third would in Print All: skipped rows take no line.
    const auto words = testsupport::pdfWords(pdf, 1);
    EXPECT_NEAR(word(words, "12/6/26")->yMax - word(words, "12/2/26")->yMax, 2 * reportTextHeight(), 1);

    // Print All while days are selected prints every day with the averages of the selection.
    const QString all = print(QStringLiteral("FilePrint"));
    const QStringList allLines = lines(all);
    EXPECT_EQ(allLines.size(), 10);
    EXPECT_EQ(allLines.last(), printed.last());
}

TEST_F(Report, NothingPassesTheBottomOfAShortPage)
{
    // Print Selected asks for 650 / h lines whatever the page: on a page 600
    // high that would run past its bottom, so the page holds fewer.
    days(60);
    std::vector<int> all(60);
    for (int row = 0; row < 60; ++row)
        list().setSelected(row, true);
    Globals::ps = pageOfHeight(600);
    const QString pdf = print(QStringLiteral("FilePrintSelected"));
    const int pages = testsupport::pdfPageCount(pdf);
    ASSERT_GE(pages, 3);
    QStringList dates;
    for (int page = 1; page <= pages; ++page)
        for (const auto& word : testsupport::pdfWords(pdf, page)) {
            EXPECT_LE(word.yMax, 600) << "page " << page << " " << word.text.toStdString();
            if (word.text.startsWith(QStringLiteral("12/")))
                dates << word.text;
        }
    ASSERT_EQ(dates.size(), 60);
    EXPECT_EQ(dates.first(), QStringLiteral("12/1/26"));
    EXPECT_EQ(dates.last(), QStringLiteral("12/60/26"));
}

TEST_F(Report, CancelledDialogsPrintNothingAndChangeNothing)
{
    days(2);
    select({0, 1});
    scripted().nextPrintFiles.push_back(QString());
    EXPECT_FALSE(window->FilePrint_Action());
    // Print All keeps the page setup it created.
    EXPECT_TRUE(Globals::ps.has_value());
    scripted().nextPrintFiles.push_back(QString());
    EXPECT_TRUE(window->FilePrintSelected_Action());
    EXPECT_EQ(scripted().printDialogRuns, 2);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    // Print Setup: a cancelled dialog leaves the stored setup, even when
    // the person changed the page in it; a confirmed one takes the change.
    Globals::ps = pageOfHeight(600);
    scripted().whilePageSetup = [](platform::PageSetup& setup) { setup = pageOfHeight(500); };
    scripted().nextPageSetupAnswers.push_back(false);
    ASSERT_TRUE(platform::menuCommands().dispatch(QStringLiteral("FilePrintSetup"), window));
    EXPECT_EQ(Globals::ps->pageHeight(), 600);
    scripted().nextPageSetupAnswers.push_back(true);
    window->FilePrintSetup_Action();
    EXPECT_EQ(scripted().pageSetupRuns, 2);
    EXPECT_EQ(Globals::ps->pageHeight(), 500);
}

// Print Setup opens on the page in use: pressing OK without a change keeps
// the A4 chosen before, for every report after it, however often it is
// opened; before any page was chosen it opens on the locale's.
TEST_F(Report, PrintSetupOpensOnThePageInUseSoOkKeepsIt)
{
    days(3);
    std::vector<platform::PageSetup> shown;
    scripted().whilePageSetup = [&shown](platform::PageSetup& setup) { shown.push_back(setup); };
    scripted().nextPageSetupAnswers.push_back(true);
    window->FilePrintSetup_Action();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].layout.pageSize().id(), QPageSize::Letter);

    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(20, 15, 10, 25),
                         QPageLayout::Millimeter);
    scripted().whilePageSetup = [&a4](platform::PageSetup& setup) { setup.layout = a4; };
    scripted().nextPageSetupAnswers.push_back(true);
    window->FilePrintSetup_Action();
    scripted().whilePageSetup = [&shown](platform::PageSetup& setup) { shown.push_back(setup); };
    for (int time = 1; time <= 2; ++time) {
        scripted().nextPageSetupAnswers.push_back(true);
        window->FilePrintSetup_Action();
        ASSERT_EQ(shown.size(), size_t(1 + time));
        EXPECT_TRUE(shown.back().layout.isEquivalentTo(a4)) << time;
    }
    ASSERT_TRUE(Globals::ps.has_value());
    EXPECT_TRUE(Globals::ps->layout.isEquivalentTo(a4));
    for (const QString& item : {QStringLiteral("FilePrint"), QStringLiteral("FileSaveAsPDF")}) {
        const QString pdf = print(item);
        ASSERT_EQ(testsupport::pdfPageCount(pdf), 1) << item.toStdString();
        const QSizeF paper = testsupport::pdfPaperSize(pdf, 1);
        EXPECT_NEAR(paper.width(), testsupport::kA4Paper.height(), 1) << item.toStdString();
        EXPECT_NEAR(paper.height(), testsupport::kA4Paper.width(), 1) << item.toStdString();
    }
}

TEST_F(Report, SaveAsPdfSaysWhatToChooseAndOpensTheDialogOnAPdfFile)
{
    days(3);
    const QString pdf = print(QStringLiteral("FileSaveAsPDF"));
    EXPECT_EQ(scripted().messages,
              QStringList{"In the dialog that follows, 'Print to File (PDF)' is already chosen: enter the file's "
                          "name under 'Output file' and click 'Print'."});
    ASSERT_EQ(scripted().printDialogRuns, 1);
    EXPECT_EQ(scripted().printDialogPdfNames[0], QStringLiteral("Quillbook Report.pdf"));
    EXPECT_TRUE(Globals::ps.has_value());
    EXPECT_EQ(lines(pdf).size(), 7);
}
