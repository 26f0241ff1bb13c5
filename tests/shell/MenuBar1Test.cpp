/*
 * Checks MenuBar1's layout and enabling. A table of every item, in order, gives its text, portable
 * shortcut and autoEnable flag. An empty text must mean a separator, itemNames must list the items
 * in exactly that order, and Quit, About and Preferences must carry their platform menu roles. The
 * second test shows that items without autoEnable stay disabled in updateMenuItems until the front
 * window's handler, registered with platform::menuCommands, turns them on.
 */
#include "platform/MenuCommands.h"
#include "shell/MenuBar1.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

TEST(MenuBar, MenusItemsTextsShortcutsAndFlags)
{
    MenuBar1& bar = MenuBar1::instance();
    QStringList menus;
    for (QMenu* menu : bar.menus())
        menus << menu->title();
    EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "Help"}));

    const struct { const char* name; const char* text; const char* shortcut; bool autoEnable; } items[] = {
        {"FileQuit", "Quit", "Ctrl+Q", true}, {"FileImportData", "Import Data...", "", false},
        {"FileExportData", "Export Data...", "", true}, {"File", "", "", true},
        {"FileSaveAsPDF", "Save As PDF...", "Ctrl+S", false}, {"UntitledSeparator", "", "", true},
        {"FileArchiveSelectedDays", "Archive Selected Days...", "", false},
        {"FileOpenArchivedDays", "Open Archived Days...", "", false}, {"UntitledItem1", "", "", true},
        {"FilePrintSetup", "Print Setup...", "Ctrl+Shift+P", true}, {"FilePrint", "Print All...", "Ctrl+P", true},
        {"FilePrintSelected", "Print Selected...", "", false}, {"FileAboutBrackenly", "About Quillbook", "", true},
        {"FilePreferences", "Preferences", "Ctrl+,", true}, {"EditUndo", "&Undo", "Ctrl+Z", true},
        {"UntitledMenu1", "", "", true}, {"EditCut", "Cu&t", "Ctrl+X", true}, {"EditCopy", "&Copy", "Ctrl+C", true},
        {"EditPaste", "&Paste", "Ctrl+V", true}, {"EditClear", "&Delete", "", true}, {"UntitledMenu0", "", "", true},
        {"EditSelectAll", "Select &All", "Ctrl+A", true},
        // Both open pages of the maker's site, which a test names only where it needs one.
        {"HelpUsersGuide", "User's Guide", "Ctrl+?", false}, {"HelpSupportForum", "Support", "", false},
    };
    QStringList expectedNames;
    for (const auto& item : items) {
        expectedNames << item.name;
        QAction* action = bar.item(item.name);
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->text(), item.text) << item.name;
        EXPECT_EQ(action->shortcut().toString(QKeySequence::PortableText), item.shortcut) << item.name;
        EXPECT_EQ(bar.autoEnable(item.name), item.autoEnable) << item.name;
        // An empty text in the table marks a separator, and no real item has one.
        EXPECT_EQ(action->isSeparator(), QString(item.text).isEmpty()) << item.name;
    }
    EXPECT_EQ(bar.itemNames(), expectedNames);
    EXPECT_EQ(bar.item("FileQuit")->menuRole(), QAction::QuitRole);
    EXPECT_EQ(bar.item("FileAboutBrackenly")->menuRole(), QAction::AboutRole);
    EXPECT_EQ(bar.item("FilePreferences")->menuRole(), QAction::PreferencesRole);
}

TEST(MenuBar, ItemsWithoutAutoEnableWaitForTheFrontWindow)
{
    MenuBar1& bar = MenuBar1::instance();
    QWidget window;
    // A plain window with no handler: items without autoEnable are off, and autoEnable ones such
    // as FilePrint are on.
    bar.updateMenuItems(&window);
    EXPECT_FALSE(bar.item("FilePrintSelected")->isEnabled());
    EXPECT_FALSE(bar.item("FileSaveAsPDF")->isEnabled());
    EXPECT_TRUE(bar.item("FilePrint")->isEnabled());

    // The handler enables only FileSaveAsPDF, so FilePrintSelected stays off: only the handler
    // decides these items.
    platform::menuCommands().setEnableMenuItemsHandler(&window, [&bar] { bar.item("FileSaveAsPDF")->setEnabled(true); });
    bar.updateMenuItems(&window);
    EXPECT_TRUE(bar.item("FileSaveAsPDF")->isEnabled());
    EXPECT_FALSE(bar.item("FilePrintSelected")->isEnabled());
}
