// The main window's share of the menus: the seven File items it handles,
// which of them it enables, and every item of its menu bar by name.
#include "mainwindow/Window1.h"

#include "platform/MenuCommands.h"
#include "shell/MenuBar1.h"

#include <QAction>

namespace {
// Looks up a menu bar item by its object name in the one MenuBar1 instance; each accessor below
// calls it afresh, so none of them keeps the pointer.
QAction* item(const char* name)
{
    return MenuBar1::instance().item(QLatin1String(name));
}
} // namespace

// Registers a handler for each of the seven File commands under the command's name, with this
// window passed alongside; each lambda captures this and returns whatever its action returns, so
// that result reaches the menu commands.
void Window1::AddMenuHandlers()
{
    platform::MenuCommands& menus = platform::menuCommands();
    menus.addWindowHandler(this, QStringLiteral("FilePrint"), [this] { return FilePrint_Action(); });
    menus.addWindowHandler(this, QStringLiteral("FilePrintSelected"), [this] { return FilePrintSelected_Action(); });
    menus.addWindowHandler(this, QStringLiteral("FileSaveAsPDF"), [this] { return FileSaveAsPDF_Action(); });
    menus.addWindowHandler(this, QStringLiteral("FilePrintSetup"), [this] { return FilePrintSetup_Action(); });
    menus.addWindowHandler(this, QStringLiteral("FileOpenArchivedDays"), [this] { return FileOpenArchivedDays_Action(); });
    menus.addWindowHandler(this, QStringLiteral("FileArchiveSelectedDays"),
                           [this] { return FileArchiveSelectedDays_Action(); });
    menus.addWindowHandler(this, QStringLiteral("FileImportData"), [this] { return FileImportData_Action(); });
    // Registers Event_EnableMenuItems as this window's enabling handler, to run when the menu bar
    // asks which items to enable.
    menus.setEnableMenuItemsHandler(this, [this] { Event_EnableMenuItems(); });
}

// Only enables: the menu bar has switched off every item without automatic
// enabling before it asks.
void Window1::Event_EnableMenuItems()
{
    // The two items that act on selected days are enabled only while checkForSelection reports a
    // selection; the other three are enabled whenever the menu bar asks.
    if (checkForSelection())
        FilePrintSelected()->setEnabled(true);
    FileSaveAsPDF()->setEnabled(true);
    if (checkForSelection())
        FileArchiveSelectedDays()->setEnabled(true);
    FileOpenArchivedDays()->setEnabled(true);
    FileImportData()->setEnabled(true);
}

// Each accessor looks its item up by a name equal to its own, including the Untitled ones and
// File, so renaming an item's object name means changing the string here to match.
QAction* Window1::HelpMenu() { return item("HelpMenu"); }
QAction* Window1::HelpSupportForum() { return item("HelpSupportForum"); }
QAction* Window1::HelpUsersGuide() { return item("HelpUsersGuide"); }
QAction* Window1::EditMenu() { return item("EditMenu"); }
QAction* Window1::EditSelectAll() { return item("EditSelectAll"); }
QAction* Window1::UntitledMenu0() { return item("UntitledMenu0"); }
QAction* Window1::EditClear() { return item("EditClear"); }
QAction* Window1::EditPaste() { return item("EditPaste"); }
QAction* Window1::EditCopy() { return item("EditCopy"); }
QAction* Window1::EditCut() { return item("EditCut"); }
QAction* Window1::UntitledMenu1() { return item("UntitledMenu1"); }
QAction* Window1::EditUndo() { return item("EditUndo"); }
QAction* Window1::FileMenu() { return item("FileMenu"); }
QAction* Window1::FilePreferences() { return item("FilePreferences"); }
QAction* Window1::FileAboutBrackenly() { return item("FileAboutBrackenly"); }
QAction* Window1::FilePrintSelected() { return item("FilePrintSelected"); }
QAction* Window1::FilePrint() { return item("FilePrint"); }
QAction* Window1::FilePrintSetup() { return item("FilePrintSetup"); }
QAction* Window1::UntitledItem1() { return item("UntitledItem1"); }
QAction* Window1::FileOpenArchivedDays() { return item("FileOpenArchivedDays"); }
QAction* Window1::FileArchiveSelectedDays() { return item("FileArchiveSelectedDays"); }
QAction* Window1::UntitledSeparator() { return item("UntitledSeparator"); }
QAction* Window1::FileSaveAsPDF() { return item("FileSaveAsPDF"); }
QAction* Window1::File() { return item("File"); }
QAction* Window1::FileExportData() { return item("FileExportData"); }
QAction* Window1::FileImportData() { return item("FileImportData"); }
QAction* Window1::FileQuit() { return item("FileQuit"); }
