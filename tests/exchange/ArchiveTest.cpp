/*
 * Tests the main window's archive commands. One archives selected days to a text file through a
 * scripted save dialog; another opens an archive in the single viewer window, which prints to PDF.
 * scripted() records every dialog, message and print run, and hands out the next queued file name,
 * so each test queues names before it triggers a command. The fixture fills the day table,
 * dispatches the open command and writes raw archive files.
 */
#include "ExchangeTesting.h"

#include "platform/FileTypes.h"
#include "platform/MenuCommands.h"
#include "platform/PageSetup.h"
#include "shell/FileTypes1.h"

#include "support/PdfFiles.h"

#include <QPrinter>

using testsupport::scripted;

namespace {

class Archive : public testsupport::ExchangeTest {
protected:
    // The first day's readings average 7.16 (5.5, 7.1, 8, 6 and 9.2 over five), shown as "AV:
    // 7.2". Its last two fields do not reach the archive line, and the third day has only its
    // date.
    void threeDays()
    {
        setDays({{"12/1/26", "5.5", "", "7.1", "8", "", "6", "9.2", "", "70.4"},
                 {"12/2/26", "6", "7", "8", "9", "10", "11", "12"},
                 {"12/3/26"}});
    }

    void openArchive(const QString& file)
    {
        // The scripted open dialog takes the queued name, so it must be pushed before the command
        // runs; an empty name acts as a cancelled dialog.
        scripted().nextFilesToOpen.push_back(file);
        ASSERT_TRUE(platform::menuCommands().dispatch(QStringLiteral("FileOpenArchivedDays"), window));
    }

    void writeFile(const QString& file, const QByteArray& bytes)
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    // Opens an archive of numbered words, so many to a line, an empty line
    // between two lines as an archive has.
    void openNumberedWords(const QString& name, const QString& prefix, int count, int perLine)
    {
        // Every line feed becomes "\r\r", the same break the archive command writes between lines.
        const QString archive = path(name);
        writeFile(archive,
                  testsupport::numberedWords(prefix, count, perLine).replace(u'\n', QStringLiteral("\r\r")).toUtf8());
        openArchive(archive);
    }
};

} // namespace

TEST_F(Archive, FewerThanTwoSelectedDaysAskForMore)
{
    threeDays();
    // Neither no selection nor a single row may be archived: each shows the message and opens no
    // save dialog. reset clears the previous record so the messages compare exactly.
    for (const auto& rows : {std::initializer_list<int>{}, std::initializer_list<int>{1}}) {
        select(rows);
        scripted().reset();
        EXPECT_TRUE(platform::menuCommands().dispatch(QStringLiteral("FileArchiveSelectedDays"), window));
        EXPECT_EQ(scripted().messages, QStringList{"Please select 2 or more rows to archive"});
        EXPECT_TRUE(scripted().saveRequests.empty());
    }
}

TEST_F(Archive, SelectedDaysInTheTablesOrderWithCarriageReturns)
{
    threeDays();
    // Two presses on the date header reverse the table's order, so the archived lines follow the
    // table rather than date order.
    window->ListBox1_HeaderPressed(0);
    window->ListBox1_HeaderPressed(0);  // 12/3, 12/2, 12/1
    list().clearSelection();
    // After the sort, rows 0 and 2 hold the third and first days, written in that order.
    list().setSelected(2, true);
    list().setSelected(0, true);
    const QString averages = window->StaticText1().text();
    const QString file = path(QStringLiteral("my days"));
    scripted().nextFilesToSave.push_back(file);
    window->FileArchiveSelectedDays_Action();

    ASSERT_EQ(scripted().saveRequests.size(), 1u);
    EXPECT_EQ(scripted().saveRequests[0].title, QStringLiteral("Save archive"));
    EXPECT_EQ(scripted().saveRequests[0].prompt, QStringLiteral("Enter name"));
    EXPECT_EQ(scripted().saveRequests[0].suggestedName, QStringLiteral("untitled"));
    EXPECT_EQ(scripted().saveRequests[0].fileType, QString());
    // Every line ends with two carriage returns and the file with one extra line feed. An empty
    // day shows "--" in each of its seven columns and nothing after "AV:".
    EXPECT_EQ(testsupport::dataFileBytes(file),
              QByteArray("12/3/26     --     --     --     --     --     --     --     AV: \r\r"
                         "12/1/26     5.5     --     7.1     8     --     6     9.2     AV: 7.2\r\r\n"));
    // Nothing else changes: the table, its selection, the averages, the data folder.
    EXPECT_EQ(list().selectedRows(), (std::vector<int>{0, 2}));
    EXPECT_EQ(window->StaticText1().text(), averages);
    // Archiving must not save the day table.
    EXPECT_FALSE(QFile::exists(testsupport::dayTableFile()));

    // A cancelled dialog writes nothing.
    QFile::remove(file);
    // No queued name is left, so the save dialog acts as cancelled.
    window->FileArchiveSelectedDays_Action();
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(Archive, TheViewerShowsAnyLineEndAliveUnderTheFilesName)
{
    const QString archive = path(QStringLiteral("days archive"));
    const QString shown = QStringLiteral("12/1/26     5     AV: 5\n\n12/2/26     6     AV: 6\n\n");
    // Carriage-return pairs, CRLF pairs and line-feed pairs must all show as lines separated by a
    // blank line.
    for (const QByteArray& bytes : {QByteArray("12/1/26     5     AV: 5\r\r12/2/26     6     AV: 6\r\r\n"),
                                    QByteArray("12/1/26     5     AV: 5\r\n\r\n12/2/26     6     AV: 6\r\n\r\n"),
                                    QByteArray("12/1/26     5     AV: 5\n\n12/2/26     6     AV: 6\n\n")}) {
        writeFile(archive, bytes);
        openArchive(archive);
        ASSERT_TRUE(archiveWindow::hasInstance());
        archiveWindow& viewer = archiveWindow::instance();
        EXPECT_TRUE(viewer.isVisible());
        EXPECT_EQ(viewer.windowTitle(), QStringLiteral("days archive"));
        EXPECT_EQ(viewer.EditField1().toPlainText(), shown) << bytes.toStdString();
        EXPECT_TRUE(viewer.EditField1().isReadOnly());
    }
    // One open request is recorded per pass of the loop.
    ASSERT_EQ(scripted().openRequests.size(), 3u);
    EXPECT_EQ(scripted().openRequests[0].title, QStringLiteral("Select an archive file"));
    EXPECT_EQ(scripted().openRequests[0].fileType, QStringLiteral("text"));
    // An archive saved without an extension is offered by the "text" filter.
    FileTypes1::initialise();
    EXPECT_EQ(platform::FileTypes::dialogFilter(QStringLiteral("text")), QStringLiteral("All files (*)"));

    // The open viewer is reused; an empty file shows an empty viewer.
    archiveWindow* first = &archiveWindow::instance();
    const QString empty = path(QStringLiteral("nothing.txt"));
    writeFile(empty, "");
    openArchive(empty);
    EXPECT_EQ(&archiveWindow::instance(), first);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("nothing.txt"));
    EXPECT_EQ(first->EditField1().toPlainText(), QString());

    // OK closes it; a cancelled dialog or a missing file opens none.
    first->PushButton2().click();
    // The viewer is deleted later, so deferred deletes must run before hasInstance can report
    // none.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(archiveWindow::hasInstance());
    openArchive(QString());
    openArchive(path(QStringLiteral("missing")));
    EXPECT_FALSE(archiveWindow::hasInstance());
}

TEST_F(Archive, PrintPutsTheTitleOnPageOneAndBlocksOfTextOnEveryPage)
{
    QStringList lines;
    for (int i = 1; i <= 100; ++i)
        lines << QStringLiteral("12/%1/26     5.%1     AV: 5.%1").arg(i);
    const QString archive = path(QStringLiteral("hundred days"));
    writeFile(archive, lines.join(QStringLiteral("\r\r")).toUtf8() + "\r\r\n");
    openArchive(archive);
    archiveWindow& viewer = archiveWindow::instance();

    const QString pdf = path(QStringLiteral("archive.pdf"));
    scripted().nextPrintFiles.push_back(pdf);
    viewer.PushButton1().click();
    ASSERT_EQ(scripted().printDialogRuns, 1);
    // The viewer gives the print dialog no preset setup.
    EXPECT_FALSE(scripted().printDialogSetups[0].has_value());

    // 201 lines of text, the last two empty, in blocks 648 high of 13-point
    // lines: at least four pages, the last of them not empty.
    const int pages = testsupport::pdfPageCount(pdf);
    ASSERT_GE(pages, 4);
    EXPECT_TRUE(testsupport::printedWithinMargins(pdf, testsupport::kLetterPaper));
    // The printable area of the default page setup, in points, is the frame the text block is
    // placed in.
    const QRectF printable = platform::PageSetup().layout.paintRect(QPageLayout::Point);
    for (int page = 1; page <= pages; ++page) {
        const auto words = testsupport::pdfWords(pdf, page);
        ASSERT_FALSE(words.empty()) << page;
        const auto& first = words.front();
        // Page one starts with the title near the top. Later pages start at the block's top, 60
        // below the printable top, and all pages start 50 in from its left.
        if (page == 1) {
            EXPECT_EQ(first.text, QStringLiteral("hundred"));
            EXPECT_NEAR(first.xMin, printable.left() + 50, 2);
            EXPECT_LT(first.yMax, printable.top() + 55);
        } else {
            EXPECT_NEAR(first.xMin, printable.left() + 50, 2) << page;
            EXPECT_NEAR(first.yMin, printable.top() + 60, 4) << page;
        }
        for (const auto& word : words) {
            // No word passes the block of 475 wide and 648 high, allowing one point of slack.
            EXPECT_LE(word.xMax, printable.left() + 50 + 475 + 1) << page;
            EXPECT_LE(word.yMax, printable.top() + 60 + 648 + 1) << page;
        }
    }
    // Every line once, in order (the PDF's text spaces words its own way).
    QStringList printed;
    // Empty lines are dropped and spacing is simplified on both sides before the lines are
    // compared.
    for (const QString& line : testsupport::pdfText(pdf).split(u'\n'))
        if (!line.trimmed().isEmpty())
            printed << line.simplified();
    QStringList expected{QStringLiteral("hundred days")};
    for (const QString& line : lines)
        expected << line.simplified();
    EXPECT_EQ(printed, expected);

    // A cancelled dialog prints nothing.
    QFile::remove(pdf);
    // No print file is queued, so the print dialog acts as cancelled.
    viewer.PushButton1().click();
    EXPECT_FALSE(QFile::exists(pdf));
}

// An archive printed on a turned page, shorter than the viewer's block of
// 648, takes more pages and loses no word.
TEST_F(Archive, EveryWordPrintsUprightAndTurned)
{
    const QString prefix = QStringLiteral("day");
    const int count = 900;
    openNumberedWords(QStringLiteral("many days"), prefix, count, 6);
    archiveWindow& viewer = archiveWindow::instance();
    int uprightPages = 0;
    for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        const bool turned = orientation == QPageLayout::Landscape;
        SCOPED_TRACE(turned ? "turned" : "upright");
        // The hook runs while the print dialog is open and turns the page as a person would.
        scripted().whilePrintDialog = [orientation](QPrinter& printer) { printer.setPageOrientation(orientation); };
        const QString pdf = path(turned ? QStringLiteral("turned.pdf") : QStringLiteral("upright.pdf"));
        scripted().nextPrintFiles.push_back(pdf);
        viewer.PushButton1().click();
        const int pages = testsupport::pdfPageCount(pdf);
        ASSERT_GE(pages, 4);
        EXPECT_EQ(testsupport::numberedWordsAmiss(pdf, prefix, count), QStringList());
        EXPECT_TRUE(testsupport::pdfText(pdf, 1).contains(QStringLiteral("many days")));
        const QSizeF paper = turned ? testsupport::kLetterPaper.transposed() : testsupport::kLetterPaper;
        EXPECT_TRUE(testsupport::printedWithinMargins(pdf, paper, QMarginsF(24, 24, 24, 24)));
        // Landscape runs second, so uprightPages then holds the portrait count.
        if (turned)
            EXPECT_GT(pages, uprightPages);
        uprightPages = pages;
    }
}

// On a page narrower than the viewer's block of 475 the text wraps within
// the printable width: every word of lines as wide as that block prints,
// none of its ink in the margins.
TEST_F(Archive, EveryWordPrintsWithinANarrowPage)
{
    const QString prefix = QStringLiteral("day");
    const int count = 300;
    // Ten words to a line make lines as wide as the viewer's block.
    openNumberedWords(QStringLiteral("wide lines"), prefix, count, 10);
    const struct {
        const char* name;
        QPageLayout layout;
        QSizeF paper;
    } pages[] = {
        {"A5", QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(24, 24, 24, 24),
                           QPageLayout::Point),
         QSizeF(419.5, 595.3)},
        {"a custom page 300 wide", QPageLayout(QPageSize(QSizeF(300, 500), QPageSize::Point), QPageLayout::Portrait,
                                                QMarginsF(24, 24, 24, 24), QPageLayout::Point),
         QSizeF(300, 500)},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.name);
        // The lambda holds page by reference, which is only used during this pass's print.
        scripted().whilePrintDialog = [&page](QPrinter& printer) { printer.setPageLayout(page.layout); };
        const QString pdf = path(QString::fromLatin1(page.name) + QStringLiteral(".pdf"));
        scripted().nextPrintFiles.push_back(pdf);
        archiveWindow::instance().PushButton1().click();
        // Wrapping pushes the text onto at least two pages.
        ASSERT_GE(testsupport::pdfPageCount(pdf), 2);
        EXPECT_EQ(testsupport::numberedWordsAmiss(pdf, prefix, count), QStringList());
        EXPECT_TRUE(testsupport::printedWithinMargins(pdf, page.paper, QMarginsF(24, 24, 24, 24)));
    }
}
