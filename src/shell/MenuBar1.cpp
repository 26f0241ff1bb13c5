/*
 * Builds the menu bar once: instance creates the one MenuBar1 on first call, and its constructor
 * adds File, Edit and Help in that order through the platform's addMenu and addItem. Items are
 * placed in call order; each gets a name, text, shortcut, auto-enable flag and kind, with
 * separators as "-" items under names of their own.
 */
#include "shell/MenuBar1.h"

#include "shell/Site.h"

namespace {
// Set by the first instance call and cleared only when that same object is destroyed.
MenuBar1* theMenuBar = nullptr;
} // namespace

MenuBar1& MenuBar1::instance()
{
    if (!theMenuBar)
        theMenuBar = new MenuBar1;
    return *theMenuBar;
}

// Asks without creating, unlike instance.
bool MenuBar1::hasInstance()
{
    return theMenuBar != nullptr;
}

MenuBar1::MenuBar1()
{
    Constructor();
}

MenuBar1::~MenuBar1()
{
    // Clears the pointer only for the registered bar, so a later instance call builds a fresh one.
    if (theMenuBar == this)
        theMenuBar = nullptr;
}

void MenuBar1::Constructor()
{
    // The call order is the order of the menus in the bar.
    Untitled0();
    Untitled1();
    Untitled2();
}

void MenuBar1::Untitled0()
{
    QMenu* file = addMenu(QStringLiteral("FileMenu"), QStringLiteral("&File"));
    // The fifth argument is the auto-enable flag: on for Quit, off for Import Data below.
    addItem(file, QStringLiteral("FileQuit"), QStringLiteral("Quit"), QStringLiteral("Cmd+Q"), true, Kind::QuitItem);
    addItem(file, QStringLiteral("FileImportData"), QStringLiteral("Import Data..."), {}, false, Kind::Plain);
    addItem(file, QStringLiteral("FileExportData"), QStringLiteral("Export Data..."), {}, true, Kind::Plain);
    addItem(file, QStringLiteral("File"), QStringLiteral("-"), {}, true, Kind::Separator);
    addItem(file, QStringLiteral("FileSaveAsPDF"), QStringLiteral("Save As PDF..."), QStringLiteral("Cmd+S"), false, Kind::Plain);
    addItem(file, QStringLiteral("UntitledSeparator"), QStringLiteral("-"), {}, true, Kind::Separator);
    addItem(file, QStringLiteral("FileArchiveSelectedDays"), QStringLiteral("Archive Selected Days..."), {}, false, Kind::Plain);
    addItem(file, QStringLiteral("FileOpenArchivedDays"), QStringLiteral("Open Archived Days..."), {}, false, Kind::Plain);
    addItem(file, QStringLiteral("UntitledItem1"), QStringLiteral("-"), {}, true, Kind::Separator);
    addItem(file, QStringLiteral("FilePrintSetup"), QStringLiteral("Print Setup..."), QStringLiteral("Cmd+Shift+P"), true, Kind::Plain);
    addItem(file, QStringLiteral("FilePrint"), QStringLiteral("Print All..."), QStringLiteral("Cmd+P"), true, Kind::Plain);
    addItem(file, QStringLiteral("FilePrintSelected"), QStringLiteral("Print Selected..."), {}, false, Kind::Plain);
    // The names FileAboutBrackenly and FilePreferences match App's FileAboutBrackenly_Action and
    // FilePreferences_Action; the kinds mark them as the About and Preferences items.
    addItem(file, QStringLiteral("FileAboutBrackenly"), QStringLiteral("About Quillbook"), {}, true, Kind::AboutItem);
    addItem(file, QStringLiteral("FilePreferences"), QStringLiteral("Preferences"), QStringLiteral("Cmd+,"), true, Kind::PreferencesItem);
}

void MenuBar1::Untitled1()
{
    QMenu* edit = addMenu(QStringLiteral("EditMenu"), QStringLiteral("&Edit"));
    addItem(edit, QStringLiteral("EditUndo"), QStringLiteral("&Undo"), QStringLiteral("Cmd+Z"), true, Kind::Plain);
    addItem(edit, QStringLiteral("UntitledMenu1"), QStringLiteral("-"), {}, true, Kind::Separator);
    addItem(edit, QStringLiteral("EditCut"), QStringLiteral("Cu&t"), QStringLiteral("Cmd+X"), true, Kind::Plain);
    addItem(edit, QStringLiteral("EditCopy"), QStringLiteral("&Copy"), QStringLiteral("Cmd+C"), true, Kind::Plain);
    addItem(edit, QStringLiteral("EditPaste"), QStringLiteral("&Paste"), QStringLiteral("Cmd+V"), true, Kind::Plain);
    addItem(edit, QStringLiteral("EditClear"), QStringLiteral("&Delete"), {}, true, Kind::Plain);
    addItem(edit, QStringLiteral("UntitledMenu0"), QStringLiteral("-"), {}, true, Kind::Separator);
    addItem(edit, QStringLiteral("EditSelectAll"), QStringLiteral("Select &All"), QStringLiteral("Cmd+A"), true, Kind::Plain);
}

void MenuBar1::Untitled2()
{
    // Both items open pages of the maker's site: without one they stay disabled.
    const bool site = Site::isKnown();
    QMenu* help = addMenu(QStringLiteral("HelpMenu"), QStringLiteral("Help"));
    // Site::isKnown is read once, when this menu is built.
    addItem(help, QStringLiteral("HelpUsersGuide"), QStringLiteral("User's Guide"), QStringLiteral("Cmd+?"), site, Kind::Plain);
    addItem(help, QStringLiteral("HelpSupportForum"), QStringLiteral("Support"), {}, site, Kind::Plain);
}
