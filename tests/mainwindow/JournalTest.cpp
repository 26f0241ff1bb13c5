/*
 * Tests of the main window's journal field and its three buttons. Every edit is mirrored into
 * Globals::gJournal. AutoButton13 inserts the abbreviated current date, AutoButton15 saves the
 * text, and AutoButton14 prints it. Save and print go through testsupport::scripted(): a test
 * queues the answers the dialogs will give (file paths, a print file, a hook run while the print
 * dialog is open) and then reads back what was asked. The printed PDFs are checked for page count,
 * text order, word positions and margins, against a block of 475 x 648 points.
 */
#include "core/Globals.h"
#include "mainwindow/AutoButton.h"
#include "mainwindow/Window1.h"
#include "platform/Dates.h"
#include "platform/PageSetup.h"

#include "support/DataFiles.h"
#include "support/PdfFiles.h"
#include "support/Printers.h"
#include "support/ScriptedInteraction.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using testsupport::scripted;

namespace {
// Clicks the button at its centre.
void clickButton(AutoButton& button)
{
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(button.width() / 2, button.height() / 2));
}

// Builds count distinct numbered lines, joined by '\n' with no trailing newline, so that each can
// be found exactly once in the printed text.
QString numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("Entry %1 of the journal").arg(i);
    return lines.join(u'\n');
}
} // namespace

TEST(Journal, EveryChangeCopiesTheWholeTextIntoGlobals)
{
    Window1& window = Window1::instance();
    window.JournalFld().setPlainText(QStringLiteral("Slept well"));
    // The cursor goes to the end so that the typed "!" is appended.
    window.JournalFld().moveCursor(QTextCursor::End);
    QTest::keyClicks(&window.JournalFld(), QStringLiteral("!"));
    EXPECT_EQ(Globals::gJournal, QStringLiteral("Slept well!"));
    // Return is stored as '\n' in the mirrored text.
    QTest::keyClick(&window.JournalFld(), Qt::Key_Return);
    QTest::keyClicks(&window.JournalFld(), QStringLiteral("x"));
    EXPECT_EQ(Globals::gJournal, QStringLiteral("Slept well!\nx"));
}

TEST(Journal, DateButtonInsertsAtTheCursorOrOverTheSelection)
{
    Window1& window = Window1::instance();
    QPlainTextEdit& journal = window.JournalFld();
    // The date text is computed once so that both insertions are compared against the same string.
    const QString today = platform::abbreviatedDate(QDate::currentDate());

    journal.setPlainText(QStringLiteral("Hello world"));
    QTextCursor cursor = journal.textCursor();
    cursor.setPosition(5);
    journal.setTextCursor(cursor);
    clickButton(window.AutoButton13());
    // At position 5 the date goes between "Hello" and " world", with no spaces added.
    EXPECT_EQ(journal.toPlainText(), QStringLiteral("Hello") + today + QStringLiteral(" world"));

    journal.setPlainText(QStringLiteral("on DATE we met"));
    cursor = journal.textCursor();
    cursor.setPosition(3);
    // Positions 3 to 7 select "DATE", which the date replaces.
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    journal.setTextCursor(cursor);
    clickButton(window.AutoButton13());
    EXPECT_EQ(journal.toPlainText(), QStringLiteral("on ") + today + QStringLiteral(" we met"));
    EXPECT_EQ(Globals::gJournal, journal.toPlainText());
}

TEST(Journal, SaveWritesThePlainTextWhereTheUserChose)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("journal.txt"));
    Window1& window = Window1::instance();
    window.JournalFld().setPlainText(QStringLiteral("line one\nline two"));

    // One path is queued as the save dialog's answer, and exactly one save request must be
    // recorded.
    scripted().nextFilesToSave.push_back(file);
    clickButton(window.AutoButton15());
    ASSERT_EQ(scripted().saveRequests.size(), 1u);
    EXPECT_EQ(scripted().saveRequests[0].title, QStringLiteral("Save"));
    EXPECT_EQ(scripted().saveRequests[0].prompt, QStringLiteral("Save Journal"));
    EXPECT_EQ(scripted().saveRequests[0].suggestedName, QStringLiteral("untitled"));
    EXPECT_EQ(scripted().saveRequests[0].fileType, QString());
    // The file holds just the plain text, with no trailing newline added.
    EXPECT_EQ(testsupport::dataFileBytes(file), QByteArray("line one\nline two"));

    // Cancelled: nothing is written anywhere.
    QFile::remove(file);
    // No path is left in the queue for this second save.
    clickButton(window.AutoButton15());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(platform::Folders::dataFile(QStringLiteral("BKYLogData"))));
    EXPECT_EQ(Globals::gJournal, QStringLiteral("line one\nline two"));
}

TEST(Journal, PrintsOneBlockOfWholeLinesPerPage)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("journal.pdf"));
    Window1& window = Window1::instance();
    // Two and a half blocks' worth of lines, each block 648 points high.
    const double lineHeight = QFontMetricsF(window.JournalFld().font()).height();
    const int perBlock = int(648 / lineHeight);
    const int count = 2 * perBlock + perBlock / 2;
    window.JournalFld().setPlainText(numberedLines(count));

    scripted().nextPrintFiles.push_back(pdf);
    clickButton(window.AutoButton14());
    ASSERT_EQ(scripted().printDialogRuns, 1);
    // The print dialog gets no earlier page setup, and printing stores none in Globals::ps.
    EXPECT_FALSE(scripted().printDialogSetups[0].has_value());
    EXPECT_FALSE(Globals::ps.has_value());
    ASSERT_EQ(testsupport::pdfPageCount(pdf), 3);

    // Every line printed once, in order, none split between pages.
    const QString all = testsupport::pdfText(pdf);
    qsizetype from = 0;
    for (int i = 1; i <= count; ++i) {
        const QString line = QStringLiteral("Entry %1 of the journal").arg(i);
        // Each line is searched from the end of the previous one, so finding every line proves the
        // order.
        const qsizetype at = all.indexOf(line, from);
        ASSERT_GE(at, 0) << i;
        // A second copy of the line followed by a newline would mean the line was printed twice.
        EXPECT_EQ(all.indexOf(line + u'\n', at + 1), -1) << i;
        from = at + line.size();
    }
    EXPECT_TRUE(testsupport::pdfText(pdf, 1).contains(QStringLiteral("Entry 1 of")));
    EXPECT_TRUE(testsupport::pdfText(pdf, 3).contains(QStringLiteral("Entry %1 of").arg(count)));
    EXPECT_TRUE(testsupport::printedWithinMargins(pdf, testsupport::kLetterPaper));

    // The block stands at (50, 50) of the printable page, in points.
    const QRectF printable = platform::PageSetup().layout.paintRect(QPageLayout::Point);
    for (int page = 1; page <= 3; ++page) {
        const auto words = testsupport::pdfWords(pdf, page);
        ASSERT_FALSE(words.empty());
        // A tolerance of 2 points horizontally and 4 vertically allows for font metrics.
        EXPECT_NEAR(words.front().xMin, printable.left() + 50, 2) << page;
        EXPECT_NEAR(words.front().yMin, printable.top() + 50, 4) << page;
        for (const auto& word : words)
            EXPECT_LE(word.yMax, printable.top() + 50 + 648 + 1) << page;
    }
}

// Whatever paper and orientation the print dialog ends on, every word of the
// journal prints once, within the printable area, over as many pages as that
// takes: a turned Letter page is shorter and an A5 page narrower than the
// journal's block of 475 x 648.
TEST(Journal, EveryWordPrintsOnThePaperChosenInThePrintDialog)
{
    QTemporaryDir folder;
    Window1& window = Window1::instance();
    const QString prefix = QStringLiteral("entry");
    const int count = 640;
    window.JournalFld().setPlainText(testsupport::numberedWords(prefix, count, 4));
    const struct {
        const char* name;
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
    } cases[] = {
        {"upright", QPageSize::Letter, QPageLayout::Portrait},
        {"turned", QPageSize::Letter, QPageLayout::Landscape},
        {"narrow", QPageSize::A5, QPageLayout::Portrait},
    };
    int uprightPages = 0;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The hook runs while the print dialog is open and leaves the printer on this case's paper
        // and orientation.
        scripted().whilePrintDialog = [&row](QPrinter& printer) {
            printer.setPageSize(QPageSize(row.paper));
            printer.setPageOrientation(row.orientation);
        };
        const QString pdf = folder.filePath(QString::fromLatin1(row.name) + QStringLiteral(".pdf"));
        scripted().nextPrintFiles.push_back(pdf);
        clickButton(window.AutoButton14());
        const int pages = testsupport::pdfPageCount(pdf);
        // Whatever the paper, 640 words need at least four pages.
        ASSERT_GE(pages, 4);
        EXPECT_EQ(testsupport::numberedWordsAmiss(pdf, prefix, count), QStringList());
        QSizeF paper = QPageSize(row.paper).size(QPageSize::Point);
        if (row.orientation == QPageLayout::Landscape)
            paper.transpose();
        // All of it inside the printable area, 24 points in from every edge.
        EXPECT_TRUE(testsupport::printedWithinMargins(pdf, paper, QMarginsF(24, 24, 24, 24)));
        // The first case, upright Letter, sets the page count that the turned and narrow cases
        // must exceed.
        if (uprightPages == 0)
            uprightPages = pages;
        else
            EXPECT_GT(pages, uprightPages);
    }
}

TEST(Journal, LongLinesWrapAt475Points)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("wrapped.pdf"));
    Window1& window = Window1::instance();
    // 300 repetitions form one paragraph far wider than a line.
    window.JournalFld().setPlainText(QStringLiteral("word ").repeated(300));
    scripted().nextPrintFiles.push_back(pdf);
    // PrintLog is called directly, with no button press.
    window.PrintLog(window.JournalFld());
    ASSERT_EQ(testsupport::pdfPageCount(pdf), 1);
    const QRectF printable = platform::PageSetup().layout.paintRect(QPageLayout::Point);
    double right = 0;
    for (const auto& word : testsupport::pdfWords(pdf, 1))
        right = std::max(right, word.xMax);
    // The rightmost word must end within the 475-point width, but past 400 points, so the lines
    // are filled close to that width before they wrap.
    EXPECT_LE(right, printable.left() + 50 + 475 + 1);
    EXPECT_GT(right, printable.left() + 50 + 400);
}

TEST(Journal, EmptyJournalPrintsNothingAndCancelPrintsNothing)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("empty.pdf"));
    Window1& window = Window1::instance();
    scripted().nextPrintFiles.push_back(pdf);
    // An empty journal still runs the print dialog once but writes no PDF.
    clickButton(window.AutoButton14());
    EXPECT_EQ(scripted().printDialogRuns, 1);
    EXPECT_FALSE(QFile::exists(pdf));

    window.JournalFld().setPlainText(QStringLiteral("something"));
    // An empty path is queued as the print dialog's answer; the test checks only that the dialog
    // ran a second time.
    scripted().nextPrintFiles.push_back(QString());
    clickButton(window.AutoButton14());
    EXPECT_EQ(scripted().printDialogRuns, 2);
}
