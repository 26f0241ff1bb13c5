#include "platform/ListBox.h"
#include "platform/ListboxPrintAll.h"

#include "support/PdfFiles.h"
#include "support/Printers.h"
#include "support/RecordingPage.h"
#include "support/ScriptedInteraction.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>

using testsupport::PageOperation;
using testsupport::RecordingPage;
using testsupport::scripted;

namespace {
// On the recording page at size 10 a line is 10 high, its ascent 7, and
// every character 5 wide.
struct Schedule {
    platform::ListBox list{3};

    explicit Schedule(const QString& widths = QStringLiteral("100,50,150"))
    {
        QFont font = list.font();
        font.setPixelSize(10);
        list.setFont(font);
        list.setHeading(0, QStringLiteral("Medication"));
        list.setHeading(1, QStringLiteral("Dosage"));
        list.setHeading(2, QStringLiteral("Schedule"));
        list.setColumnWidths(widths);
    }

    void add(const QString& medication, const QString& dosage, const QString& schedule)
    {
        list.addRowCells({medication, dosage, schedule});
    }

    RecordingPage printed(bool fit, int width = 600, int height = 800)
    {
        RecordingPage page(width, height);
        platform::ListboxPrintAll().print(list, fit, page);
        return page;
    }
};

const PageOperation* textNamed(const RecordingPage& page, const QString& text, int pageNumber = 1)
{
    for (const PageOperation& operation : page.operations)
        if (operation.kind == PageOperation::Text && operation.text == text && operation.page == pageNumber)
            return &operation;
    return nullptr;
}

// The vertical rules of one page, by their x.
std::vector<int> rulesOfPage(const RecordingPage& page, int number)
{
    std::vector<int> rules;
    for (const PageOperation& line : page.of(PageOperation::Line))
        if (line.page == number && line.x == line.x2) {
            EXPECT_EQ(line.y, 0);
            EXPECT_EQ(line.y2, page.height());
            EXPECT_EQ(line.color, QColor(221, 221, 221));
            rules.push_back(line.x);
        }
    return rules;
}
} // namespace

TEST(ListboxPrintAll, FittedColumnsFillThePageWidth)
{
    Schedule schedule;
    schedule.add(QStringLiteral("Insulin"), QStringLiteral("10 u"), QStringLiteral("before breakfast"));
    schedule.add(QStringLiteral("Metformin"), QStringLiteral("500 mg"), QStringLiteral("with supper"));
    const RecordingPage page = schedule.printed(true);

    // Scale 2: widths 200, 100 and 300 at 0, 200 and 300; no rule at 600.
    EXPECT_EQ(rulesOfPage(page, 1), (std::vector<int>{0, 200, 300}));
    // Headings narrower than their columns stand centred, on the baseline
    // of the first line, wrapped within the room from there to the column's
    // right edge.
    const struct { const char* text; int x; int wrap; } headings[] = {
        {"Medication", 75, 125}, {"Dosage", 235, 65}, {"Schedule", 430, 170},
    };
    for (const auto& heading : headings) {
        const PageOperation* drawn = textNamed(page, QString::fromLatin1(heading.text));
        ASSERT_TRUE(drawn) << heading.text;
        EXPECT_EQ(drawn->x, heading.x) << heading.text;
        EXPECT_EQ(drawn->y, 7) << heading.text;
        EXPECT_EQ(drawn->width, heading.wrap) << heading.text;
        EXPECT_FALSE(drawn->bold || drawn->italic || drawn->underline);
    }
    // The rule under the headings runs across the page at the heading row's height.
    const auto lines = page.of(PageOperation::Line);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().x, 0);
    EXPECT_EQ(lines.front().y, 10);
    EXPECT_EQ(lines.front().x2, 600);
    EXPECT_EQ(lines.front().y2, 10);

    // The first row 3 below the headings, the next 2 below it; cells 3 into
    // their columns, wrapped within the rest of the column.
    EXPECT_EQ(textNamed(page, QStringLiteral("Insulin"))->x, 3);
    EXPECT_EQ(textNamed(page, QStringLiteral("Insulin"))->y, 13 + 7);
    EXPECT_EQ(textNamed(page, QStringLiteral("10 u"))->x, 203);
    EXPECT_EQ(textNamed(page, QStringLiteral("before breakfast"))->x, 303);
    EXPECT_EQ(textNamed(page, QStringLiteral("before breakfast"))->width, 297);
    EXPECT_EQ(textNamed(page, QStringLiteral("Metformin"))->y, 25 + 7);

    // Only the first row is shaded, each cell over its own column.
    const auto shades = page.of(PageOperation::FillRect);
    ASSERT_EQ(shades.size(), 3u);
    const QRect expected[] = {{0, 13, 200, 10}, {200, 13, 100, 10}, {300, 13, 300, 10}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(QRect(shades[i].x, shades[i].y, shades[i].width, shades[i].height), expected[i]);
        EXPECT_EQ(shades[i].color, QColor(245, 245, 245));
    }
    EXPECT_EQ(page.pages, 1);
}

TEST(ListboxPrintAll, UnfittedColumnsKeepTheirWidthsAndRunPastThePage)
{
    Schedule schedule(QStringLiteral("300,200,250"));
    schedule.add(QStringLiteral("Insulin"), QStringLiteral("10 u"), QStringLiteral("at night"));
    const RecordingPage page = schedule.printed(false);
    EXPECT_EQ(rulesOfPage(page, 1), (std::vector<int>{0, 300, 500}));
    EXPECT_EQ(textNamed(page, QStringLiteral("at night"))->x, 503);
    EXPECT_EQ(textNamed(page, QStringLiteral("at night"))->width, 247);
}

TEST(ListboxPrintAll, CellsStandByTheirColumnsAlignment)
{
    Schedule schedule;
    schedule.list.setHeading(1, QStringLiteral("Dose123456"));
    schedule.list.setColumnAlignment(1, platform::ListBox::AlignRight);
    schedule.list.setColumnAlignment(2, platform::ListBox::AlignCenter);
    schedule.add(QStringLiteral("a"), QStringLiteral("10 u"), QStringLiteral("daily"));
    schedule.add(QStringLiteral("b"), QStringLiteral("1000 units"), QString(31, u'x'));
    const RecordingPage page = schedule.printed(false);

    // A heading as wide as its column starts 3 into it, and wraps within the rest.
    EXPECT_EQ(textNamed(page, QStringLiteral("Dose123456"))->x, 103);
    EXPECT_EQ(textNamed(page, QStringLiteral("Dose123456"))->width, 47);
    // Right: ends 3 before the edge, or starts 3 in when too wide.
    EXPECT_EQ(textNamed(page, QStringLiteral("10 u"))->x, 100 + 50 - 20 - 3);
    EXPECT_EQ(textNamed(page, QStringLiteral("1000 units"))->x, 103);
    // Centred: 150 + (150 - 25) / 2, or 3 in when too wide to centre.
    EXPECT_EQ(textNamed(page, QStringLiteral("daily"))->x, 212);
    EXPECT_EQ(textNamed(page, QString(31, u'x'))->x, 153);
}

TEST(ListboxPrintAll, WrappedCellsMakeTheRowAsTallAsTheTallest)
{
    Schedule schedule;
    // 32 characters in a column 100 wide: two lines of at most 20.
    schedule.add(QStringLiteral("take with plenty of water please"), QStringLiteral("10 u"), QStringLiteral("x"));
    schedule.add(QStringLiteral("next"), QString(), QString());
    schedule.add(QStringLiteral("third"), QString(), QString());
    const RecordingPage page = schedule.printed(false);
    EXPECT_EQ(textNamed(page, QStringLiteral("next"))->y, 13 + 20 + 2 + 7);
    // Each cell's shading has its own height; the second row has none.
    const auto shades = page.of(PageOperation::FillRect);
    ASSERT_EQ(shades.size(), 6u);
    EXPECT_EQ(shades[0].height, 20);
    EXPECT_EQ(shades[1].height, 10);
    EXPECT_EQ(shades[2].height, 10);
    EXPECT_EQ(shades[3].y, 13 + 20 + 2 + 10 + 2);
}

TEST(ListboxPrintAll, PagesBreakBeforeARowThatWouldNotFitAndRepeatTheHeadings)
{
    // Rows at 13, 25, 37 and 49 on a page 60 high; after the fourth the next
    // row's first line (61 + 7) would not fit.
    Schedule schedule;
    for (int i = 0; i < 6; ++i)
        schedule.add(QStringLiteral("row%1").arg(i), QString(), QString());
    schedule.list.setCellUnderline(3, 0, true);
    const RecordingPage page = schedule.printed(true, 600, 60);
    ASSERT_EQ(page.pages, 2);
    EXPECT_EQ(textNamed(page, QStringLiteral("row3"), 1)->y, 49 + 7);
    EXPECT_TRUE(textNamed(page, QStringLiteral("row3"), 1)->underline);
    EXPECT_EQ(textNamed(page, QStringLiteral("row4"), 2)->y, 13 + 7);
    for (int number = 1; number <= 2; ++number) {
        ASSERT_TRUE(textNamed(page, QStringLiteral("Medication"), number));
        EXPECT_FALSE(textNamed(page, QStringLiteral("Medication"), number)->underline);
        EXPECT_EQ(rulesOfPage(page, number), (std::vector<int>{0, 200, 300}));
    }
    // The rules of a page are drawn before it ends.
    const auto newPage = std::find_if(page.operations.begin(), page.operations.end(),
                                      [](const PageOperation& o) { return o.kind == PageOperation::NewPage; });
    EXPECT_EQ(std::prev(newPage)->kind, PageOperation::Line);
    // Row 4 is even: shaded on its new page.
    EXPECT_EQ(page.of(PageOperation::FillRect).size(), 9u);
    EXPECT_EQ(page.of(PageOperation::FillRect)[6].page, 2);

    // When the last row fills the page, no page of headings alone follows.
    Schedule exact;
    for (int i = 0; i < 4; ++i)
        exact.add(QStringLiteral("row%1").arg(i), QString(), QString());
    EXPECT_EQ(exact.printed(true, 600, 60).pages, 1);
}

TEST(ListboxPrintAll, ARowWhoseLastLineWouldNotFitGoesToTheNextPageWhole)
{
    // On a page 60 high rows start at 13 and 25; the third, three lines of
    // 20 characters, would have its last baseline at 37 + 20 + 7 = 64, so it
    // starts the next page. A row of seven lines is taller than any page: it
    // goes alone on one of its own, and the next row follows on another.
    const QString threeLines = QStringLiteral("aaaaaaaaaaaaaaaaaaaa bbbbbbbbbbbbbbbbbbbb cccccccccccccccccccc");
    const QString sevenLines = QStringLiteral("dddddddddddddddddddd ").repeated(7).trimmed();
    Schedule schedule;
    schedule.add(QStringLiteral("row0"), QString(), QString());
    schedule.add(QStringLiteral("row1"), QString(), QString());
    schedule.add(threeLines, QString(), QString());
    schedule.add(sevenLines, QString(), QString());
    schedule.add(QStringLiteral("row4"), QString(), QString());
    const RecordingPage page = schedule.printed(false, 600, 60);
    ASSERT_EQ(page.pages, 4);
    EXPECT_EQ(textNamed(page, QStringLiteral("row1"), 1)->y, 25 + 7);
    ASSERT_TRUE(textNamed(page, threeLines, 2));
    EXPECT_EQ(textNamed(page, threeLines, 2)->y, 13 + 7);
    ASSERT_TRUE(textNamed(page, sevenLines, 3));
    EXPECT_EQ(textNamed(page, sevenLines, 3)->y, 13 + 7);
    ASSERT_TRUE(textNamed(page, QStringLiteral("row4"), 4));
    EXPECT_EQ(textNamed(page, QStringLiteral("row4"), 4)->y, 13 + 7);
    for (int number = 1; number <= 4; ++number)
        EXPECT_TRUE(textNamed(page, QStringLiteral("Medication"), number)) << number;
}

TEST(ListboxPrintAll, EachCellPrintsInItsOwnStyle)
{
    Schedule schedule;
    schedule.add(QStringLiteral("bold"), QStringLiteral("italic"), QStringLiteral("plain"));
    schedule.add(QStringLiteral("plain2"), QStringLiteral("plain3"), QStringLiteral("underlined"));
    schedule.list.setCellBold(0, 0, true);
    schedule.list.setCellItalic(0, 1, true);
    schedule.list.setCellUnderline(1, 2, true);
    const RecordingPage page = schedule.printed(true);
    const struct { const char* text; bool bold, italic, underline; } cells[] = {
        {"bold", true, false, false}, {"italic", false, true, false}, {"plain", false, false, false},
        {"plain2", false, false, false}, {"underlined", false, false, true},
    };
    for (const auto& cell : cells) {
        const PageOperation* drawn = textNamed(page, QString::fromLatin1(cell.text));
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->bold, cell.bold) << cell.text;
        EXPECT_EQ(drawn->italic, cell.italic) << cell.text;
        EXPECT_EQ(drawn->underline, cell.underline) << cell.text;
        EXPECT_EQ(drawn->color, QColor(0, 0, 0));
        EXPECT_EQ(drawn->size, 10);
    }
}

// Rows that wrap onto several lines print whole, every word of them, on an
// upright page and on one turned in the print dialog.
TEST(ListboxPrintAll, EveryWordOfWrappedRowsPrintsUprightAndTurned)
{
    QTemporaryDir folder;
    const QString prefix = QStringLiteral("dose");
    Schedule schedule;
    int count = 0;
    const auto next = [&] { return prefix + QString::number(++count); };
    for (int row = 0; row < 120; ++row) {
        // Every third row's first cell wraps onto three lines or more.
        QStringList first{next()};
        for (int word = 0; row % 3 == 0 && word < 12; ++word)
            first << next();
        const QString medication = first.join(u' ');
        const QString dosage = next();
        schedule.add(medication, dosage, next());
    }
    for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        const bool turned = orientation == QPageLayout::Landscape;
        SCOPED_TRACE(turned ? "turned" : "upright");
        scripted().whilePrintDialog = [orientation](QPrinter& printer) { printer.setPageOrientation(orientation); };
        const QString pdf = folder.filePath(turned ? QStringLiteral("turned.pdf") : QStringLiteral("upright.pdf"));
        scripted().nextPageSetupAnswers.push_back(true);
        scripted().nextPrintFiles.push_back(pdf);
        platform::ListboxPrintAll().print(schedule.list, true);
        ASSERT_GE(testsupport::pdfPageCount(pdf), 3);
        EXPECT_EQ(testsupport::numberedWordsAmiss(pdf, prefix, count), QStringList());
        const QSizeF paper = turned ? testsupport::kLetterPaper.transposed() : testsupport::kLetterPaper;
        EXPECT_TRUE(testsupport::printedWithinMargins(pdf, paper));
    }
}

TEST(ListboxPrintAll, PrintsThroughItsOwnDialogsIntoAPdf)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("schedule.pdf"));
    Schedule schedule;
    schedule.add(QStringLiteral("Insulin"), QStringLiteral("10 u"), QStringLiteral("before breakfast"));
    schedule.add(QStringLiteral("Metformin"), QStringLiteral("500 mg"), QStringLiteral("with supper"));

    // Cancelling either dialog prints nothing.
    platform::ListboxPrintAll().print(schedule.list, true);
    EXPECT_EQ(scripted().pageSetupRuns, 1);
    EXPECT_EQ(scripted().printDialogRuns, 0);
    scripted().nextPageSetupAnswers.push_back(true);
    platform::ListboxPrintAll().print(schedule.list, true);
    EXPECT_EQ(scripted().printDialogRuns, 1);

    scripted().nextPageSetupAnswers.push_back(true);
    scripted().nextPrintFiles.push_back(pdf);
    platform::ListboxPrintAll().print(schedule.list, true);
    ASSERT_EQ(scripted().printDialogRuns, 2);
    ASSERT_TRUE(scripted().printDialogSetups[1].has_value());
    ASSERT_EQ(testsupport::pdfPageCount(pdf), 1);
    // The rules along the printable area's edges, and the shading, too.
    EXPECT_TRUE(testsupport::printedWithinMargins(pdf, testsupport::kLetterPaper));
    const QString text = testsupport::pdfText(pdf);
    for (const char* expected : {"Medication", "Dosage", "Schedule", "Insulin", "10 u", "before breakfast",
                                 "Metformin", "500 mg", "with supper"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;

    // The columns fill the printable width: the third starts halfway across.
    const QRectF printable = scripted().printDialogSetups[1]->layout.paintRect(QPageLayout::Point);
    int found = 0;
    for (const auto& word : testsupport::pdfWords(pdf, 1)) {
        if (word.text == u"Insulin") {
            EXPECT_NEAR(word.xMin, printable.left() + 3, 1.5);
            ++found;
        }
        if (word.text == u"before") {
            EXPECT_NEAR(word.xMin, printable.left() + int(printable.width()) / 2 + 3, 1.5);
            ++found;
        }
    }
    EXPECT_EQ(found, 2);
}

// A cell's text wraps within the room it is drawn in, from 3 inside its
// column's left edge to the rule at its right one: at no page width does a
// character of it pass that rule, where the next column's shading would
// cover it. The same holds for a heading too wide to be centred.
TEST(ListboxPrintAll, EveryCharacterOfEveryCellPrintsWithinItsColumnAtEveryPageWidth)
{
    QTemporaryDir folder;
    Schedule schedule;
    // Words of every length, each once, and the column each belongs to;
    // each row's cells a word longer than the last row's, so that at any
    // width some line ends just short of its column's edge.
    std::map<QString, int> columnOf;
    int count = 0;
    const auto words = [&](int column, int many) {
        QStringList text;
        for (int word = 0; word < many; ++word) {
            ++count;
            text << QStringLiteral("s%1").arg(count) + QString(count % 4, u'x');
            columnOf[text.last()] = column;
        }
        return text.join(u' ');
    };
    for (int column = 0; column < 3; ++column)
        schedule.list.setHeading(column, words(column, 4));
    // The headings' words, which every page repeats.
    std::set<QString> headingWords;
    for (const auto& [word, column] : columnOf)
        headingWords.insert(word);
    for (int row = 0; row < 24; ++row) {
        const QString medication = words(0, row + 1);
        const QString dosage = words(1, row + 1);
        schedule.add(medication, dosage, words(2, row + 1));
    }
    const int onScreen[] = {100, 50, 150};
    constexpr double inch = 72;
    const struct {
        const char* name;
        QPageLayout layout;
    } papers[] = {
        {"Letter turned, margins of 1.5 inches",
         QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                     QMarginsF(1.5 * inch, 1.5 * inch, 1.5 * inch, 1.5 * inch), QPageLayout::Point)},
        {"Letter", platform::defaultPageLayout(QLocale(QLocale::English, QLocale::UnitedStates))},
        {"Letter turned", QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                      QMarginsF(24, 24, 24, 24), QPageLayout::Point)},
        {"A5", QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(24, 24, 24, 24),
                           QPageLayout::Point)},
        {"A4, margins of 25 mm", QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                             QMarginsF(25, 25, 25, 25), QPageLayout::Millimeter)},
    };
    for (const auto& paper : papers) {
        SCOPED_TRACE(paper.name);
        scripted().whilePrintDialog = [&paper](QPrinter& printer) { printer.setPageLayout(paper.layout); };
        const QString pdf = folder.filePath(QString::fromLatin1(paper.name) + QStringLiteral(".pdf"));
        scripted().nextPageSetupAnswers.push_back(true);
        scripted().nextPrintFiles.push_back(pdf);
        platform::ListboxPrintAll().print(schedule.list, true);

        // The columns' edges: each on-screen width times the printable width over their sum.
        const QRectF printable = paper.layout.paintRect(QPageLayout::Point);
        const float scale = float(double(int(printable.width())) / 300);
        std::vector<double> edges{printable.left()};
        for (const int width : onScreen)
            edges.push_back(edges.back() + int(float(width) * scale));
        std::map<QString, int> found;
        const int pages = testsupport::pdfPageCount(pdf);
        ASSERT_GE(pages, 1);
        for (int page = 1; page <= pages; ++page)
            for (const auto& word : testsupport::pdfWords(pdf, page)) {
                ++found[word.text];
                const auto column = columnOf.find(word.text);
                if (column == columnOf.end()) {
                    ADD_FAILURE() << "page " << page << " has a word of no cell: " << word.text.toStdString();
                    continue;
                }
                EXPECT_GE(word.xMin, edges[size_t(column->second)]) << word.text.toStdString();
                EXPECT_LE(word.xMax, edges[size_t(column->second) + 1]) << word.text.toStdString();
            }
        for (const auto& [word, column] : columnOf)
            EXPECT_EQ(found[word], headingWords.contains(word) ? pages : 1) << word.toStdString();
    }
    scripted().whilePrintDialog = nullptr;
}

// A list wider on screen than the page prints scaled down, its cells
// wrapping onto more lines than they take on screen: a new page starts
// before every row that would not fit at the widths it prints at, so no row
// runs past the printable area's foot.
TEST(ListboxPrintAll, AListScaledDownBreaksItsPagesByTheRowsPrintedHeights)
{
    QTemporaryDir folder;
    testsupport::NumberedWords words(QStringLiteral("d"));
    // A third of the on-screen widths, about, on Letter's printable width.
    Schedule schedule(QStringLiteral("600,300,900"));
    // Printed at a third of their widths, the rows' first cells take about
    // one, three or five lines, several times what they take on screen.
    for (int row = 0; row < 90; ++row) {
        const int lines = 1 + 2 * (row % 3);
        const QString medication = words.next(4 * lines);
        const QString dosage = words.next(2);
        schedule.add(medication, dosage, words.next(3));
    }
    const QString pdf = folder.filePath(QStringLiteral("scaled.pdf"));
    scripted().nextPageSetupAnswers.push_back(true);
    scripted().nextPrintFiles.push_back(pdf);
    platform::ListboxPrintAll().print(schedule.list, true);

    const int pages = testsupport::pdfPageCount(pdf);
    ASSERT_GE(pages, 3);
    EXPECT_EQ(testsupport::numberedWordsAmiss(pdf, words.prefix(), words.count()), QStringList());
    // A line's last baseline stands within the printable area; only its
    // descent, under 3 points at this size, may hang below.
    const QRectF printable = platform::PageSetup().layout.paintRect(QPageLayout::Point);
    for (int page = 1; page <= pages; ++page)
        for (const auto& word : testsupport::pdfWords(pdf, page))
            EXPECT_LE(word.yMax, printable.bottom() + 3) << "page " << page << " " << word.text.toStdString();
}
