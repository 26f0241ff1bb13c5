/*
 * Checks the File menu items of the main window in three ways: which items are enabled for a given
 * row selection, that each item name dispatches to a working handler, and that each menu accessor
 * returns an action whose object name matches. The fixture opens the main window and adds three
 * date rows. `enabledFileItems` refreshes the menu state through `MenuBar1` before it reads any
 * flags. Handler effects are read from the `scripted()` recorder, which is reset before each
 * dispatch so that counts start at zero.
 */
#include "app/App.h"
#include "exchange/exportWindow.h"
#include "exchange/importWindow.h"
#include "mainwindow/Window1.h"
#include "platform/MenuCommands.h"
#include "shell/MenuBar1.h"

#include "support/DayTableFixture.h"
#include "support/ScriptedInteraction.h"

#include <QAction>
#include <QTest>

#include <gtest/gtest.h>

using testsupport::scripted;

namespace {

class MenuBindings : public ::testing::Test {
protected:
    void SetUp() override
    {
        // `openMainWindow` returns a reference, so the fixture keeps its address for the accessors
        // below.
        window = &testsupport::openMainWindow();
        // Three rows give enough to select two (rows 1 and 2) while one stays unselected.
        for (const char* date : {"12/1/26", "12/2/26", "12/3/26"})
            list().addRow(QString::fromLatin1(date));
    }

    platform::ListBox& list() { return window->ListBox1(); }

    // Returns the object names of the enabled items in the fixed order of the list below, so the
    // expected lists in the tests must follow that order.
    QStringList enabledFileItems()
    {
        // The enabled flags only reflect the current selection after this refresh; otherwise they
        // hold whatever the last update left.
        MenuBar1::instance().updateMenuItems(window);
        QStringList enabled;
        for (QAction* item : {window->FilePrintSelected(), window->FileSaveAsPDF(), window->FileArchiveSelectedDays(),
                              window->FileOpenArchivedDays(), window->FileImportData(), window->FilePrint(),
                              window->FilePrintSetup(), window->FileExportData()})
            if (item->isEnabled())
                enabled << item->objectName();
        return enabled;
    }

    Window1* window = nullptr;
};

} // namespace

TEST_F(MenuBindings, SelectedDaysItemsWaitForTwoSelectedRows)
{
    const QStringList always{"FileSaveAsPDF", "FileOpenArchivedDays", "FileImportData", "FilePrint", "FilePrintSetup",
                             "FileExportData"};
    // With nothing selected, `FilePrintSelected` and `FileArchiveSelectedDays` are left out.
    EXPECT_EQ(enabledFileItems(), always);
    list().setSelected(1, true);
    // A single selected row is still not enough for the selected-days items.
    EXPECT_EQ(enabledFileItems(), always);
    list().setSelected(2, true);
    // With rows 1 and 2 selected, the two items join in accessor order. `always.mid(1)` drops
    // `FileSaveAsPDF` because it is already placed between them.
    EXPECT_EQ(enabledFileItems(), (QStringList{"FilePrintSelected", "FileSaveAsPDF", "FileArchiveSelectedDays"} + always.mid(1)));
    list().clearSelection();
    EXPECT_EQ(enabledFileItems(), always);
}

TEST_F(MenuBindings, EveryFileItemReachesItsHandler)
{
    platform::MenuCommands& menus = platform::menuCommands();
    // Makes sure the `App` singleton exists before any handler is dispatched.
    App::instance();
    // `dispatch` must return true for every name. Streaming the item name labels which one failed.
    const auto choose = [&](const char* item) {
        scripted().reset();
        EXPECT_TRUE(menus.dispatch(QString::fromLatin1(item), window)) << item;
    };
    choose("FilePrint");
    EXPECT_EQ(scripted().printDialogRuns, 1);
    choose("FilePrintSelected");
    // Printing the selected days runs the print dialog even with no rows selected.
    EXPECT_EQ(scripted().printDialogRuns, 1);
    choose("FileSaveAsPDF");
    EXPECT_EQ(scripted().messages.size(), 1);
    EXPECT_EQ(scripted().printDialogPdfNames, QStringList{"Quillbook Report.pdf"});
    choose("FilePrintSetup");
    EXPECT_EQ(scripted().pageSetupRuns, 1);
    choose("FileOpenArchivedDays");
    EXPECT_EQ(scripted().openRequests.size(), 1u);
    choose("FileArchiveSelectedDays");
    // With no selection, archiving only shows this message, since it needs at least two rows.
    EXPECT_EQ(scripted().messages, QStringList{"Please select 2 or more rows to archive"});
    choose("FileImportData");
    // `ASSERT` stops the test before `instance()` could be called with no window present.
    ASSERT_TRUE(importWindow::hasInstance());
    EXPECT_TRUE(importWindow::instance().isVisible());
    choose("FileExportData");
    ASSERT_TRUE(exportWindow::hasInstance());
    EXPECT_TRUE(exportWindow::instance().isVisible());
}

TEST_F(MenuBindings, EveryItemOfTheMenuBarByItsName)
{
    // Pairs each `Window1` accessor with the object name its action must carry. The count check
    // below forces this table and the expected size to change together.
    const std::pair<QAction* (Window1::*)(), const char*> accessors[] = {
        {&Window1::HelpMenu, "HelpMenu"}, {&Window1::HelpSupportForum, "HelpSupportForum"},
        {&Window1::HelpUsersGuide, "HelpUsersGuide"}, {&Window1::EditMenu, "EditMenu"},
        {&Window1::EditSelectAll, "EditSelectAll"}, {&Window1::UntitledMenu0, "UntitledMenu0"},
        {&Window1::EditClear, "EditClear"}, {&Window1::EditPaste, "EditPaste"}, {&Window1::EditCopy, "EditCopy"},
        {&Window1::EditCut, "EditCut"}, {&Window1::UntitledMenu1, "UntitledMenu1"}, {&Window1::EditUndo, "EditUndo"},
        {&Window1::FileMenu, "FileMenu"}, {&Window1::FilePreferences, "FilePreferences"},
        {&Window1::FileAboutBrackenly, "FileAboutBrackenly"}, {&Window1::FilePrintSelected, "FilePrintSelected"},
        {&Window1::FilePrint, "FilePrint"}, {&Window1::FilePrintSetup, "FilePrintSetup"},
        {&Window1::UntitledItem1, "UntitledItem1"}, {&Window1::FileOpenArchivedDays, "FileOpenArchivedDays"},
        {&Window1::FileArchiveSelectedDays, "FileArchiveSelectedDays"}, {&Window1::UntitledSeparator, "UntitledSeparator"},
        {&Window1::FileSaveAsPDF, "FileSaveAsPDF"}, {&Window1::File, "File"}, {&Window1::FileExportData, "FileExportData"},
        {&Window1::FileImportData, "FileImportData"}, {&Window1::FileQuit, "FileQuit"},
    };
    EXPECT_EQ(std::size(accessors), 27u);
    // Held here rather than read from the fixture in the loop: gcc 12's
    // optimised code under the undefined-behaviour sanitizer reads the
    // fixture from the wrong place in a loop over member function pointers.
    Window1* const shown = window;
    for (const auto& [accessor, name] : accessors) {
        QAction* item = (shown->*accessor)();
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->objectName(), QString::fromLatin1(name));
    }
    // `QuitRole` lets Qt place the item where the platform expects Quit, such as the application
    // menu on macOS.
    EXPECT_EQ(window->FileQuit()->menuRole(), QAction::QuitRole);
    // The `&` marks the mnemonic letter.
    EXPECT_EQ(window->FileMenu()->text(), QStringLiteral("&File"));
}

TEST_F(MenuBindings, SaveAsPdfShortcutWorksBeforeAnyMenuOpens)
{
    // Activating, focusing the list and processing events makes sure the key press reaches a
    // focused widget in the active window, with no menu opened beforehand.
    window->activateWindow();
    QApplication::setActiveWindow(window);
    list().setFocus();
    QApplication::processEvents();
    QTest::keyClick(&list(), Qt::Key_S, Qt::ControlModifier);
    // Ctrl+S has the same effect as choosing `FileSaveAsPDF`: one message and one print dialog
    // run.
    EXPECT_EQ(scripted().messages.size(), 1);
    EXPECT_EQ(scripted().printDialogRuns, 1);
}
