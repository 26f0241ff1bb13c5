#include "records/logsWindow.h"

#include "app/App.h"
#include "core/Globals.h"
#include "mainwindow/AutoButton.h"
#include "mainwindow/Window1.h"
#include "platform/DataFiles.h"
#include "platform/Dates.h"
#include "platform/Folders.h"
#include "platform/PageSetup.h"
#include "shell/Toolbar1.h"

#include "support/DataFiles.h"
#include "support/PdfFiles.h"
#include "support/ScriptedInteraction.h"
#include "support/WidgetTests.h"

#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using testsupport::dataFileBytesNamed;
using testsupport::scripted;
using testsupport::writeDataFile;

namespace {
logsWindow& openLogsWindow()
{
    logsWindow& window = logsWindow::instance();
    window.show();
    QApplication::processEvents();
    return window;
}

void click(AutoButton& button)
{
    button.repaint();
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(button.width() / 2, button.height() / 2));
}

QByteArray logsFile()
{
    return dataFileBytesNamed(QStringLiteral("BKYLogData"));
}
} // namespace

TEST(logsWindow, WithoutAFileItOpensEmptyOnFoodAndClosingWritesTheJournalThrough)
{
    Globals::gJournal = QStringLiteral("Journal typed in the main window");
    logsWindow& window = openLogsWindow();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Logs"));
    EXPECT_EQ(window.size(), QSize(568, 350));
    EXPECT_EQ(window.minimumSize(), QSize(313, 224));
    EXPECT_EQ(window.TabPanel1().currentIndex(), 0);
    EXPECT_EQ(window.TabPanel1().tabText(0), QStringLiteral("Food"));
    EXPECT_EQ(window.TabPanel1().tabText(1), QStringLiteral("Exercise"));
    EXPECT_EQ(window.TabPanel1().tabText(2), QStringLiteral("Medication"));
    EXPECT_TRUE(window.FoodFld().isVisible());
    EXPECT_FALSE(window.ExerciseFld().isVisible());
    for (QPlainTextEdit* log : {&window.FoodFld(), &window.ExerciseFld(), &window.MedicationFld()})
        EXPECT_TRUE(log->toPlainText().isEmpty());
    EXPECT_EQ(window.AutoButton1().toolTip(), QStringLiteral("Add date to log"));
    EXPECT_EQ(window.AutoButton2().toolTip(), QStringLiteral("Print log"));
    EXPECT_EQ(window.AutoButton3().toolTip(), QStringLiteral("Save log"));
    EXPECT_FALSE(QDir(platform::Folders::dataFolder()).exists());

    // The close box saves as OK does.
    testsupport::closeWindow(window);
    EXPECT_FALSE(logsWindow::hasInstance());
    EXPECT_EQ(logsFile(), "@#@@#@Journal typed in the main window@#@\n");
}

TEST(logsWindow, LoadsTheThreeLogsLeavesTheJournalAndWritesWhatWasTyped)
{
    writeDataFile(QStringLiteral("BKYLogData"),
                  "Walked$%$30 minutes@#@Oats@#@Journal from the file@#@Insulin 10 u$%$$%$Aspirin\n");
    Globals::gJournal = QStringLiteral("Journal as the main window shows it");
    logsWindow& window = openLogsWindow();
    EXPECT_EQ(window.ExerciseFld().toPlainText(), QStringLiteral("Walked\n30 minutes"));
    EXPECT_EQ(window.FoodFld().toPlainText(), QStringLiteral("Oats"));
    EXPECT_EQ(window.MedicationFld().toPlainText(), QStringLiteral("Insulin 10 u\n\nAspirin"));
    EXPECT_EQ(Globals::gExercise, QStringLiteral("Walked\n30 minutes"));
    EXPECT_EQ(Globals::gMedication, QStringLiteral("Insulin 10 u\n\nAspirin"));
    EXPECT_EQ(Globals::gJournal, QStringLiteral("Journal as the main window shows it"));

    window.FoodFld().moveCursor(QTextCursor::End);
    QTest::keyClick(&window.FoodFld(), Qt::Key_Return);
    QTest::keyClicks(&window.FoodFld(), QStringLiteral("Apple"));
    EXPECT_EQ(Globals::gFood, QStringLiteral("Oats\nApple"));
    QTest::mouseClick(&window.PushButton1(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(logsWindow::hasInstance());
    EXPECT_EQ(logsFile(), "Walked$%$30 minutes@#@Oats$%$Apple@#@Journal as the main window shows it@#@"
                          "Insulin 10 u$%$$%$Aspirin\n");
}

// However an area breaks its lines, the log is stored with "$%$"; a
// separator typed into a log stays in its own field.
TEST(logsWindow, EveryLineBreakIsStoredAsOneMarkerAndSeparatorsStayInTheirField)
{
    logsWindow& window = openLogsWindow();
    const QString breaks[] = {QStringLiteral("\n"), QStringLiteral("\r"), QStringLiteral("\r\n"),
                              QString(QChar::ParagraphSeparator), QString(QChar::LineSeparator)};
    QString typed = QStringLiteral("a");
    for (const QString& lineBreak : breaks)
        typed += lineBreak + QStringLiteral("b");
    window.ExerciseFld().textCursor().insertText(typed);
    window.FoodFld().setPlainText(QStringLiteral("cost @#@ 5"));
    testsupport::closeWindow(window);
    const QByteArray escaped = QStringLiteral("cost @\uFDD0#@ 5").toUtf8();
    EXPECT_EQ(logsFile(), "a$%$b$%$b$%$b$%$b$%$b@#@" + escaped + "@#@@#@\n");
    logsWindow& again = openLogsWindow();
    EXPECT_EQ(again.FoodFld().toPlainText(), QStringLiteral("cost @#@ 5"));
    EXPECT_EQ(again.ExerciseFld().toPlainText(), QStringLiteral("a\nb\nb\nb\nb\nb"));
}

TEST(logsWindow, TheDateGoesAtTheCursorOfTheLogInFront)
{
    logsWindow& window = openLogsWindow();
    const QString today = platform::abbreviatedDate(QDate::currentDate());
    window.TabPanel1().setCurrentIndex(1);
    QPlainTextEdit& exercise = window.ExerciseFld();
    exercise.setPlainText(QStringLiteral("Ran far"));
    QTextCursor cursor = exercise.textCursor();
    cursor.setPosition(3);
    exercise.setTextCursor(cursor);
    click(window.AutoButton1());
    EXPECT_EQ(exercise.toPlainText(), QStringLiteral("Ran") + today + QStringLiteral(" far"));
    EXPECT_EQ(Globals::gExercise, exercise.toPlainText());

    cursor.setPosition(0);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    exercise.setTextCursor(cursor);
    click(window.AutoButton1());
    EXPECT_EQ(exercise.toPlainText(), today + today + QStringLiteral(" far"));
    EXPECT_TRUE(window.FoodFld().toPlainText().isEmpty());
    EXPECT_TRUE(window.MedicationFld().toPlainText().isEmpty());
}

TEST(logsWindow, SavesTheLogInFrontAsPlainText)
{
    QTemporaryDir folder;
    logsWindow& window = openLogsWindow();
    window.FoodFld().setPlainText(QStringLiteral("Oats\nApple"));
    window.ExerciseFld().setPlainText(QStringLiteral("Walked"));
    window.MedicationFld().setPlainText(QString::fromUtf8("Insulin 10 u\n\u00bd tablet"));
    const struct { int tab; const char* prompt; QByteArray bytes; } cases[] = {
        {0, "Save Food Log", "Oats\nApple"},
        {1, "Save Exercise Log", "Walked"},
        {2, "Save Medical Log", "Insulin 10 u\n\xc2\xbd tablet"},
    };
    for (const auto& c : cases) {
        const QString file = folder.filePath(QStringLiteral("log%1.txt").arg(c.tab));
        window.TabPanel1().setCurrentIndex(c.tab);
        scripted().saveRequests.clear();
        scripted().nextFilesToSave.push_back(file);
        click(window.AutoButton3());
        ASSERT_EQ(scripted().saveRequests.size(), 1u);
        EXPECT_EQ(scripted().saveRequests[0].prompt, QString::fromLatin1(c.prompt));
        EXPECT_EQ(scripted().saveRequests[0].title, QStringLiteral("Save"));
        EXPECT_EQ(scripted().saveRequests[0].suggestedName, QStringLiteral("untitled"));
        EXPECT_EQ(scripted().saveRequests[0].fileType, QString());
        EXPECT_EQ(testsupport::dataFileBytes(file), c.bytes) << c.prompt;
    }
    // Cancelled: nothing is written.
    click(window.AutoButton3());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 3);
    EXPECT_TRUE(logsFile().isNull());
}

TEST(logsWindow, PrintsTheLogInFrontOneBlockPerPage)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("log.pdf"));
    logsWindow& window = openLogsWindow();
    window.TabPanel1().setCurrentIndex(2);
    // Two blocks' worth of lines and a few more, each block 648 points high.
    const int perBlock = int(648 / QFontMetricsF(window.MedicationFld().font()).height());
    QStringList lines;
    for (int i = 1; i <= perBlock + perBlock / 2; ++i)
        lines << QStringLiteral("Dose %1 taken").arg(i);
    window.MedicationFld().setPlainText(lines.join(u'\n'));
    window.FoodFld().setPlainText(QStringLiteral("Food is not printed"));

    scripted().nextPrintFiles.push_back(pdf);
    click(window.AutoButton2());
    ASSERT_EQ(scripted().printDialogRuns, 1);
    EXPECT_FALSE(scripted().printDialogSetups[0].has_value());
    EXPECT_EQ(scripted().pageSetupRuns, 0);
    ASSERT_EQ(testsupport::pdfPageCount(pdf), 2);
    EXPECT_TRUE(testsupport::pdfText(pdf, 1).contains(QStringLiteral("Dose 1 taken")));
    EXPECT_TRUE(testsupport::pdfText(pdf, 2).contains(lines.last()));
    EXPECT_FALSE(testsupport::pdfText(pdf).contains(QStringLiteral("Food")));
    EXPECT_TRUE(testsupport::printedWithinMargins(pdf, testsupport::kLetterPaper));
    const QRectF printable = platform::PageSetup().layout.paintRect(QPageLayout::Point);
    const auto words = testsupport::pdfWords(pdf, 2);
    ASSERT_FALSE(words.empty());
    EXPECT_NEAR(words.front().xMin, printable.left() + 50, 2);
    EXPECT_NEAR(words.front().yMin, printable.top() + 50, 4);

    // An empty log prints nothing; a cancelled dialog prints nothing.
    const QString empty = folder.filePath(QStringLiteral("empty.pdf"));
    window.TabPanel1().setCurrentIndex(1);
    scripted().nextPrintFiles.push_back(empty);
    click(window.AutoButton2());
    EXPECT_FALSE(QFile::exists(empty));
    click(window.AutoButton2());
    EXPECT_EQ(scripted().printDialogRuns, 3);
}

// A log printed on a turned page, shorter than the log's block of 648,
// takes more pages and loses no word.
TEST(logsWindow, EveryWordOfALogPrintsUprightAndTurned)
{
    QTemporaryDir folder;
    logsWindow& window = openLogsWindow();
    window.TabPanel1().setCurrentIndex(1);
    const QString prefix = QStringLiteral("walk");
    const int count = 900;
    window.ExerciseFld().setPlainText(testsupport::numberedWords(prefix, count, 6));
    int uprightPages = 0;
    for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        const bool turned = orientation == QPageLayout::Landscape;
        SCOPED_TRACE(turned ? "turned" : "upright");
        scripted().whilePrintDialog = [orientation](QPrinter& printer) { printer.setPageOrientation(orientation); };
        const QString pdf = folder.filePath(turned ? QStringLiteral("turned.pdf") : QStringLiteral("upright.pdf"));
        scripted().nextPrintFiles.push_back(pdf);
        click(window.AutoButton2());
        const int pages = testsupport::pdfPageCount(pdf);
        ASSERT_GE(pages, 3);
        EXPECT_EQ(testsupport::numberedWordsAmiss(pdf, prefix, count), QStringList());
        const QSizeF paper = turned ? testsupport::kLetterPaper.transposed() : testsupport::kLetterPaper;
        EXPECT_TRUE(testsupport::printedWithinMargins(pdf, paper, QMarginsF(24, 24, 24, 24)));
        if (turned)
            EXPECT_GT(pages, uprightPages);
        uprightPages = pages;
    }
}

TEST(logsWindow, TheToolbarShowsOneWindowAndQuittingSavesIt)
{
    Window1& main = Window1::instance();
    main.show();
    main.JournalFld().setPlainText(QStringLiteral("Slept well"));
    main.Toolbar11().LogsBtn->trigger();
    ASSERT_TRUE(logsWindow::hasInstance());
    logsWindow* first = &logsWindow::instance();
    EXPECT_TRUE(first->isVisible());
    QTest::keyClicks(&first->FoodFld(), QStringLiteral("Toast"));
    main.Toolbar11().LogsBtn->trigger();
    EXPECT_EQ(&logsWindow::instance(), first);
    EXPECT_EQ(first->FoodFld().toPlainText(), QStringLiteral("Toast"));

    App::instance().quit();
    EXPECT_FALSE(logsWindow::hasInstance());
    EXPECT_FALSE(Window1::hasInstance());
    EXPECT_EQ(logsFile(), "@#@Toast@#@Slept well@#@\n");
}

TEST(logsWindow, ALogsFileThatCouldNotBeReadIsNotReplaced)
{
    const QString path = platform::Folders::dataFile(QStringLiteral("BKYLogData"));
    ASSERT_TRUE(QDir().mkpath(path));
    logsWindow& window = openLogsWindow();
    QTest::keyClicks(&window.FoodFld(), QStringLiteral("Toast"));
    // The file comes back before the window closes, as after a passing read error.
    ASSERT_TRUE(QDir(path).removeRecursively());
    writeDataFile(QStringLiteral("BKYLogData"), "kept@#@as@#@it@#@was\n");
    testsupport::closeWindow(window);
    EXPECT_EQ(logsFile(), "kept@#@as@#@it@#@was\n");
}

// While the file cannot be read, what is typed goes beside it at each close
// and comes back at the next opening, so the next close keeps it too.
TEST(logsWindow, WhatIsTypedWhileTheFileCannotBeReadIsKeptBesideItAndComesBack)
{
    const QString path = platform::Folders::dataFile(QStringLiteral("BKYLogData"));
    ASSERT_TRUE(QDir().mkpath(path));
    const QString kept = platform::DataFiles::keptAsidePath(path);
    logsWindow& window = openLogsWindow();
    QTest::keyClicks(&window.FoodFld(), QStringLiteral("Toast"));
    testsupport::closeWindow(window);
    EXPECT_EQ(testsupport::dataFileBytes(kept), "@#@Toast@#@@#@\n");

    logsWindow& again = openLogsWindow();
    EXPECT_EQ(again.FoodFld().toPlainText(), QStringLiteral("Toast"));
    again.FoodFld().moveCursor(QTextCursor::End);
    QTest::keyClicks(&again.FoodFld(), QStringLiteral(" and tea"));
    testsupport::closeWindow(again);
    EXPECT_EQ(testsupport::dataFileBytes(kept), "@#@Toast and tea@#@@#@\n");
    EXPECT_TRUE(QFileInfo(path).isDir());
}
