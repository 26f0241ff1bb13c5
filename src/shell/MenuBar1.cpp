#include "shell/MenuBar1.h"

#include "shell/App.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
MenuBar1* theMenuBar = nullptr;

QString key(const QString& name) { return name.toLower(); }

// "Cmd" is the command key of the menus' notation; here it is Control.
QKeySequence shortcutOf(const QString& text)
{
    if (text.isEmpty())
        return {};
    QString portable = text;
    portable.replace(QLatin1String("Cmd"), QLatin1String("Ctrl"));
    return QKeySequence::fromString(portable, QKeySequence::PortableText);
}
} // namespace

MenuBar1& MenuBar1::instance()
{
    if (!theMenuBar)
        theMenuBar = new MenuBar1;
    return *theMenuBar;
}

bool MenuBar1::hasInstance()
{
    return theMenuBar != nullptr;
}

MenuBar1::MenuBar1()
    : QObject(qApp)
{
    Constructor();
    connect(qApp, &QApplication::focusChanged, this, [this] {
        if (QWidget* active = QApplication::activeWindow())
            lastActive_ = active;
    });
}

void MenuBar1::Constructor()
{
    Untitled0();
    Untitled1();
    Untitled2();
}

void MenuBar1::Untitled0()
{
    QMenu* file = addMenu(QStringLiteral("FileMenu"), QStringLiteral("&File"));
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
    QMenu* help = addMenu(QStringLiteral("HelpMenu"), QStringLiteral("Help"));
    addItem(help, QStringLiteral("HelpUsersGuide"), QStringLiteral("User's Guide"), QStringLiteral("Cmd+?"), true, Kind::Plain);
    addItem(help, QStringLiteral("HelpSupportForum"), QStringLiteral("Support"), {}, true, Kind::Plain);
}

QMenu* MenuBar1::addMenu(const QString& name, const QString& text)
{
    auto* menu = new QMenu(text);
    menu->setObjectName(name);
    connect(this, &QObject::destroyed, menu, &QObject::deleteLater);
    connect(menu, &QMenu::aboutToShow, this, [this] { updateMenuItems(); });
    menus_ << menu;
    return menu;
}

void MenuBar1::addItem(QMenu* menu, const QString& name, const QString& text, const QString& shortcut,
                       bool autoEnable, Kind kind)
{
    QAction* action = nullptr;
    if (kind == Kind::Separator) {
        action = menu->addSeparator();
    } else {
        action = menu->addAction(text);
        action->setShortcut(shortcutOf(shortcut));
        // Shortcuts work from whichever window is in front; dispatch decides who acts.
        action->setShortcutContext(Qt::ApplicationShortcut);
        action->setMenuRole(kind == Kind::QuitItem ? QAction::QuitRole
                            : kind == Kind::AboutItem ? QAction::AboutRole
                            : kind == Kind::PreferencesItem ? QAction::PreferencesRole
                                                             : QAction::NoRole);
        connect(action, &QAction::triggered, this, [this, action] { itemChosen(action); });
    }
    action->setObjectName(name);
    action->setEnabled(autoEnable);
    items_ << action;
    itemsByName_.insert(key(name), action);
    autoEnable_.insert(key(name), autoEnable);
}

QAction* MenuBar1::item(const QString& name) const
{
    return itemsByName_.value(key(name));
}

QStringList MenuBar1::itemNames() const
{
    QStringList names;
    for (QAction* action : items_)
        names << action->objectName();
    return names;
}

bool MenuBar1::autoEnable(const QString& name) const
{
    return autoEnable_.value(key(name), false);
}

void MenuBar1::installIn(QMenuBar& bar)
{
    for (QMenu* menu : menus_)
        bar.addMenu(menu);
}

void MenuBar1::addApplicationHandler(const QString& name, Handler handler)
{
    applicationHandlers_.insert(key(name), std::move(handler));
}

void MenuBar1::addWindowHandler(QWidget* window, const QString& name, Handler handler)
{
    if (!windowHandlers_.contains(window) && !enableHandlers_.contains(window))
        connect(window, &QObject::destroyed, this, [this, window] {
            windowHandlers_.remove(window);
            enableHandlers_.remove(window);
        });
    windowHandlers_[window].insert(key(name), std::move(handler));
}

void MenuBar1::setEnableMenuItemsHandler(QWidget* window, std::function<void()> handler)
{
    if (!windowHandlers_.contains(window) && !enableHandlers_.contains(window))
        connect(window, &QObject::destroyed, this, [this, window] {
            windowHandlers_.remove(window);
            enableHandlers_.remove(window);
        });
    enableHandlers_.insert(window, std::move(handler));
}

QWidget* MenuBar1::frontWindow() const
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    if (lastActive_ && lastActive_->isVisible())
        return lastActive_;
    return nullptr;
}

bool MenuBar1::dispatch(const QString& name)
{
    return dispatch(name, frontWindow());
}

bool MenuBar1::dispatch(const QString& name, QWidget* front)
{
    const QString itemKey = key(name);
    if (front) {
        const auto handlers = windowHandlers_.constFind(front);
        if (handlers != windowHandlers_.constEnd()) {
            const auto handler = handlers->constFind(itemKey);
            if (handler != handlers->constEnd()) {
                // A handler that returns false lets the application's act as well.
                const bool done = (*handler)();
                if (done || !applicationHandlers_.contains(itemKey))
                    return true;
            }
        }
    }
    const auto handler = applicationHandlers_.constFind(itemKey);
    if (handler != applicationHandlers_.constEnd()) {
        (*handler)();
        return true;
    }
    return false;
}

void MenuBar1::updateMenuItems()
{
    updateMenuItems(frontWindow());
}

void MenuBar1::updateMenuItems(QWidget* front)
{
    for (QAction* action : items_)
        if (!action->isSeparator())
            action->setEnabled(autoEnable_.value(key(action->objectName())));
    if (front) {
        const auto handler = enableHandlers_.constFind(front);
        if (handler != enableHandlers_.constEnd() && *handler)
            (*handler)();
    }
}

void MenuBar1::itemChosen(QAction* action)
{
    const QString name = action->objectName();
    if (name == u"FileQuit") {
        App::instance().quit();
        return;
    }
    if (name.startsWith(u"Edit")) {
        editCommand(name);
        return;
    }
    dispatch(name);
}

void MenuBar1::editCommand(const QString& name)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return;
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        if (name == u"EditUndo") line->undo();
        else if (name == u"EditCut") line->cut();
        else if (name == u"EditCopy") line->copy();
        else if (name == u"EditPaste") line->paste();
        else if (name == u"EditClear") line->del();
        else if (name == u"EditSelectAll") line->selectAll();
    } else if (auto* area = qobject_cast<QTextEdit*>(focus)) {
        if (name == u"EditUndo") area->undo();
        else if (name == u"EditCut") area->cut();
        else if (name == u"EditCopy") area->copy();
        else if (name == u"EditPaste") area->paste();
        else if (name == u"EditClear") area->textCursor().removeSelectedText();
        else if (name == u"EditSelectAll") area->selectAll();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
        if (name == u"EditUndo") plain->undo();
        else if (name == u"EditCut") plain->cut();
        else if (name == u"EditCopy") plain->copy();
        else if (name == u"EditPaste") plain->paste();
        else if (name == u"EditClear") plain->textCursor().removeSelectedText();
        else if (name == u"EditSelectAll") plain->selectAll();
    }
}
