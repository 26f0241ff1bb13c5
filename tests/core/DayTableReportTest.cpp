/*
 * Drives DayTableReport's layout through a recording sheet that logs the heading, each page break
 * and each placed line, with text measured at ten units per character. The tests check how many
 * body lines fit on a page, how detail texts wrap, and where layOut puts day lines, medication,
 * exercise and food details, and the closing averages line. They also cover page breaks and texts
 * that run over several pages. layOut asks the sheet for the row count, the rows it prints, each
 * day's details and the width measure, then reports every placement through the sheet's line
 * callbacks. A final randomized test checks that no line passes a page bottom or lands on a line
 * already taken.
 */
#include "core/DayTableReport.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <random>

using DayTableReport::Variant;

namespace {

// Ten units per character: a detail line holds 45 characters.
double tenPerCharacter(QStringView text)
{
    // At the width of 450 used below, this gives 45 characters a line.
    return 10.0 * double(text.size());
}

// A sheet that writes down what the report puts where.
struct RecordingSheet : DayTableReport::Sheet {
    // These fields feed layOut; an empty printed list means every row prints.
    int rows = 0;
    std::vector<bool> printed;
    std::map<int, DayTableReport::DayDetails> daysDetails;
    // Counts calls, so tests can check that details are fetched only when an option needs them.
    int detailsAsked = 0;

    // Starts at 1 and grows with each newPage, so each placed line carries its page.
    int page = 1;
    QStringList parts;
    struct Placed {
        int page;
        int line;
        QString what;
    };
    // Kept apart from parts so the overlap test can look up each page and line.
    std::vector<Placed> placed;

    int rowCount() override { return rows; }
    bool printsRow(int row) override { return printed.empty() || printed[size_t(row)]; }
    DayTableReport::DayDetails details(int row) override
    {
        ++detailsAsked;
        // Rows never filled get default details from the map's operator[].
        return daysDetails[row];
    }
    DayTableReport::TextWidth textWidth() override { return tenPerCharacter; }
    void headingBlock() override { parts << QStringLiteral("heading"); }
    void newPage() override
    {
        ++page;
        parts << QStringLiteral("page %1").arg(page);
    }
    void dayLine(int row, int line) override { place(line, QStringLiteral("day %1").arg(row)); }
    void detailLine(QStringView label, QStringView text, int line) override
    {
        place(line, label.toString() + text.toString());
    }
    void averagesLine(int line) override { place(line, QStringLiteral("averages")); }

    void place(int line, const QString& what)
    {
        parts << QStringLiteral("%1: %2").arg(line).arg(what);
        placed.push_back({page, line, what});
    }
};

// With the default eight-letter word, n words take 9n - 1 characters: five take 44.
QString words(int count, const QString& word = QStringLiteral("abcdefgh"))
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << word;
    return list.join(u' ');
}

} // namespace

TEST(DayTableReport, LinesPerPage)
{
    struct Case {
        Variant variant;
        // The result is the smaller of two values. One is a body height over the line height: 650,
        // or 450 for Print All when the setup page is short, as at 600 against 601. The other is
        // the printable height less 80 and the last argument, over the line height, less one. The
        // result never falls below 1, not even for a zero line height.
        double lineHeight, setupPageHeight, printableHeight;
        int expected;
    } cases[] = {
        {Variant::PrintAll, 15, 792, 792, 43},       // 650 / 15
        {Variant::PrintAll, 15, 601, 792, 43},
        {Variant::PrintAll, 15, 600, 600, 30},       // 450 / 15
        {Variant::PrintSelected, 15, 600, 792, 43},  // 650 / 15 whatever the setup says
        {Variant::PrintAll, 13.97, 842, 822, 46},
        // A page too short for 650: the averages line, two below the last
        // body line, still ends above its bottom: (600 - 80 - 3) / 15 - 1.
        {Variant::PrintSelected, 15, 600, 600, 33},
        {Variant::PrintAll, 15, 792, 500, 26},
        {Variant::PrintAll, 15, 792, 50, 1},
        {Variant::PrintAll, 0, 792, 792, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DayTableReport::linesPerPage(c.variant, c.lineHeight, c.setupPageHeight, c.printableHeight, 3),
                  c.expected)
            << c.lineHeight << " " << c.setupPageHeight << " " << c.printableHeight;
}

TEST(DayTableReport, TextsBreakIntoLinesNoWiderThanTheWidth)
{
    const auto wrap = [](QStringView text) { return DayTableReport::wrapLines(text, 450, tenPerCharacter); };
    EXPECT_EQ(wrap(u""), QStringList());
    EXPECT_EQ(wrap(u"Walked 30 min"), QStringList{"Walked 30 min"});
    // CR, LF and CR LF each end exactly one line.
    EXPECT_EQ(wrap(u"one\rtwo\nthree\r\nfour"), (QStringList{"one", "two", "three", "four"}));
    // A final line break leaves an empty last line; an empty line is a line.
    EXPECT_EQ(wrap(u"one\r\rtwo\r"), (QStringList{"one", "", "two", ""}));
    // Nine words of 8 are 80 characters: five words (44) fit, six (53) do not.
    const QString twoLines = words(9) + u'\r' + QStringLiteral("short");
    EXPECT_EQ(wrap(twoLines), (QStringList{words(5), words(4), "short"}));
    // countLines gives the same count as the size of wrapLines' list.
    EXPECT_EQ(DayTableReport::countLines(twoLines, 450, tenPerCharacter), 3);
    // Blanks at a break go; a word wider than a line breaks where it must.
    EXPECT_EQ(wrap(QString(words(5) + QStringLiteral("      ") + words(1))), (QStringList{words(5), words(1)}));
    // A 100-character word breaks at every 45 characters: 45, 45 and 10.
    EXPECT_EQ(wrap(QString(100, u'x')), (QStringList{QString(45, u'x'), QString(45, u'x'), QString(10, u'x')}));
    // The long word does not fit after "ab ", so it starts its own line and then breaks at 45.
    EXPECT_EQ(wrap(QString(QStringLiteral("ab ") + QString(60, u'x'))), (QStringList{"ab", QString(45, u'x'), QString(15, u'x')}));
}

TEST(DayTableReport, DaysWithoutDetailsTakeTwoLinesAndTheAveragesCloseTheReport)
{
    RecordingSheet empty;
    DayTableReport::layOut(empty, 43, {});
    EXPECT_EQ(empty.parts, (QStringList{"heading", "3: averages"}));

    RecordingSheet three;
    three.rows = 3;
    DayTableReport::layOut(three, 43, {});
    EXPECT_EQ(three.parts, (QStringList{"heading", "2: day 0", "4: day 1", "6: day 2", "9: averages"}));
    // No option is set, so no day's details are asked for.
    EXPECT_EQ(three.detailsAsked, 0);

    // Print Selected: the rows it skips take no line.
    RecordingSheet selected;
    selected.rows = 5;
    selected.printed = {false, true, false, false, true};
    DayTableReport::layOut(selected, 43, {});
    EXPECT_EQ(selected.parts, (QStringList{"heading", "2: day 1", "4: day 4", "7: averages"}));
}

TEST(DayTableReport, PagesBreakBeforeALineWouldPassTheLast)
{
    // K = 5: body lines 0 to 4; the first page starts at line 2.
    RecordingSheet sheet;
    sheet.rows = 5;
    DayTableReport::layOut(sheet, 5, {});
    EXPECT_EQ(sheet.parts, (QStringList{"heading", "2: day 0", "4: day 1", "page 2", "0: day 2", "2: day 3",
                                        "4: day 4", "page 3", "1: averages"}));
}

TEST(DayTableReport, DetailLinesFollowTheirDayAsTheOptionsAsk)
{
    RecordingSheet sheet;
    sheet.rows = 2;
    // The fields are medication, exercise, food, and the medication section's line count. A
    // trailing CR adds no printed line.
    sheet.daysDetails[0] = {"Insulin     10 u     8:00\rMetformin     500 mg     \r", "Walked 30 min",
                            "Oats\rSoup", 3};
    sheet.daysDetails[1] = {"", "", "", 1};
    DayTableReport::layOut(sheet, 43, {true, true, true});
    EXPECT_EQ(sheet.parts, (QStringList{"heading", "2: day 0", "3: Medication: Insulin     10 u     8:00",
                                        "4: Metformin     500 mg     ", "5: Exercise: Walked 30 min",
                                        "6: Food: Oats", "7: Soup", "9: day 1", "12: averages"}));
    // Details are asked for once per printed day.
    EXPECT_EQ(sheet.detailsAsked, 2);

    RecordingSheet foodOnly;
    foodOnly.rows = 1;
    foodOnly.daysDetails[0] = sheet.daysDetails[0];
    DayTableReport::layOut(foodOnly, 43, {false, false, true});
    EXPECT_EQ(foodOnly.parts, (QStringList{"heading", "2: day 0", "3: Food: Oats", "4: Soup", "7: averages"}));
}

TEST(DayTableReport, MedicationTestsOneLineMoreThanItPrints)
{
    // Two medication rows and the closing line: the test asks for three
    // lines, two are printed. At line 1 of K = 4 that starts a new page.
    RecordingSheet sheet;
    sheet.rows = 1;
    sheet.daysDetails[0] = {"A     1     \rB     2     \r", "", "", 3};
    DayTableReport::layOut(sheet, 4, {true, false, false});
    EXPECT_EQ(sheet.parts, (QStringList{"heading", "2: day 0", "page 2", "0: Medication: A     1     ", "1: B     2     ",
                                        "4: averages"}));

    // A file without its closing line counts as many lines as it prints,
    // and what follows does not cover the last of them.
    RecordingSheet unclosed;
    unclosed.rows = 2;
    unclosed.daysDetails[0] = {"A     1     \rB     2     \r", "", "Toast", 2};
    DayTableReport::layOut(unclosed, 43, {true, false, true});
    EXPECT_EQ(unclosed.parts, (QStringList{"heading", "2: day 0", "3: Medication: A     1     ", "4: B     2     ",
                                           "5: Food: Toast", "7: day 1", "10: averages"}));
}

TEST(DayTableReport, ATextLongerThanAPageGoesOnOverTheNextPages)
{
    RecordingSheet sheet;
    sheet.rows = 2;
    QStringList food;
    for (int i = 1; i <= 12; ++i)
        food << QStringLiteral("meal %1").arg(i);
    sheet.daysDetails[0] = {"", "", food.join(u'\r'), 0};
    DayTableReport::layOut(sheet, 5, {false, false, true});
    // Twelve lines on pages of five: the text starts a fresh page and runs
    // on, no blank page, no line past line 4.
    EXPECT_EQ(sheet.parts,
              (QStringList{"heading", "2: day 0", "page 2", "0: Food: meal 1", "1: meal 2", "2: meal 3", "3: meal 4",
                           "4: meal 5", "page 3", "0: meal 6", "1: meal 7", "2: meal 8", "3: meal 9", "4: meal 10",
                           "page 4", "0: meal 11", "1: meal 12", "3: day 1", "6: averages"}));
}

TEST(DayTableReport, NothingPassesThePageBottomOrCoversAnything)
{
    // A fixed seed makes every run lay out the same days.
    std::mt19937 random(16);
    const auto text = [&random](int most) {
        QStringList lines;
        // Up to most lines, each of 1 to 30 four-letter words, so a single line can wrap several
        // times.
        const int count = int(random() % unsigned(most + 1));
        for (int i = 0; i < count; ++i)
            lines << words(1 + int(random() % 30), QStringLiteral("food"));
        return lines.join(u'\r');
    };
    for (const int k : {3, 7, 20, 46}) {
        RecordingSheet sheet;
        sheet.rows = 60;
        for (int row = 0; row < sheet.rows; ++row) {
            // Zero to three medication rows, each ended by CR. The section count is the row count,
            // or one more when the closing line is there.
            const int medications = int(random() % 4);
            QString medication;
            for (int i = 0; i < medications; ++i)
                medication += words(1 + int(random() % 12), QStringLiteral("pill")) + u'\r';
            // At K = 46 the food can run to 60 lines, more than a page holds.
            sheet.daysDetails[row] = {medication, text(3), text(k == 46 ? 60 : 8),
                                      medications + int(random() % 2)};
        }
        DayTableReport::layOut(sheet, k, {true, true, true});
        std::map<std::pair<int, int>, QString> taken;
        int pages = 0;
        for (const auto& placed : sheet.placed) {
            // The averages may go down to K + 1; every other line must stay at or above K - 1.
            const int lowest = placed.what == u"averages" ? k + 1 : k - 1;
            EXPECT_GE(placed.line, 0) << k;
            EXPECT_LE(placed.line, lowest) << k << " " << placed.what.toStdString();
            // emplace fails when that page and line already hold something, which would mean one
            // line covers another.
            EXPECT_TRUE(taken.emplace(std::pair(placed.page, placed.line), placed.what).second)
                << k << " page " << placed.page << " line " << placed.line;
            pages = std::max(pages, placed.page);
        }
        // Every page holds something.
        EXPECT_EQ(pages, sheet.page) << k;
        for (int page = 1; page <= pages; ++page)
            EXPECT_TRUE(std::any_of(sheet.placed.begin(), sheet.placed.end(),
                                    [page](const auto& placed) { return placed.page == page; }))
                << k << " page " << page;
    }
}
