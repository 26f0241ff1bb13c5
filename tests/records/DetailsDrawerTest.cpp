#include "app/App.h"
#include "core/DayDetailsFile.h"
#include "mainwindow/AutoButton.h"
#include "records/detailsWindow.h"
#include "platform/DataFiles.h"
#include "platform/MenuCommands.h"
#include "records/fileWindow.h"

#include "records/DrawerTesting.h"
#include "support/DataFiles.h"
#include "support/DayTableFixture.h"
#include "support/PdfFiles.h"
#include "support/Printers.h"
#include "support/ScriptedInteraction.h"
#include "support/WidgetTests.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>

#include <gtest/gtest.h>

using testsupport::clickButton;
using testsupport::clickRow;
using testsupport::clickToolbar;
using testsupport::fileLine;

namespace {

const QDate march1(2024, 3, 1);
const QDate march2(2024, 3, 2);

QByteArray detailsBytes(QDate date)
{
    return testsupport::dataFileBytes(DayDetailsFile::filePath(date));
}

void writeDetails(QDate date, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(DayDetailsFile::filePath(date)).absolutePath());
    QFile file(DayDetailsFile::filePath(date));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

QStringList medicationRows(detailsWindow& drawer)
{
    QStringList rows;
    platform::ListBox& list = drawer.ListBox1();
    for (int row = 0; row < list.rowCount(); ++row)
        rows << list.cell(row, 0) + u'|' + list.cell(row, 1) + u'|' + list.cell(row, 2);
    return rows;
}

// The main window over these days, its details drawer opened from the toolbar.
detailsWindow& openDrawer(Window1& window, int selectedRow)
{
    if (selectedRow >= 0)
        clickRow(window, selectedRow);
    clickToolbar(window, QStringLiteral("DailyBtn"));
    return detailsWindow::instance();
}

} // namespace

// The drawer shows the current day, follows every change of selection,
// saving the day it showed under that day's own date first, and saves again
// when it closes.
TEST(DetailsDrawer, FollowsTheSelectionSavingEachDayUnderItsOwnDate)
{
    testsupport::writeDayTableFile({fileLine("3/1/24", {"5.5"}), fileLine("3/2/24", {"6.1"}), fileLine("3/1/24", {"7"})});
    writeDetails(march1, "Insulin@@@4 units@@@breakfast\nendofmeds\nOats$%$Apple\nwalked\n");
    Window1& window = testsupport::openMainWindow();
    detailsWindow& drawer = openDrawer(window, 0);

    EXPECT_TRUE(Globals::gDetailsOpen);
    EXPECT_EQ(drawer.StaticText3().text(), QStringLiteral("Fri, Mar 1, 2024"));
    EXPECT_EQ(medicationRows(drawer), QStringList{"Insulin|4 units|breakfast"});
    EXPECT_EQ(drawer.EditField1().toPlainText(), QStringLiteral("Oats\nApple"));
    EXPECT_EQ(drawer.EditField2().toPlainText(), QStringLiteral("walked"));
    EXPECT_TRUE(drawer.takesInput());

    drawer.EditField2().moveCursor(QTextCursor::End);
    QTest::keyClicks(&drawer.EditField2(), QStringLiteral(" then swam"));
    clickRow(window, 1);
    EXPECT_EQ(detailsBytes(march1), QByteArray("Insulin@@@4 units@@@breakfast\nendofmeds\nOats$%$Apple\nwalked then swam\n"));
    EXPECT_EQ(drawer.StaticText3().text(), QStringLiteral("Sat, Mar 2, 2024"));
    EXPECT_TRUE(medicationRows(drawer).isEmpty());
    EXPECT_EQ(drawer.EditField1().toPlainText(), QString());
    EXPECT_EQ(drawer.EditField2().toPlainText(), QString());

    // A second row of the same date shows the same day.
    clickRow(window, 2);
    EXPECT_EQ(detailsBytes(march2), QByteArray("endofmeds\n\n\n"));
    EXPECT_EQ(drawer.EditField2().toPlainText(), QStringLiteral("walked then swam"));
    drawer.EditField1().setPlainText(QStringLiteral("Soup"));

    clickToolbar(window, QStringLiteral("DailyBtn"));
    EXPECT_FALSE(Globals::gDetailsOpen);
    EXPECT_FALSE(detailsWindow::hasInstance());
    EXPECT_EQ(detailsBytes(march1), QByteArray("Insulin@@@4 units@@@breakfast\nendofmeds\nSoup\nwalked then swam\n"));

    // Reopened, it shows what was saved, not what it remembered.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    detailsWindow& again = openDrawer(window, -1);
    EXPECT_EQ(again.EditField1().toPlainText(), QStringLiteral("Soup"));
    EXPECT_EQ(medicationRows(again), QStringList{"Insulin|4 units|breakfast"});
}

// With no day (no current row, or a date cell that reads as no date) the
// drawer says "Date", takes no input and writes nothing when it closes.
TEST(DetailsDrawer, WithoutADayTakesNoInputAndWritesNothing)
{
    testsupport::writeDayTableFile({fileLine("3/1/24", {"5.5"}), fileLine("someday", {"6"})});
    Window1& window = testsupport::openMainWindow();
    for (const int row : {-1, 1}) {
        SCOPED_TRACE(row);
        detailsWindow& drawer = openDrawer(window, row);
        EXPECT_EQ(drawer.StaticText3().text(), QStringLiteral("Date"));
        EXPECT_FALSE(drawer.takesInput());
        EXPECT_FALSE(drawer.EditField1().isEnabled() || drawer.EditField2().isEnabled() || drawer.ListBox1().isEnabled());
        clickButton(drawer.Canvas1());
        clickButton(drawer.Canvas12());
        EXPECT_EQ(drawer.ListBox1().rowCount(), 0);
        EXPECT_TRUE(testsupport::scripted().messages.isEmpty());
        clickToolbar(window, QStringLiteral("DailyBtn"));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(QFileInfo::exists(platform::Folders::dataFolder() + QStringLiteral("/Details")));
    }

    // Selecting a day gives the drawer that day and its input.
    detailsWindow& drawer = openDrawer(window, -1);
    clickRow(window, 0);
    EXPECT_EQ(drawer.StaticText3().text(), QStringLiteral("Fri, Mar 1, 2024"));
    EXPECT_TRUE(drawer.takesInput() && drawer.EditField2().isEnabled());
    clickToolbar(window, QStringLiteral("DailyBtn"));
    EXPECT_EQ(detailsBytes(march1), QByteArray("endofmeds\n\n\n"));
}

// A day whose file cannot be read shows nothing of the day before under its
// label and is said to be so, once. It takes input all the same: what is
// entered for it is kept beside its file where the message says (nothing
// while nothing is entered) and shows again when the day comes back; the
// file is never written over.
TEST(DetailsDrawer, ADayThatCannotBeReadIsNeverWrittenOverAndWhatIsEnteredIsKeptBesideIt)
{
    App::instance();
    testsupport::writeDayTableFile({fileLine("3/1/24", {"5.5"}), fileLine("3/2/24", {"6.1"})});
    writeDetails(march1, "Insulin@@@4@@@noon\nendofmeds\nsoup\nwalk\n");
    ASSERT_TRUE(QDir().mkpath(DayDetailsFile::filePath(march2)));
    const QString kept = platform::DataFiles::keptAsidePath(DayDetailsFile::filePath(march2));
    Window1& window = testsupport::openMainWindow();
    detailsWindow& drawer = openDrawer(window, 0);
    clickRow(window, 1);
    EXPECT_EQ(drawer.StaticText3().text(), QStringLiteral("Sat, Mar 2, 2024"));
    EXPECT_TRUE(medicationRows(drawer).isEmpty());
    EXPECT_EQ(drawer.EditField1().toPlainText() + drawer.EditField2().toPlainText(), QString());
    EXPECT_TRUE(drawer.takesInput());
    EXPECT_TRUE(drawer.ListBox1().isEnabled() && drawer.EditField1().isEnabled() && drawer.EditField2().isEnabled());
    const QStringList& told = testsupport::scripted().messages;
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith("Quillbook could not read \"3%2F2%2F24\" in ")) << told[0].toStdString();
    EXPECT_TRUE(told[0].endsWith("What you enter is kept beside it, in \"" + QFileInfo(kept).fileName() + "\"."))
        << told[0].toStdString();

    clickRow(window, 0);
    EXPECT_EQ(medicationRows(drawer), QStringList{"Insulin|4|noon"});
    EXPECT_FALSE(QFileInfo::exists(kept));
    clickRow(window, 1);
    QTest::keyClicks(&drawer.EditField1(), QStringLiteral("toast"));
    clickRow(window, 0);
    EXPECT_EQ(testsupport::dataFileBytes(kept), QByteArray("endofmeds\ntoast\n\n"));

    clickRow(window, 1);
    EXPECT_EQ(drawer.EditField1().toPlainText(), QStringLiteral("toast"));
    clickButton(drawer.Canvas1());
    QTest::keyClicks(drawer.ListBox1().activeCell(), QStringLiteral("Insulin"));
    clickToolbar(window, QStringLiteral("DailyBtn"));
    EXPECT_EQ(testsupport::dataFileBytes(kept), QByteArray("Insulin@@@@@@\nendofmeds\ntoast\n\n"));
    EXPECT_TRUE(QFileInfo(DayDetailsFile::filePath(march2)).isDir());
    EXPECT_EQ(detailsBytes(march1), QByteArray("Insulin@@@4@@@noon\nendofmeds\nsoup\nwalk\n"));
    EXPECT_EQ(told.size(), 1);
}

TEST(DetailsDrawer, DeselectingEveryRowClosesTheDrawerAndSavesIt)
{
    testsupport::writeDayTableFile({fileLine("3/1/24", {"5.5"})});
    Window1& window = testsupport::openMainWindow();
    detailsWindow& drawer = openDrawer(window, 0);
    drawer.EditField1().setPlainText(QStringLiteral("toast"));
    EXPECT_TRUE(window.PushButton1().isEnabled());
    window.ListBox1().setListIndex(-1);
    EXPECT_FALSE(Globals::gDetailsOpen);
    EXPECT_FALSE(window.PushButton1().isEnabled());
    EXPECT_EQ(detailsBytes(march1), QByteArray("endofmeds\ntoast\n\n"));
}

// The first-aid button appends the stored medication schedule, or says
// there is none.
TEST(DetailsDrawer, FirstAidAppendsTheMedicationSchedule)
{
    const QString noSchedule = QStringLiteral("No medication information has been entered. Click the 'Team/Meds' icon in "
                                              "the main window to enter medication information.");
    const struct {
        std::optional<QByteArray> schedule;
        QStringList rows;
        QStringList messages;
    } cases[] = {
        {std::nullopt, {"Aspirin|1|noon"}, {noSchedule}},
        {QByteArray("Insulin@#@4 units@#@breakfast\nMetformin@#@500 mg\n"),
         {"Aspirin|1|noon", "Insulin|4 units|breakfast", "Metformin|500 mg|"}, {}},
        {QByteArray(""), {"Aspirin|1|noon", "||"}, {}},
    };
    testsupport::writeDayTableFile({fileLine("3/1/24", {"5.5"})});
    Window1& window = testsupport::openMainWindow();
    for (const auto& c : cases) {
        QFile::remove(platform::Folders::dataFile(QStringLiteral("BKYMedications")));
        if (c.schedule)
            testsupport::writeDataFile(QStringLiteral("BKYMedications"), *c.schedule);
        writeDetails(march1, "Aspirin@@@1@@@noon\nendofmeds\n\n\n");
        testsupport::scripted().reset();
        detailsWindow& drawer = openDrawer(window, 0);
        clickButton(drawer.Canvas12());
        EXPECT_EQ(medicationRows(drawer), c.rows);
        EXPECT_EQ(testsupport::scripted().messages, c.messages);
        clickToolbar(window, QStringLiteral("DailyBtn"));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(DetailsDrawer, AddAppendsAndEditsTypeRemoveTakesTheSelectedRows)
{
    testsupport::writeDayTableFile({fileLine("3/1/24", {"5.5"})});
    writeDetails(march1, "a@@@1@@@x\nb@@@2@@@y\nc@@@3@@@z\nd@@@4@@@w\nendofmeds\n\n\n");
    Window1& window = testsupport::openMainWindow();
    detailsWindow& drawer = openDrawer(window, 0);
    platform::ListBox& list = drawer.ListBox1();

    clickButton(drawer.Canvas11());
    EXPECT_EQ(list.rowCount(), 4);
    list.setSelected(0, true);
    list.setSelected(2, true);
    list.setSelected(3, true);
    clickButton(drawer.Canvas11());
    EXPECT_EQ(medicationRows(drawer), QStringList{"b|2|y"});

    list.setListIndex(0);
    clickButton(drawer.Canvas1());
    ASSERT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.editedRow(), 1);
    EXPECT_EQ(list.editedColumn(), 0);
    QTest::keyClicks(list.activeCell(), QStringLiteral("Insulin"));
    clickToolbar(window, QStringLiteral("DailyBtn"));
    EXPECT_EQ(detailsBytes(march1), QByteArray("b@@@2@@@y\nInsulin@@@@@@\nendofmeds\n\n\n"));
}

namespace {

// Keys typed where the keyboard focus is at each key, as a person types them.
void pressKey(Qt::Key key)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key);
}

void typeText(const QString& text)
{
    for (const QChar character : text) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClicks(focus, QString(character));
    }
}

} // namespace

// Tab moves the editor from Type to Dose to When, so a row is typed in one go.
TEST(DetailsDrawer, TabMovesTheEditorAlongTheRowWhileTyping)
{
    testsupport::writeDayTableFile({fileLine("3/1/24", {"5.5"})});
    Window1& window = testsupport::openMainWindow();
    detailsWindow& drawer = openDrawer(window, 0);
    clickButton(drawer.Canvas1());
    drawer.activateWindow();
    typeText(QStringLiteral("Insulin"));
    pressKey(Qt::Key_Tab);
    typeText(QStringLiteral("10u"));
    pressKey(Qt::Key_Tab);
    typeText(QStringLiteral("8am"));
    clickToolbar(window, QStringLiteral("DailyBtn"));
    EXPECT_EQ(detailsBytes(march1), QByteArray("Insulin@@@10u@@@8am\nendofmeds\n\n\n"));
}

// Tab and the right arrow go on, Shift+Tab and the left arrow back, within
// the row and never past its ends; each selects the text it lands on.
TEST(DetailsDrawer, MedicationKeysMoveTheEditorUpToEitherEnd)
{
    testsupport::writeDayTableFile({fileLine("3/1/24", {"5.5"})});
    writeDetails(march1, "a0@@@a1@@@a2\nb0@@@b1@@@b2\nendofmeds\n\n\n");
    Window1& window = testsupport::openMainWindow();
    detailsWindow& drawer = openDrawer(window, 0);
    platform::ListBox& list = drawer.ListBox1();
    const struct {
        int row, column;
        Qt::Key key;
        int toColumn;
    } cases[] = {
        {0, 0, Qt::Key_Tab, 1},     {0, 1, Qt::Key_Tab, 2},      {0, 2, Qt::Key_Tab, 2},
        {1, 0, Qt::Key_Right, 1},   {1, 1, Qt::Key_Right, 2},    {1, 2, Qt::Key_Right, 2},
        {1, 2, Qt::Key_Backtab, 1}, {1, 1, Qt::Key_Backtab, 0},  {1, 0, Qt::Key_Backtab, 0},
        {0, 2, Qt::Key_Left, 1},    {0, 1, Qt::Key_Left, 0},     {0, 0, Qt::Key_Left, 0},
    };
    for (const auto& c : cases) {
        list.editCell(c.row, c.column);
        ASSERT_NE(list.activeCell(), nullptr);
        list.activeCell()->setCursorPosition(1);
        QTest::keyClick(list.activeCell(), c.key, c.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        ASSERT_NE(list.activeCell(), nullptr) << c.row << c.column << c.key;
        EXPECT_EQ(list.editedRow(), c.row) << c.row << c.column << c.key;
        EXPECT_EQ(list.editedColumn(), c.toColumn) << c.row << c.column << c.key;
        const QString cell = QString(QChar(u'a' + c.row)) + QString::number(c.toColumn);
        EXPECT_EQ(list.cell(c.row, c.toColumn), cell);
        EXPECT_EQ(list.activeCell()->selectedText(), cell) << c.row << c.column << c.key;
    }
}

// At the drawer's width the three columns show the doses and times of a
// schedule whole: a dose cut short could be read as another number.
TEST(DetailsDrawer, MedicationColumnsShowDosesAndTimesWhole)
{
    testsupport::writeDayTableFile({fileLine("3/1/24", {"5.5"})});
    testsupport::writeDataFile(QStringLiteral("BKYMedications"),
                               "Aspirin@#@1000 mg@#@with each meal\nInsulin@#@22 units@#@breakfast\n");
    Window1& window = testsupport::openMainWindow();
    detailsWindow& drawer = openDrawer(window, 0);
    clickButton(drawer.Canvas12());
    platform::ListBox& list = drawer.ListBox1();
    ASSERT_EQ(list.rowCount(), 2);
    // The list draws a cell's text 3 pixels in from either side.
    const int insets = 6;
    const QFontMetricsF metrics(list.font());
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QString text = list.cell(row, column);
            EXPECT_LE(metrics.horizontalAdvance(text) + insets, list.columnWidthActual(column)) << text.toStdString();
        }
    }
    EXPECT_LE(list.columnWidthActual(0) + list.columnWidthActual(1) + list.columnWidthActual(2),
              list.viewport()->width());
}

// The details drawer at its narrowest keeps four pixels of margin beyond its first-aid button.
constexpr int kDetailsNarrowest = 262;

// Opened from the toolbar the drawers stand at the main window's top + 10
// (details, right edge) and + 12 (resources, left edge) with its height; a
// move docks both at top + 12 and height - 25, and so does a change of size,
// which also sets the Food area's height. With as little room on each side
// of the window and too little for either drawer, each stands at the
// screen's edge on its own side, over the window's edge, at its narrowest.
TEST(DetailsDrawer, DrawersFollowTheMainWindow)
{
    const QRect area = testsupport::screenArea();
    testsupport::writeDayTableFile({fileLine("3/1/24", {"5.5"})});
    Window1& window = testsupport::openMainWindow();
    window.move(area.left() + (area.width() - window.frameGeometry().width()) / 2, 300);
    EXPECT_FALSE(detailsWindow::hasInstance() || fileWindow::hasInstance());

    window.setWindowTop(100);
    detailsWindow& details = openDrawer(window, 0);
    clickToolbar(window, QStringLiteral("ResourcesBtn"));
    fileWindow& resources = fileWindow::instance();
    EXPECT_EQ(details.geometry(), QRect(area.right() + 1 - kDetailsNarrowest, 110, kDetailsNarrowest, 490));
    EXPECT_EQ(resources.geometry(), QRect(area.left(), 112, 170, 490));
    EXPECT_EQ(details.EditField1().height(), 54);

    window.setWindowTop(200);
    EXPECT_EQ(details.geometry(), QRect(area.right() + 1 - kDetailsNarrowest, 212, kDetailsNarrowest, 465));
    EXPECT_EQ(resources.geometry(), QRect(area.left(), 212, 170, 465));

    window.setWindowHeight(600);
    EXPECT_EQ(details.EditField1().height(), 164);
    EXPECT_EQ(details.geometry(), QRect(area.right() + 1 - kDetailsNarrowest, 212, kDetailsNarrowest, 575));
    EXPECT_EQ(resources.geometry(), QRect(area.left(), 212, 170, 575));
    window.setWindowHeight(490);
    EXPECT_EQ(details.EditField1().height(), 54);
    EXPECT_EQ(details.height(), 465);
    EXPECT_EQ(resources.height(), 465);
}

// The test screen leaves room for neither drawer beside the main window,
// wherever it stands: with the window at the screen's right edge and then
// at its left edge, each drawer stays on the screen at its own side, over
// the window's edge at its narrowest, as going across would cover no less
// of the window.
TEST(DetailsDrawer, DrawersStayOnTheScreenAtItsEdges)
{
    const QRect area = testsupport::screenArea();
    testsupport::writeDayTableFile({fileLine("3/1/24", {"5.5"})});
    Window1& window = testsupport::openMainWindow();
    const int frameWidth = window.frameGeometry().width();
    window.move(area.right() + 1 - frameWidth, 100);
    detailsWindow& details = openDrawer(window, 0);
    clickToolbar(window, QStringLiteral("ResourcesBtn"));
    fileWindow& resources = fileWindow::instance();
    const int top = window.windowTop();
    EXPECT_EQ(details.frameGeometry(), QRect(area.right() + 1 - kDetailsNarrowest, top + 10, kDetailsNarrowest, 490));
    EXPECT_EQ(resources.frameGeometry(), QRect(area.left(), top + 12, 170, 490));

    window.move(area.left(), 150);
    QApplication::processEvents();
    const int movedTop = window.windowTop();
    EXPECT_EQ(details.frameGeometry(), QRect(area.right() + 1 - kDetailsNarrowest, movedTop + 12, kDetailsNarrowest, 465));
    EXPECT_EQ(resources.frameGeometry(), QRect(area.left(), movedTop + 12, 170, 465));
}

// The hidden "Details" button opens the drawer on its own and closes it.
TEST(DetailsDrawer, TheDetailsButtonOpensTheDrawerOnItsOwn)
{
    testsupport::writeDayTableFile({fileLine("3/1/24", {"5.5"})});
    writeDetails(march1, "endofmeds\nsoup\n\n");
    Window1& window = testsupport::openMainWindow();
    clickRow(window, 0);
    QTest::mouseClick(&window.PushButton1(), Qt::LeftButton);
    ASSERT_TRUE(Globals::gDetailsOpen);
    detailsWindow& drawer = detailsWindow::instance();
    EXPECT_TRUE(drawer.isVisible());
    EXPECT_EQ(drawer.parentWindow(), nullptr);
    EXPECT_EQ(drawer.EditField1().toPlainText(), QStringLiteral("soup"));
    QTest::mouseClick(&window.PushButton1(), Qt::LeftButton);
    EXPECT_FALSE(Globals::gDetailsOpen);
}

TEST(DetailsDrawer, ClosingTheMainWindowSavesTheDrawers)
{
    // Closing the main window quits through the application object.
    App::instance();
    testsupport::writeDayTableFile({fileLine("3/1/24", {"5.5"})});
    Window1& window = testsupport::openMainWindow();
    detailsWindow& drawer = openDrawer(window, 0);
    drawer.EditField2().setPlainText(QStringLiteral("ran"));
    testsupport::closeWindow(window);
    EXPECT_FALSE(Globals::gDetailsOpen);
    EXPECT_EQ(detailsBytes(march1), QByteArray("endofmeds\n\nran\n"));
}

// Quitting saves the open drawers before anything closes, so a day that
// cannot be saved is asked about while the drawer still shows it.
TEST(DetailsDrawer, QuittingSavesTheDrawersFirst)
{
    testsupport::writeDayTableFile({fileLine("3/1/24", {"5.5"})});
    Window1& window = testsupport::openMainWindow();
    detailsWindow& drawer = openDrawer(window, 0);
    drawer.EditField1().setPlainText(QStringLiteral("soup"));
    platform::FileFaults::failSaving(DayDetailsFile::filePath(march1), EACCES);
    App::instance().quit();
    ASSERT_EQ(testsupport::scripted().quitQuestions.size(), 1);
    EXPECT_TRUE(testsupport::scripted().quitQuestions[0].contains(QStringLiteral("3%2F1%2F24")));
    EXPECT_TRUE(Globals::gDetailsOpen);

    platform::FileFaults::clear();
    App::instance().quit();
    EXPECT_FALSE(Globals::gDetailsOpen);
    EXPECT_EQ(detailsBytes(march1), QByteArray("endofmeds\nsoup\n\n"));
}

// A report printed while the drawer is open has what was just typed in it.
TEST(DetailsDrawer, AReportPrintedWhileItIsOpenHasWhatWasJustTyped)
{
    testsupport::writeDayTableFile({fileLine("3/1/24", {"5.5"})});
    Window1& window = testsupport::openMainWindow();
    detailsWindow& drawer = openDrawer(window, 0);
    drawer.EditField1().setPlainText(QStringLiteral("Porridge with pears"));
    Globals::gIncludeFood = true;
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    testsupport::scripted().nextPrintFiles.push_back(pdf);
    platform::menuCommands().dispatch(QStringLiteral("FilePrint"), &window);
    EXPECT_TRUE(testsupport::pdfText(pdf).contains(QStringLiteral("Porridge with pears")));
    EXPECT_TRUE(Globals::gDetailsOpen);
}
