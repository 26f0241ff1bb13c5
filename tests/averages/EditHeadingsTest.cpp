/*
 * Checks the EditHeadings window, which edits thirteen headings kept one per line in the
 * QBKHeadings data file. The main window shows them as four labels and list columns 1 to 9. The
 * cases open the editor from the toolbar or directly, change its fields, then compare the file's
 * bytes and the main window's texts. Closing Window1 makes the next instance() read the file
 * afresh.
 */
#include "app/App.h"
#include "averages/EditHeadings.h"
#include "core/HeadingsFile.h"
#include "mainwindow/Window1.h"
#include "shell/Toolbar1.h"

#include "support/DataFiles.h"
#include "support/Printers.h"
#include "support/WidgetTests.h"

#include <QAction>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

using testsupport::dataFileBytesNamed;
using testsupport::writeDataFile;

namespace {
// The thirteen default headings, one per line, each ending in a newline.
const QByteArray defaultFile =
    "Breakfast\nLunch\nSupper\nWeight\nBefore\nAfter\nBefore\nAfter\nBefore\nAfter\nBefore Bed\nAverage\nWeight\n";

QStringList editorTexts(EditHeadings& editor)
{
    QStringList texts;
    for (int number = 1; number <= 13; ++number)
        texts << editor.TextField(number).text();
    return texts;
}

QStringList mainWindowTexts()
{
    Window1& window = Window1::instance();
    // Listed in file order: fields 1 to 4 feed StaticText13, 14, 15 and 20, and fields 5 to 13
    // feed column headings 1 to 9; column 0 stays Date.
    QStringList texts{window.StaticText13().text(), window.StaticText14().text(), window.StaticText15().text(),
                      window.StaticText20().text()};
    for (int column = 1; column <= 9; ++column)
        texts << window.ListBox1().heading(column);
    return texts;
}

EditHeadings& openEditorFromToolbar()
{
    Window1::instance().Toolbar11().HeadingsBtn->trigger();
    return EditHeadings::instance();
}
} // namespace

TEST(EditHeadings, FirstCloseWritesTheDefaultsAndCreatesTheDataFolder)
{
    // The data folder does not exist yet; the first close must create it as well as the file.
    ASSERT_FALSE(QDir(platform::Folders::dataFolder()).exists());
    EditHeadings& editor = EditHeadings::instance();
    EXPECT_EQ(editorTexts(editor), HeadingsFile::defaultHeadings());
    testsupport::closeWindow(editor);
    EXPECT_FALSE(EditHeadings::hasInstance());
    EXPECT_EQ(dataFileBytesNamed(QStringLiteral("QBKHeadings")), defaultFile);
}

// Cancel leaves the file as it was, so edits the main window never took do
// not turn up at the next start either.
TEST(EditHeadings, CancelLeavesTheFileAndTheMainWindowAsTheyWere)
{
    const QByteArray custom = "Early\nLunch\nSupper\nWeight\nB\nA\nB\nA\nB\nA\nBed\nMean\nKg\n";
    // A null array covers the case with no file. It is also the expected content afterwards,
    // because Cancel must not create a file.
    for (const QByteArray& file : {QByteArray(), custom}) {
        SCOPED_TRACE(file.isNull() ? "no file" : "a file");
        if (!file.isNull())
            writeDataFile(QStringLiteral("QBKHeadings"), file);
        testsupport::closeWindow(Window1::instance());
        const QStringList before = mainWindowTexts();

        EditHeadings& editor = openEditorFromToolbar();
        EXPECT_TRUE(editor.isVisible());
        editor.TextField2().selectAll();
        QTest::keyClicks(&editor.TextField2(), QStringLiteral("Dinner"));
        editor.TextField11().setText(QStringLiteral("  Night  "));
        // PushButton2 is the cancel button.
        QTest::mouseClick(&editor.PushButton2(), Qt::LeftButton);
        // Flushes pending deferred deletions so the cancelled editor is destroyed before
        // hasInstance() is asked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(EditHeadings::hasInstance());

        EXPECT_EQ(mainWindowTexts(), before);
        EXPECT_EQ(dataFileBytesNamed(QStringLiteral("QBKHeadings")), file);
        // The reopened editor shows the file's text, not the cancelled Dinner.
        EXPECT_EQ(openEditorFromToolbar().TextField2().text(), before[1]);
        testsupport::closeWindow(EditHeadings::instance());
        testsupport::closeWindow(Window1::instance());
        EXPECT_EQ(mainWindowTexts(), before);
    }
}

TEST(EditHeadings, ApplyChangesTheMainWindowAtOnce)
{
    EditHeadings& editor = openEditorFromToolbar();
    editor.TextField1().setText(QStringLiteral("Morning"));
    editor.TextField4().setText(QString());
    editor.TextField13().setText(QStringLiteral("Kg"));
    // PushButton1 applies at once: an emptied field becomes an empty label and an empty line in
    // the file.
    editor.PushButton1().click();

    Window1& window = Window1::instance();
    EXPECT_EQ(window.StaticText13().text(), QStringLiteral("Morning"));
    EXPECT_EQ(window.StaticText20().text(), QString());
    EXPECT_EQ(window.ListBox1().heading(9), QStringLiteral("Kg"));
    EXPECT_EQ(window.ListBox1().heading(0), QStringLiteral("Date"));
    EXPECT_EQ(dataFileBytesNamed(QStringLiteral("QBKHeadings")),
              "Morning\nLunch\nSupper\n\nBefore\nAfter\nBefore\nAfter\nBefore\nAfter\nBefore Bed\nAverage\nKg\n");
}

TEST(EditHeadings, RestoreBringsBackTheDefaultsEverywhere)
{
    writeDataFile(QStringLiteral("QBKHeadings"), "A\nB\nC\nD\nE\nF\nG\nH\nI\nJ\nK\nL\nM\n");
    testsupport::closeWindow(Window1::instance());
    ASSERT_EQ(mainWindowTexts().first(), QStringLiteral("A"));

    EditHeadings& editor = openEditorFromToolbar();
    EXPECT_EQ(editor.TextField13().text(), QStringLiteral("M"));
    // PushButton3 restores the defaults in the main window and in the file.
    editor.PushButton3().click();
    EXPECT_EQ(mainWindowTexts(), HeadingsFile::defaultHeadings());
    EXPECT_EQ(dataFileBytesNamed(QStringLiteral("QBKHeadings")), defaultFile);
}

TEST(EditHeadings, ReadsShortLongAndCrLfFiles)
{
    // The 15-line CRLF file loses its carriage returns and every line past the thirteenth. A final
    // empty line gives an empty thirteenth heading.
    const struct { QByteArray file; QStringList texts; } cases[] = {
        // Lines the file lacks keep the layout's texts.
        {"One\n\nThree\n", {QStringLiteral("One"), QString(), QStringLiteral("Three"), QStringLiteral("Weight"),
                            QStringLiteral("Before"), QStringLiteral("After"), QStringLiteral("Before"),
                            QStringLiteral("After"), QStringLiteral("Before"), QStringLiteral("After"),
                            QStringLiteral("Before Bed"), QStringLiteral("Average"), QStringLiteral("Weight")}},
        {"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n14\r\n15\r\n",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"}},
        {"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n\n", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", ""}},
    };
    for (const auto& c : cases) {
        writeDataFile(QStringLiteral("QBKHeadings"), c.file);
        EditHeadings& editor = EditHeadings::instance();
        EXPECT_EQ(editorTexts(editor), c.texts) << c.file.toStdString();
        testsupport::closeWindow(editor);
        // Whatever was read, the next save writes exactly thirteen lines.
        EXPECT_EQ(dataFileBytesNamed(QStringLiteral("QBKHeadings")).count('\n'), 13);
    }
}

TEST(EditHeadings, LineBreakInAHeadingDoesNotShiftTheOthers)
{
    EditHeadings& editor = EditHeadings::instance();
    // Each line break, CRLF included, becomes one space, so the heading stays on one line and
    // field 9 still lands on column 5.
    editor.TextField5().setText(QStringLiteral("Before\r\nbreakfast"));
    editor.TextField6().setText(QStringLiteral("After\nbreakfast"));
    editor.PushButton1().click();
    EXPECT_EQ(dataFileBytesNamed(QStringLiteral("QBKHeadings")),
              "Breakfast\nLunch\nSupper\nWeight\nBefore breakfast\nAfter breakfast\nBefore\nAfter\nBefore\nAfter\n"
              "Before Bed\nAverage\nWeight\n");
    EXPECT_EQ(Window1::instance().ListBox1().heading(5), QStringLiteral("Before"));
    EXPECT_EQ(Window1::instance().ListBox1().heading(1), QStringLiteral("Before breakfast"));
}

TEST(EditHeadings, ToolbarShowsOneEditorHoweverOftenItIsClicked)
{
    EditHeadings& first = openEditorFromToolbar();
    first.TextField3().setText(QStringLiteral("unsaved edit"));
    // A second toolbar click returns the same editor with its unsaved edit intact.
    EditHeadings& second = openEditorFromToolbar();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.TextField3().text(), QStringLiteral("unsaved edit"));
}

TEST(EditHeadings, QuittingTheProgramSavesAnOpenEditor)
{
    EditHeadings& editor = openEditorFromToolbar();
    editor.TextField1().setText(QStringLiteral("Brunch"));
    // Quit saves the editor's text even though it was never applied.
    App::instance().quit();
    EXPECT_TRUE(dataFileBytesNamed(QStringLiteral("QBKHeadings")).startsWith("Brunch\nLunch\n"));
}
