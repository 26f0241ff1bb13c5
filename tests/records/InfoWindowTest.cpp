/*
 * Tests the information window through its widgets and through the contacts and medications data
 * files it reads on opening and writes back on closing. Most tests seed the files with
 * writeDataFile, open the single shared window, drive it with synthetic clicks, keys and drags,
 * close it, then compare the written bytes through dataFileBytesNamed. Each line is one record
 * whose fields are joined by "@#@", and a contact address keeps its line breaks as "$%$".
 * scripted() records the URLs, messages and print dialogs the window asks for, so no real mail
 * program or printer is involved.
 */
#include "records/InfoWindow.h"

#include "app/App.h"
#include "mainwindow/AutoButton.h"
#include "mainwindow/Window1.h"
#include "platform/Folders.h"
#include "shell/Toolbar1.h"

#include "support/DataFiles.h"
#include "support/PdfFiles.h"
#include "support/ScriptedInteraction.h"
#include "support/WidgetTests.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using testsupport::dataFileBytesNamed;
using testsupport::scripted;
using testsupport::writeDataFile;

namespace {
// The file written when no contacts file exists: three roles, each followed by four "@#@"
// separators, giving five fields per contact (role, name, phone, e-mail, address, as the cell
// columns used below show).
const QByteArray defaultContacts = "Primary Care Provider (Doctor)@#@@#@@#@@#@\n"
                                   "Dietician@#@@#@@#@@#@\n"
                                   "Diabetes Nurse@#@@#@@#@@#@\n";

// instance() hands back the existing window or creates a new one after a close. processEvents lets
// the show and the first layout finish before a test reads geometry or paints.
InfoWindow& openInfoWindow()
{
    InfoWindow& window = InfoWindow::instance();
    window.show();
    QApplication::processEvents();
    return window;
}

// Tests read the data files straight after this, so the close is expected to have written them.
void closeInfoWindow()
{
    testsupport::closeWindow(InfoWindow::instance());
}

// A click as the person makes it: the button first shows the picture its
// state asks for.
void click(AutoButton& button)
{
    // Clicks at the button's centre, so the click lands inside the button whatever its size.
    button.repaint();
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(button.width() / 2, button.height() / 2));
}

bool showsEnabled(AutoButton& button)
{
    // Compares the painted picture with enabledIcon rather than asking isEnabled, so it checks
    // what the person would see.
    button.repaint();
    return button.backdrop() == button.enabledIcon;
}

// Returns name, phone, e-mail and address in that order; the address field is multi-line, hence
// toPlainText.
QStringList contactFields(InfoWindow& window)
{
    return {window.EditField2().text(), window.EditField3().text(), window.EditField4().text(),
            window.EditField5().toPlainText()};
}

// Returns the name field's state and fails the current test if any of the other three differs from
// it, so the four fields are always checked as one.
bool contactFieldsEnabled(InfoWindow& window)
{
    const bool enabled = window.EditField2().isEnabled();
    EXPECT_EQ(window.EditField3().isEnabled(), enabled);
    EXPECT_EQ(window.EditField4().isEnabled(), enabled);
    EXPECT_EQ(window.EditField5().isEnabled(), enabled);
    return enabled;
}

// Reads column 0 of every row; on the schedule list that column is the medication name.
QStringList roles(platform::ListBox& list)
{
    QStringList texts;
    for (int row = 0; row < list.rowCount(); ++row)
        texts << list.cell(row, 0);
    return texts;
}

// The last move and the release sit 4 pixels below the target row's centre, so the dragged row
// lands after that row: dragging row 0 onto row 2 of three rows makes it last, and dragging row 2
// onto row 0 makes it second.
void dragRow(platform::ListBox& list, int from, int below)
{
    auto centre = [&list](int row) { return list.visualRect(list.model()->index(row, 0)).center(); };
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, centre(from));
    QTest::mouseMove(list.viewport(), centre(below));
    QTest::mouseMove(list.viewport(), centre(below) + QPoint(0, 4));
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, centre(below) + QPoint(0, 4));
}
} // namespace

TEST(InfoWindow, FirstOpeningShowsTheDefaultRolesAndTheFirstCloseWritesBothFiles)
{
    InfoWindow& window = openInfoWindow();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Information"));
    EXPECT_EQ(window.size(), QSize(518, 370));
    // Without a close button the window is closed through PushButton1 or by the application.
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(window.TabPanel1().currentIndex(), 0);
    EXPECT_EQ(window.TabPanel1().tabText(0), QStringLiteral("Support Team Contacts"));
    EXPECT_EQ(window.TabPanel1().tabText(1), QStringLiteral("Medication Schedule"));
    EXPECT_EQ(roles(window.ListBox1()),
              (QStringList{"Primary Care Provider (Doctor)", "Dietician", "Diabetes Nurse"}));
    EXPECT_EQ(window.ListBox1().heading(0), QStringLiteral("Role"));
    // Default contacts open with nothing selected, unlike contacts read from a file, which open
    // with row 0 selected.
    EXPECT_EQ(window.ListBox1().listIndex(), -1);
    EXPECT_EQ(window.ListBox2().rowCount(), 0);
    // Nothing to type into until a contact is chosen.
    EXPECT_FALSE(contactFieldsEnabled(window));
    EXPECT_FALSE(showsEnabled(window.AutoButton2()));
    EXPECT_FALSE(showsEnabled(window.AutoButton4()));
    // Add stays available while both Remove buttons show disabled, because no row is selected.
    EXPECT_TRUE(showsEnabled(window.AutoButton1()));
    EXPECT_EQ(window.ListBox1().geometry(), QRect(37, 58, 209, 229));
    EXPECT_EQ(window.EditField5().geometry(), QRect(260, 212, 217, 75));
    EXPECT_EQ(window.PushButton1().geometry(), QRect(397, 336, 80, 20));
    // Nothing is written on opening; the folder first appears when the window closes.
    EXPECT_FALSE(QDir(platform::Folders::dataFolder()).exists());

    QTest::mouseClick(&window.PushButton1(), Qt::LeftButton);
    // The window is deleted through a posted deferred delete, which has to run before hasInstance
    // can report it gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(InfoWindow::hasInstance());
    EXPECT_EQ(dataFileBytesNamed(QStringLiteral("BKYContacts")), defaultContacts);
    // With no medications file and no rows, an empty medications file is still written.
    EXPECT_EQ(dataFileBytesNamed(QStringLiteral("BKYMedications")), QByteArray(""));
}

// The files as the window finds them, what it shows, and what it writes back.
TEST(InfoWindow, OpensWithTheFilesAndWritesThemBackInTheirOrder)
{
    // Each case gives the file contents, what the window shows on opening, and the exact bytes
    // written back after closing unchanged.
    const struct {
        const char* name;
        QByteArray contacts;
        QStringList roles;
        QStringList firstFields;
        QByteArray medications;
        int medicationRows;
        QByteArray contactsWritten;
        QByteArray medicationsWritten;
    } cases[] = {
        {"empty files", "", {""}, {"", "", "", ""}, "", 1, "@#@@#@@#@@#@\n", "@#@@#@\n"},
        {"two fields", "Dietician@#@Ann Lee\n", {"Dietician"}, {"Ann Lee", "", "", ""},
         "Insulin@#@10 u@#@before breakfast\nMetformin@#@500 mg@#@with supper\n", 2,
         "Dietician@#@Ann Lee@#@@#@@#@\n", "Insulin@#@10 u@#@before breakfast\nMetformin@#@500 mg@#@with supper\n"},
        {"seven fields", "Nurse@#@Jo@#@555@#@jo@x.org@#@Elm St@#@extra@#@more\nDoctor@#@Al\n", {"Nurse", "Doctor"},
         {"Jo", "555", "jo@x.org", "Elm St"}, "a@#@b@#@c@#@d\n", 1, "Nurse@#@Jo@#@555@#@jo@x.org@#@Elm St\nDoctor@#@Al@#@@#@@#@\n",
         "a@#@b@#@c\n"},
        {"address on three lines", "Nurse@#@Jo@#@@#@@#@12 Elm St$%$Springfield$%$IL 62701\n", {"Nurse"},
         {"Jo", "", "", "12 Elm St\nSpringfield\nIL 62701"}, "", 1,
         "Nurse@#@Jo@#@@#@@#@12 Elm St$%$Springfield$%$IL 62701\n", "@#@@#@\n"},
    };
    for (const auto& c : cases) {
        writeDataFile(QStringLiteral("BKYContacts"), c.contacts);
        writeDataFile(QStringLiteral("BKYMedications"), c.medications);
        InfoWindow& window = openInfoWindow();
        EXPECT_EQ(roles(window.ListBox1()), c.roles) << c.name;
        EXPECT_EQ(window.ListBox1().listIndex(), 0) << c.name;
        // The fields are enabled here because loading from a file selects row 0.
        EXPECT_TRUE(contactFieldsEnabled(window)) << c.name;
        EXPECT_EQ(contactFields(window), c.firstFields) << c.name;
        EXPECT_EQ(window.ListBox2().rowCount(), c.medicationRows) << c.name;
        // The schedule never opens with a selection, so its Remove button starts disabled.
        EXPECT_EQ(window.ListBox2().listIndex(), -1) << c.name;
        closeInfoWindow();
        EXPECT_EQ(dataFileBytesNamed(QStringLiteral("BKYContacts")), c.contactsWritten) << c.name;
        EXPECT_EQ(dataFileBytesNamed(QStringLiteral("BKYMedications")), c.medicationsWritten) << c.name;
    }
}

TEST(InfoWindow, RowsDraggedIntoANewOrderAreWrittenAndReadInThatOrder)
{
    // Only the medications file is seeded; the contacts fall back to the three defaults.
    writeDataFile(QStringLiteral("BKYMedications"), "Insulin@#@10 u@#@\nMetformin@#@500 mg@#@\nAspirin@#@81 mg@#@\n");
    InfoWindow& window = openInfoWindow();
    dragRow(window.ListBox1(), 0, 2);
    // The schedule tab has to be current so its list is shown and has row rectangles to drag
    // between.
    window.TabPanel1().setCurrentIndex(1);
    QApplication::processEvents();
    dragRow(window.ListBox2(), 2, 0);
    EXPECT_EQ(roles(window.ListBox1()), (QStringList{"Dietician", "Diabetes Nurse", "Primary Care Provider (Doctor)"}));
    closeInfoWindow();
    EXPECT_EQ(dataFileBytesNamed(QStringLiteral("BKYContacts")),
              "Dietician@#@@#@@#@@#@\nDiabetes Nurse@#@@#@@#@@#@\nPrimary Care Provider (Doctor)@#@@#@@#@@#@\n");
    EXPECT_EQ(dataFileBytesNamed(QStringLiteral("BKYMedications")),
              "Insulin@#@10 u@#@\nAspirin@#@81 mg@#@\nMetformin@#@500 mg@#@\n");
    // Reopening reads the file back, showing the new order survives the round trip.
    EXPECT_EQ(roles(openInfoWindow().ListBox2()), (QStringList{"Insulin", "Aspirin", "Metformin"}));
}

TEST(InfoWindow, TheFieldsFollowTheSelectedContact)
{
    writeDataFile(QStringLiteral("BKYContacts"), "Doctor@#@Al Roe@#@555-0100@#@al@clinic.org@#@1 Main St\n"
                                                 "Nurse@#@Jo Park@#@555-0101@#@@#@\n");
    InfoWindow& window = openInfoWindow();
    EXPECT_EQ(contactFields(window), (QStringList{"Al Roe", "555-0100", "al@clinic.org", "1 Main St"}));
    EXPECT_TRUE(showsEnabled(window.AutoButton2()));

    // A second address line is kept with "$%$" for its line break, and shown on two lines again.
    window.EditField5().moveCursor(QTextCursor::End);
    QTest::keyClick(&window.EditField5(), Qt::Key_Return);
    QTest::keyClicks(&window.EditField5(), QStringLiteral("Springfield"));
    EXPECT_EQ(window.ListBox1().cell(0, 4), QStringLiteral("1 Main St$%$Springfield"));
    // Changing the selection reloads all four fields from the newly selected row.
    window.ListBox1().setListIndex(1);
    EXPECT_EQ(contactFields(window), (QStringList{"Jo Park", "555-0101", "", ""}));
    QTest::keyClicks(&window.EditField4(), QStringLiteral("jo@clinic.org"));
    window.ListBox1().setListIndex(0);
    // Returning to row 0 turns the stored "$%$" back into a line break in the field.
    EXPECT_EQ(window.EditField5().toPlainText(), QStringLiteral("1 Main St\nSpringfield"));

    // Clearing the selection empties and disables the fields; the contact keeps its details.
    window.ListBox1().setListIndex(-1);
    EXPECT_EQ(contactFields(window), (QStringList{"", "", "", ""}));
    EXPECT_FALSE(contactFieldsEnabled(window));
    EXPECT_FALSE(showsEnabled(window.AutoButton2()));
    // The cleared fields are not written back, so both contacts keep their details.
    EXPECT_EQ(window.ListBox1().cell(0, 1), QStringLiteral("Al Roe"));
    EXPECT_EQ(window.ListBox1().cell(1, 3), QStringLiteral("jo@clinic.org"));

    // Add: a new, empty contact is selected, the Name field takes the keys.
    click(window.AutoButton1());
    EXPECT_EQ(window.ListBox1().rowCount(), 3);
    EXPECT_EQ(window.ListBox1().listIndex(), 2);
    EXPECT_EQ(window.ListBox1().cell(2, 0), QStringLiteral("new contact"));
    EXPECT_TRUE(contactFieldsEnabled(window));
    EXPECT_EQ(contactFields(window), (QStringList{"", "", "", ""}));
    EXPECT_TRUE(window.EditField2().hasFocus());
    EXPECT_TRUE(showsEnabled(window.AutoButton2()));
    QTest::keyClicks(&window.EditField2(), QStringLiteral("Ann Lee"));

    // Remove the first: the fields are empty and disabled, the others keep their details.
    window.ListBox1().setListIndex(0);
    // Removing the selected row leaves no selection rather than moving to a neighbour.
    click(window.AutoButton2());
    EXPECT_EQ(roles(window.ListBox1()), (QStringList{"Nurse", "new contact"}));
    EXPECT_EQ(window.ListBox1().listIndex(), -1);
    EXPECT_EQ(contactFields(window), (QStringList{"", "", "", ""}));
    EXPECT_FALSE(contactFieldsEnabled(window));
    EXPECT_FALSE(showsEnabled(window.AutoButton2()));
    // A second Remove with nothing selected does nothing: the count stays at 2.
    click(window.AutoButton2());
    EXPECT_EQ(window.ListBox1().rowCount(), 2);
    closeInfoWindow();
    EXPECT_EQ(dataFileBytesNamed(QStringLiteral("BKYContacts")),
              "Nurse@#@Jo Park@#@555-0101@#@jo@clinic.org@#@\nnew contact@#@Ann Lee@#@@#@@#@\n");
}

// However a text area breaks its lines, the address is stored with "$%$".
TEST(InfoWindow, EveryFormOfLineBreakInTheAddressIsStoredAsOneMarker)
{
    writeDataFile(QStringLiteral("BKYContacts"), "Doctor@#@@#@@#@@#@\n");
    InfoWindow& window = openInfoWindow();
    // Five ways of breaking a line, including the Unicode paragraph and line separators; each must
    // collapse to one "$%$".
    for (const QString& lineBreak : {QStringLiteral("\n"), QStringLiteral("\r"), QStringLiteral("\r\n"),
                                    QString(QChar::ParagraphSeparator), QString(QChar::LineSeparator)}) {
        window.EditField5().clear();
        // Inserting through the text cursor places the raw break character, which key clicks could
        // not produce.
        window.EditField5().textCursor().insertText(QStringLiteral("1 Main St") + lineBreak + QStringLiteral("Springfield"));
        EXPECT_EQ(window.ListBox1().cell(0, 4), QStringLiteral("1 Main St$%$Springfield"));
    }
    closeInfoWindow();
    // The address is the fifth field, so it follows four separators.
    EXPECT_EQ(dataFileBytesNamed(QStringLiteral("BKYContacts")), "Doctor@#@@#@@#@@#@1 Main St$%$Springfield\n");
}

// The e-mail button hands the mail program a "mailto:" address and nothing else.
TEST(InfoWindow, EmailOpensOnlyAMailtoAddress)
{
    writeDataFile(QStringLiteral("BKYContacts"), "Nurse@#@@#@@#@@#@\n");
    InfoWindow& window = openInfoWindow();
    // A cell marked as a scheme is stripped and replaced by lower-case "mailto:". '?' and '#' are
    // percent-encoded so no query or fragment is formed, and '%' itself becomes "%25". The last
    // two cases, neither holding an '@', open nothing and show one message.
    const struct { const char* typed; const char* opened; } cases[] = {
        {"jo@clinic.org", "mailto:jo@clinic.org"},
        {"mailto:jo@clinic.org", "mailto:jo@clinic.org"},
        {"MailTo:jo@clinic.org", "mailto:jo@clinic.org"},
        {"jo@clinic.org?bcc=spy@evil.example&body=x", "mailto:jo@clinic.org%3Fbcc=spy@evil.example&body=x"},
        {"mailto:jo@clinic.org?subject=hi", "mailto:jo@clinic.org%3Fsubject=hi"},
        {"jo@clinic.org#frag", "mailto:jo@clinic.org%23frag"},
        {"javascript:alert(1)//@x", "mailto:javascript:alert(1)//@x"},
        {"jo@clinic.org%0ABcc:spy@evil.example", "mailto:jo@clinic.org%250ABcc:spy@evil.example"},
        {"no address", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        // Each case starts from empty records, so openedUrls and messages hold only that click's
        // results.
        scripted().reset();
        window.EditField4().setText(QString::fromUtf8(c.typed));
        // Canvas2 acts as the e-mail button and reads the address from EditField4.
        click(window.Canvas2());
        if (!c.opened) {
            EXPECT_TRUE(scripted().openedUrls.empty()) << c.typed;
            EXPECT_EQ(scripted().messages, QStringList{"Not a valid email address"}) << c.typed;
            continue;
        }
        ASSERT_EQ(scripted().openedUrls.size(), 1u) << c.typed;
        const QUrl& url = scripted().openedUrls[0];
        EXPECT_EQ(url.scheme(), QStringLiteral("mailto")) << c.typed;
        EXPECT_FALSE(url.hasQuery()) << c.typed;
        EXPECT_FALSE(url.hasFragment()) << c.typed;
        EXPECT_EQ(url.toEncoded(), QByteArray(c.opened)) << c.typed;
        EXPECT_TRUE(scripted().messages.isEmpty()) << c.typed;
    }
    // A line break cannot start a header either.
    scripted().reset();
    // Puts the line break both in the stored cell and in the field, then reselects so the field is
    // reloaded from the cell.
    window.ListBox1().setCell(0, 3, QStringLiteral("jo@clinic.org\nBcc: spy@evil.example"));
    window.ListBox1().setListIndex(-1);
    window.ListBox1().setListIndex(0);
    window.EditField4().setText(QStringLiteral("jo@clinic.org\r\nBcc: spy@evil.example"));
    click(window.Canvas2());
    // The loop passes whether nothing was opened or a URL was opened without a line break or
    // query.
    for (const QUrl& url : scripted().openedUrls) {
        EXPECT_FALSE(url.toEncoded().contains('\n'));
        EXPECT_FALSE(url.toEncoded().contains('\r'));
        EXPECT_FALSE(url.hasQuery());
    }
}

TEST(InfoWindow, AddedMedicationOpensItsEditorWithTheTextSelected)
{
    InfoWindow& window = openInfoWindow();
    window.TabPanel1().setCurrentIndex(1);
    QApplication::processEvents();
    // AutoButton3 adds a medication and opens the cell editor on it straight away.
    click(window.AutoButton3());
    platform::ListBox& schedule = window.ListBox2();
    ASSERT_EQ(schedule.rowCount(), 1);
    ASSERT_NE(schedule.activeCell(), nullptr);
    EXPECT_EQ(schedule.editedRow(), 0);
    EXPECT_EQ(schedule.editedColumn(), 0);
    // The placeholder text is selected, so the first key typed replaces it.
    EXPECT_EQ(schedule.activeCell()->selectedText(), QStringLiteral("medication"));
    QTest::keyClicks(schedule.activeCell(), QStringLiteral("Insulin"));
    EXPECT_EQ(schedule.cell(0, 0), QStringLiteral("Insulin"));
    // Tab moves the editor to the next column of the same row.
    QTest::keyClick(schedule.activeCell(), Qt::Key_Tab);
    QTest::keyClicks(schedule.activeCell(), QStringLiteral("10 u"));
    EXPECT_EQ(schedule.cell(0, 1), QStringLiteral("10 u"));
    // The new row stays selected, so Remove shows enabled.
    EXPECT_TRUE(showsEnabled(window.AutoButton4()));
    closeInfoWindow();
    // The untouched third column is written as an empty field.
    EXPECT_EQ(dataFileBytesNamed(QStringLiteral("BKYMedications")), "Insulin@#@10 u@#@\n");
}

// The navigation keys move the editor but never wrap or leave the list.
TEST(InfoWindow, ScheduleKeysMoveTheEditorUpToEveryEdge)
{
    // Every cell names its place, letter for row and digit for column, so "b2" is row 1, column 2,
    // as checked at the end of each case.
    writeDataFile(QStringLiteral("BKYMedications"), "a0@#@a1@#@a2\nb0@#@b1@#@b2\nc0@#@c1@#@c2\n");
    InfoWindow& window = openInfoWindow();
    window.TabPanel1().setCurrentIndex(1);
    QApplication::processEvents();
    platform::ListBox& schedule = window.ListBox2();
    // Tab and Right move one column on, Left and Backtab one back, Up and Down one row, each
    // keeping the other coordinate. At the first or last row or column the editor stays where it
    // is.
    const struct { int row, column; Qt::Key key; int toRow, toColumn; } cases[] = {
        {0, 0, Qt::Key_Tab, 0, 1},   {0, 1, Qt::Key_Tab, 0, 2},   {0, 2, Qt::Key_Tab, 0, 2},
        {1, 0, Qt::Key_Right, 1, 1}, {1, 2, Qt::Key_Right, 1, 2}, {1, 2, Qt::Key_Left, 1, 1},
        {1, 0, Qt::Key_Left, 1, 0},  {0, 1, Qt::Key_Up, 0, 1},    {1, 1, Qt::Key_Up, 0, 1},
        {1, 2, Qt::Key_Backtab, 1, 1},
        {1, 2, Qt::Key_Down, 2, 2},  {2, 0, Qt::Key_Down, 2, 0},
    };
    for (const auto& c : cases) {
        schedule.editCell(c.row, c.column);
        ASSERT_NE(schedule.activeCell(), nullptr);
        // With the caret inside the two-character text, arrow keys still move the editor rather
        // than the caret.
        schedule.activeCell()->setCursorPosition(1);
        QTest::keyClick(schedule.activeCell(), c.key);
        ASSERT_NE(schedule.activeCell(), nullptr) << c.row << c.column << c.key;
        EXPECT_EQ(schedule.editedRow(), c.toRow) << c.row << c.column << c.key;
        EXPECT_EQ(schedule.editedColumn(), c.toColumn) << c.row << c.column << c.key;
        const QString cell = schedule.cell(c.toRow, c.toColumn);
        // The cell the editor moves to has its whole text selected.
        EXPECT_EQ(schedule.activeCell()->selectedText(), cell) << c.row << c.column << c.key;
        EXPECT_EQ(cell, QString(QChar(u'a' + c.toRow)) + QString::number(c.toColumn));
    }
    // Down on the last row adds no row.
    EXPECT_EQ(schedule.rowCount(), 3);
    // Any other key is typed.
    QTest::keyClick(schedule.activeCell(), Qt::Key_X);
    EXPECT_EQ(schedule.cell(2, 0), QStringLiteral("x"));
}

TEST(InfoWindow, RemoveMedicationFollowsTheSelection)
{
    writeDataFile(QStringLiteral("BKYMedications"), "Insulin@#@10 u@#@\nMetformin@#@500 mg@#@\n");
    InfoWindow& window = openInfoWindow();
    window.TabPanel1().setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_FALSE(showsEnabled(window.AutoButton4()));
    // With nothing selected the click removes no row.
    click(window.AutoButton4());
    EXPECT_EQ(window.ListBox2().rowCount(), 2);
    window.ListBox2().setListIndex(0);
    EXPECT_TRUE(showsEnabled(window.AutoButton4()));
    click(window.AutoButton4());
    EXPECT_EQ(roles(window.ListBox2()), QStringList{"Metformin"});
    // After a removal nothing is selected, so the button shows disabled again.
    EXPECT_FALSE(showsEnabled(window.AutoButton4()));
    window.ListBox2().setListIndex(0);
    click(window.AutoButton4());
    closeInfoWindow();
    // Removing every row writes an empty file, unlike an empty file read in, which becomes one
    // blank row.
    EXPECT_EQ(dataFileBytesNamed(QStringLiteral("BKYMedications")), QByteArray(""));
}

TEST(InfoWindow, PrintsTheScheduleFittedToThePage)
{
    writeDataFile(QStringLiteral("BKYMedications"), "Insulin@#@10 u@#@before breakfast\nMetformin@#@500 mg@#@with supper\n");
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("schedule.pdf"));
    InfoWindow& window = openInfoWindow();
    window.TabPanel1().setCurrentIndex(1);
    QApplication::processEvents();

    // Canvas1 prints. With no answer queued, page setup runs once and the print dialog never
    // opens.
    click(window.Canvas1());
    EXPECT_EQ(scripted().pageSetupRuns, 1);
    EXPECT_EQ(scripted().printDialogRuns, 0);

    // Accepting page setup and naming a file lets printing go to a PDF that can be inspected.
    scripted().nextPageSetupAnswers.push_back(true);
    scripted().nextPrintFiles.push_back(pdf);
    click(window.Canvas1());
    ASSERT_EQ(testsupport::pdfPageCount(pdf), 1);
    EXPECT_TRUE(testsupport::printedWithinMargins(pdf, testsupport::kLetterPaper));
    const QString text = testsupport::pdfText(pdf);
    for (const char* expected : {"Medication", "Dosage", "Schedule", "Insulin", "before breakfast", "with supper"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
    // Printing leaves the schedule rows as they were.
    EXPECT_EQ(window.ListBox2().rowCount(), 2);
    EXPECT_EQ(window.ListBox2().cell(1, 2), QStringLiteral("with supper"));
}

// A file that exists but could not be read keeps what it holds.
TEST(InfoWindow, FilesThatCouldNotBeReadAreNotReplaced)
{
    // A folder at the file's path makes the read fail; the window still opens with the three
    // default contacts.
    for (const QString& name : {QStringLiteral("BKYContacts"), QStringLiteral("BKYMedications")}) {
        const QString path = platform::Folders::dataFile(name);
        ASSERT_TRUE(QDir().mkpath(path));
        InfoWindow& window = openInfoWindow();
        EXPECT_EQ(window.ListBox1().rowCount(), 3);
        // The file comes back before the window closes, as after a passing read error.
        ASSERT_TRUE(QDir(path).removeRecursively());
        writeDataFile(name, "kept@#@as@#@it@#@was@#@\n");
        closeInfoWindow();
        EXPECT_EQ(dataFileBytesNamed(name), "kept@#@as@#@it@#@was@#@\n") << name.toStdString();
        // Clearing the data folder lets the second file start from the same state as the first.
        QDir(platform::Folders::dataFolder()).removeRecursively();
    }
}

TEST(InfoWindow, TheToolbarShowsOneWindowAndQuittingSavesIt)
{
    Window1& main = Window1::instance();
    main.show();
    // The toolbar's button opens the information window.
    main.Toolbar11().TeamMedBtn->trigger();
    ASSERT_TRUE(InfoWindow::hasInstance());
    InfoWindow* first = &InfoWindow::instance();
    EXPECT_TRUE(first->isVisible());
    first->ListBox1().setListIndex(1);
    QTest::keyClicks(&first->EditField2(), QStringLiteral("Ann Lee"));
    // A second trigger reuses the open window, keeping its unsaved edits.
    main.Toolbar11().TeamMedBtn->trigger();
    EXPECT_EQ(&InfoWindow::instance(), first);
    EXPECT_EQ(first->EditField2().text(), QStringLiteral("Ann Lee"));

    // Quitting the application closes the window and writes the edit typed into the second
    // contact.
    App::instance().quit();
    EXPECT_FALSE(InfoWindow::hasInstance());
    EXPECT_EQ(dataFileBytesNamed(QStringLiteral("BKYContacts")),
              "Primary Care Provider (Doctor)@#@@#@@#@@#@\nDietician@#@Ann Lee@#@@#@@#@\nDiabetes Nurse@#@@#@@#@@#@\n");
}
