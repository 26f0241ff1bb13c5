#include "ExchangeTesting.h"

#include "core/DayDetailsFile.h"
#include "core/DayTableColumns.h"
#include "platform/Folders.h"
#include "platform/MenuCommands.h"

#include "support/PdfFiles.h"

#include <QDir>
#include <QLabel>
#include <QPrinter>

using testsupport::scripted;

namespace {

class ReportDetails : public testsupport::ExchangeTest {
protected:
    void writeDetails(QDate date, const QByteArray& bytes)
    {
        const QString file = DayDetailsFile::filePath(date);
        ASSERT_FALSE(file.isEmpty());
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }

    struct Read {
        QString meds, exercises, foods;
        int medLines;
        bool operator==(const Read&) const = default;
    };

    Read read(int row)
    {
        window->getDetails(row);
        return {window->theMeds, window->theExercises, window->theFoods, window->medLines};
    }

    QStringList printedLines(const QString& pdf)
    {
        QStringList result;
        for (const QString& line : testsupport::pdfText(pdf).split(u'\n'))
            if (!line.trimmed().isEmpty())
                result << line.simplified();
        return result.mid(3);  // past the heading block
    }

    QString printAll()
    {
        const QString pdf = path(QStringLiteral("report%1.pdf").arg(++reports));
        scripted().nextPrintFiles.push_back(pdf);
        window->PrintAll();
        return pdf;
    }

    // The scale the report's page was drawn at, read off its first page:
    // the column headings "Date" and "Av." stand 450 apart in the report's units.
    static double drawnScale(const QString& pdf)
    {
        const auto words = testsupport::pdfWords(pdf, 1);
        const auto x = [&words](const QString& text) {
            const auto found = std::find_if(words.begin(), words.end(),
                                            [&text](const testsupport::PdfWord& word) { return word.text == text; });
            return found == words.end() ? qQNaN() : found->xMin;
        };
        return (x(QStringLiteral("Av.")) - x(QStringLiteral("Date"))) / 450;
    }

    // The body lines a page holds, its heights in the report's units: 650 / h,
    // or 450 / h for Print All where the printable height of the page kept
    // from Print Setup is no more than 600; fewer where the printable height
    // leaves no room for them with the averages line two lines below the last.
    static int linesAPageHolds(bool printAll, double keptHeight, double printableHeight)
    {
        const QFontMetrics metrics = testsupport::reportFontMetrics();
        const double h = metrics.height();
        int lines = int((printAll && keptHeight <= 600 ? 450 : 650) / h);
        while (80 + (lines + 1) * h + metrics.descent() > printableHeight)
            --lines;
        return lines;
    }

    // For every page, the body line its lowest text stands on, counted from
    // 0, the lines one text height apart: the first day line stands on line
    // 2 of the first page, and whatever starts a later page on its line 0.
    static std::vector<int> lowestBodyLines(const QString& pdf, double scale)
    {
        static const QRegularExpression date(QStringLiteral("^\\d+/\\d+/\\d+$"));
        const double lineHeight = scale * testsupport::reportFontMetrics().height();
        std::vector<int> lowest;
        for (int page = 1; page <= testsupport::pdfPageCount(pdf); ++page) {
            const auto words = testsupport::pdfWords(pdf, page);
            double top = qInf();
            double bottom = -qInf();
            for (const auto& word : words) {
                if (page > 1 || date.match(word.text).hasMatch())
                    top = std::min(top, word.yMax);
                bottom = std::max(bottom, word.yMax);
            }
            lowest.push_back((page == 1 ? 2 : 0) + int(std::lround((bottom - top) / lineHeight)));
        }
        return lowest;
    }

    int reports = 0;
};

const QDate first(2026, 12, 1);
const QDate second(2026, 12, 2);

} // namespace

TEST_F(ReportDetails, OneDaysFileAsPrintableLines)
{
    setDays({{"12/1/26"}, {"Tue, Dec 1, 2026"}, {"12/2/26"}, {"12/3/26"}, {"12/4/26"}, {"not a date"}, {"12/5/26"}});
    writeDetails(first, "Insulin@@@10 u@@@8:00\nMetformin@@@500 mg\nendofmeds\nOats$%$Soup\nWalked 30 min\n");
    writeDetails(second, "endofmeds\n\n\n");
    writeDetails(QDate(2026, 12, 3), "A@@@1@@@x\nB@@@2@@@y@@@dropped\n");
    writeDetails(QDate(2026, 12, 4), "");
    const Read full{"Insulin     10 u     8:00\rMetformin     500 mg     \r", "Walked 30 min", "Oats\rSoup", 3};
    EXPECT_EQ(read(0), full);
    // Another form of the same date reads the same file.
    EXPECT_EQ(read(1), full);
    EXPECT_EQ(read(2), (Read{"", "", "", 1}));
    // No closing line: every line is a medication line.
    EXPECT_EQ(read(3), (Read{"A     1     x\rB     2     y\r", "", "", 2}));
    EXPECT_EQ(read(4), (Read{"          \r", "", "", 1}));
    // Each call starts afresh: no date, or no file, leaves nothing of the last.
    read(0);
    EXPECT_EQ(read(5), (Read{"", "", "", 0}));
    read(0);
    EXPECT_EQ(read(6), (Read{"", "", "", 0}));
    EXPECT_FALSE(QFile::exists(DayDetailsFile::filePath(QDate(2026, 12, 5))));
}

TEST_F(ReportDetails, DetailLinesFollowEachDayAsThePrintOptionsAsk)
{
    setDays({{"12/1/26", "5"}, {"12/2/26", "6"}, {"12/1/26", "7"}});
    writeDetails(first, "Insulin@@@10 u@@@8:00\nMetformin@@@500 mg@@@noon\nendofmeds\nOats$%$Soup\nWalked 30 min\n");
    writeDetails(second, "endofmeds\n\nSwam\n");
    const QString medications = QStringLiteral("Medication: Insulin 10 u 8:00");
    const QString secondMedication = QStringLiteral("Metformin 500 mg noon");

    Globals::gIncludeMeds = Globals::gIncludeExercise = Globals::gIncludeFood = true;
    const QString all = printAll();
    // Each detail text stands clear of its label, all of them aligned.
    const auto words = testsupport::pdfWords(all, 1);
    std::vector<double> starts;
    for (const auto& label : words) {
        if (!QStringList{"Medication:", "Exercise:", "Food:"}.contains(label.text))
            continue;
        // The next word on the label's line.
        const testsupport::PdfWord* text = nullptr;
        for (const auto& word : words)
            if (std::abs(word.yMax - label.yMax) < 0.5 && word.xMin > label.xMin && (!text || word.xMin < text->xMin))
                text = &word;
        ASSERT_NE(text, nullptr) << label.text.toStdString();
        EXPECT_GT(text->xMin, label.xMax + 2) << label.text.toStdString();
        starts.push_back(text->xMin);
    }
    ASSERT_FALSE(starts.empty());
    for (const double start : starts)
        EXPECT_NEAR(start, starts.front(), 0.5);
    EXPECT_EQ(printedLines(all),
              (QStringList{"12/1/26 5 5.0", medications, secondMedication, "Exercise: Walked 30 min", "Food: Oats", "Soup",
                           "12/2/26 6 6.0", "Exercise: Swam", "12/1/26 7 7.0", medications, secondMedication,
                           "Exercise: Walked 30 min", "Food: Oats", "Soup", "Averages: 6.0 00.0 00.0 00.0 00.0 00.0 00.0 6.0"}));

    Globals::gIncludeExercise = false;
    Globals::gIncludeMeds = false;
    EXPECT_EQ(printedLines(printAll()), (QStringList{"12/1/26 5 5.0", "Food: Oats", "Soup", "12/2/26 6 6.0",
                                                     "12/1/26 7 7.0", "Food: Oats", "Soup",
                                                     "Averages: 6.0 00.0 00.0 00.0 00.0 00.0 00.0 6.0"}));

    // A file that cannot be read (here a folder stands in its place) prints its day without details.
    Globals::gIncludeMeds = true;
    QFile::remove(DayDetailsFile::filePath(first));
    QDir().mkpath(DayDetailsFile::filePath(first));
    EXPECT_EQ(printedLines(printAll()), (QStringList{"12/1/26 5 5.0", "12/2/26 6 6.0", "12/1/26 7 7.0",
                                                     "Averages: 6.0 00.0 00.0 00.0 00.0 00.0 00.0 6.0"}));
}

TEST_F(ReportDetails, AFoodTextLongerThanAPageRunsOnOverTheNextPagesWithinThem)
{
    setDays({{"12/1/26", "5"}, {"12/2/26", "6"}});
    // A day's food of 80 short lines and one long one, more than a page of 46 lines.
    QStringList food;
    for (int i = 1; i <= 80; ++i)
        food << QStringLiteral("bite %1").arg(i);
    food << QStringLiteral("porridge with berries and a little honey ").repeated(8).trimmed();
    writeDetails(first, "endofmeds\n" + food.join(QStringLiteral("$%$")).toUtf8() + "\n\n");
    Globals::gIncludeFood = true;
    const QString pdf = printAll();
    const int pages = testsupport::pdfPageCount(pdf);
    ASSERT_GE(pages, 2);
    for (int page = 1; page <= pages; ++page) {
        const auto words = testsupport::pdfWords(pdf, page);
        EXPECT_FALSE(words.empty()) << page;
        for (const auto& word : words) {
            // The default page: US Letter, 792 high and 612 wide.
            EXPECT_LE(word.yMax, 792) << page;
            EXPECT_LE(word.xMax, 612) << page;
        }
    }
    const QString text = testsupport::pdfText(pdf);
    for (int i = 1; i <= 80; ++i)
        EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("\\bbite %1\\b").arg(i))), 1) << i;
    EXPECT_EQ(text.count(QStringLiteral("honey")), 8);
    // The long line wraps within the detail text's width of 450, which
    // starts at 120 or a little further right.
    for (int page = 1; page <= pages; ++page) {
        for (const auto& word : testsupport::pdfWords(pdf, page)) {
            if (word.text == u"honey") {
                EXPECT_LE(word.xMax, 130 + 450);
            }
        }
    }
    EXPECT_TRUE(printedLines(pdf).contains(QStringLiteral("12/2/26 6 6.0")));
}

// Every report comes out on the paper of the locale (Letter in en_US), over
// as many pages as it takes, with all its ink a quarter inch inside the
// paper: detail texts wrap within the printable width, which the margins and
// a turned page leave narrower than their 450 points. A page setup chosen in
// Print Setup holds for the reports after it.
TEST_F(ReportDetails, EveryReportKeepsItsInkWithinTheMarginsOfItsPaper)
{
    std::vector<QStringList> days;
    const QString walk = QStringLiteral("a long walk along the river and back over the hill ").repeated(3).trimmed();
    for (int day = 1; day <= 12; ++day) {
        days.push_back({QStringLiteral("12/%1/26").arg(day), QStringLiteral("5.%1").arg(day % 10)});
        writeDetails(QDate(2026, 12, day),
                     "Insulin glargine, slow acting@@@ten units, more after a large meal@@@"
                     "before breakfast, every morning with water\nendofmeds\n"
                         + QStringLiteral("porridge with berries, %1").arg(walk).toUtf8() + "\n" + walk.toUtf8()
                         + "\n");
    }
    setDays(days);
    select({0, 1, 2, 3, 4, 5});
    Globals::gIncludeMeds = Globals::gIncludeExercise = Globals::gIncludeFood = true;
    const auto printEach = [this](const QSizeF& paper) {
        for (const QString& item : {QStringLiteral("FilePrint"), QStringLiteral("FilePrintSelected"),
                                    QStringLiteral("FileSaveAsPDF")}) {
            const QString pdf = path(item + QStringLiteral(".pdf"));
            scripted().nextPrintFiles.push_back(pdf);
            platform::menuCommands().dispatch(item, window);
            EXPECT_GE(testsupport::pdfPageCount(pdf), 2) << item.toStdString();
            EXPECT_TRUE(testsupport::printedWithinMargins(pdf, paper)) << item.toStdString();
            QFile::remove(pdf);
        }
    };
    printEach(testsupport::kLetterPaper);

    scripted().whilePageSetup = [](platform::PageSetup& setup) {
        setup.layout.setOrientation(QPageLayout::Landscape);
    };
    scripted().nextPageSetupAnswers.push_back(true);
    window->FilePrintSetup_Action();
    printEach(testsupport::kLetterPaper.transposed());
}

// The report fits the printable area of whatever page is in use: where the
// table is wider than that area the whole page drawing shrinks to fit, so
// every date, every column's value and every word of the details is on the
// paper and none of the ink falls in the margins, the foot's included. The
// shrunk page wastes no paper either: its lines are counted on its height
// and its detail texts wrap at its width in the report's units, so it is as
// full as a page with room.
TEST_F(ReportDetails, ManyDaysWithDetailsFitAndFillThePrintableAreaOfEveryPage)
{
    // Readings of three digits, as in mg/dL, for the widest values a day
    // line holds; details of numbered words that wrap.
    testsupport::NumberedWords words(QStringLiteral("w"));
    std::vector<QStringList> days;
    for (int day = 1; day <= 45; ++day) {
        const QDate date = first.addDays(day - 1);
        QStringList cells{QStringLiteral("%1/%2/%3").arg(date.month()).arg(date.day()).arg(date.year() % 100)};
        for (int reading = 1; reading <= 7; ++reading)
            cells << QString::number(100 + 10 * reading + day % 10);
        days.push_back(cells);
        QString details;
        for (int medication = 0; medication < 2; ++medication)
            details += words.next(3).replace(u' ', QStringLiteral("@@@")) + u'\n';
        details += QStringLiteral("endofmeds\n") + words.next(6);
        details += QStringLiteral("$%$") + words.next(20) + u'\n';
        details += words.next(24) + u'\n';
        writeDetails(date, details.toUtf8());
    }
    setDays(days);
    // Print Selected prints them all too.
    for (int row = 0; row < list().rowCount(); ++row)
        list().setSelected(row, true);
    Globals::gIncludeMeds = Globals::gIncludeExercise = Globals::gIncludeFood = true;

    const QPageLayout a5(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(24, 24, 24, 24),
                         QPageLayout::Point);
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(25, 25, 25, 25),
                         QPageLayout::Millimeter);
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(1, 1, 1, 1),
                             QPageLayout::Inch);
    const struct {
        const char* name;
        QPageLayout layout;
        bool inPrintSetup;
        const char* item;
    } pages[] = {
        {"A5 chosen in the print dialog, Print All", a5, false, "FilePrint"},
        {"A5 chosen in the print dialog, Print Selected", a5, false, "FilePrintSelected"},
        {"A5 chosen in Print Setup, Print All", a5, true, "FilePrint"},
        {"A4 with margins of 25 mm chosen in Print Setup, Print All", a4, true, "FilePrint"},
        {"A4 with margins of 25 mm chosen in Print Setup, Save As PDF", a4, true, "FileSaveAsPDF"},
        {"Letter with margins of an inch chosen in Print Setup, Print All", letter, true, "FilePrint"},
        {"Letter as the locale gives it, Print All", platform::defaultPageLayout(), false, "FilePrint"},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.name);
        scripted().whilePageSetup = [&page](platform::PageSetup& setup) { setup.layout = page.layout; };
        scripted().whilePrintDialog = [&page](QPrinter& printer) { printer.setPageLayout(page.layout); };
        if (page.inPrintSetup) {
            scripted().whilePrintDialog = nullptr;
            scripted().nextPageSetupAnswers.push_back(true);
            window->FilePrintSetup_Action();
        }
        const QString pdf = path(QString::fromLatin1(page.name) + QStringLiteral(".pdf"));
        scripted().nextPrintFiles.push_back(pdf);
        platform::menuCommands().dispatch(QString::fromLatin1(page.item), window);
        ASSERT_GE(testsupport::pdfPageCount(pdf), 2);
        EXPECT_TRUE(testsupport::printedWithinMargins(pdf, page.layout.fullRect(QPageLayout::Point).size(),
                                                      page.layout.margins(QPageLayout::Point)));
        EXPECT_EQ(testsupport::numberedWordsAmiss(pdf, words.prefix(), words.count()), QStringList());
        // Every day line whole, and the averages.
        const QStringList printed = printedLines(pdf);
        for (int row = 0; row < list().rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column <= DayTableColumns::kAverage; ++column)
                cells << list().cell(row, column);
            EXPECT_EQ(printed.count(cells.join(u' ')), 1) << cells.join(u' ').toStdString();
        }
        QStringList averages{QStringLiteral("Averages:")};
        for (const QLabel* label : {&window->StaticText1(), &window->StaticText2(), &window->StaticText3(),
                                    &window->StaticText4(), &window->StaticText5(), &window->StaticText6(),
                                    &window->StaticText23(), &window->StaticText22()})
            averages << label->text();
        EXPECT_EQ(printed.last(), averages.join(u' '));

        const double scale = drawnScale(pdf);
        ASSERT_GT(scale, 0);
        const QRectF printable = page.layout.paintRect(QPageLayout::Point);
        const bool printAll = QString::fromLatin1(page.item) != u"FilePrintSelected";
        const double kept = Globals::ps ? Globals::ps->layout.paintRect(QPageLayout::Point).height() : 0;
        const int holds = linesAPageHolds(printAll, kept / scale, printable.height() / scale);
        // Every page but the last is filled down to them: a part that would
        // pass the last line starts the next page whole, and the longest
        // here, a food text, takes up to four lines, so no page leaves more
        // than three lines empty at its foot.
        const std::vector<int> lowest = lowestBodyLines(pdf, scale);
        for (size_t i = 0; i + 1 < lowest.size(); ++i) {
            EXPECT_LE(lowest[i], holds - 1) << "page " << i + 1;
            EXPECT_GE(lowest[i], holds - 4) << "page " << i + 1;
        }
        // The detail texts wrap at the printable area's right edge: a line
        // breaks only where its next word and the blank before it would
        // pass the edge, so the longest ends within the widest word and a
        // blank of it.
        double reach = 0;
        double widest = 0;
        for (int p = 1; p <= testsupport::pdfPageCount(pdf); ++p)
            for (const auto& word : testsupport::pdfWords(pdf, p))
                if (word.text.startsWith(words.prefix())) {
                    reach = std::max(reach, word.xMax);
                    widest = std::max(widest, word.xMax - word.xMin);
                }
        const double blank = scale * testsupport::reportFontMetrics().horizontalAdvance(u' ');
        EXPECT_LE(reach, printable.right() + 0.5);
        EXPECT_GT(reach, printable.right() - widest - blank);
    }
}
