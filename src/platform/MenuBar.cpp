/*
 * Builds the application's menus and items as Qt actions, keeps each by lowercased name with its
 * auto-enable flag, and routes a chosen item to the command register. Before a menu opens, and
 * when a Control or Meta key press reaches the focused object, every item is reset to its
 * auto-enable flag and the front window's enable handler may then turn more on. A chosen item goes
 * to the register's quit when it has the quit role, to the focused text widget when its name
 * starts with "Edit", and otherwise to the register's dispatch by name.
 */
#include "platform/MenuBar.h"

#include "platform/MenuCommands.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace platform {

namespace {
// Lowercasing makes every lookup case-blind, so "FileSave" and "filesave" are one entry; a later
// item of the same name replaces the earlier one in the table, though both stay in items_.
QString key(const QString& name) { return name.toLower(); }

// "Cmd" is the command key of the menus' notation; here it is Control.
QKeySequence shortcutOf(const QString& text)
{
    // An empty shortcut text gives an empty key sequence, so the item gets no shortcut.
    if (text.isEmpty())
        return {};
    QString portable = text;
    // "Cmd+Shift+P" becomes "Ctrl+Shift+P", which the portable notation can parse.
    portable.replace(QLatin1String("Cmd"), QLatin1String("Ctrl"));
    return QKeySequence::fromString(portable, QKeySequence::PortableText);
}
} // namespace

// With the application as parent it lives as long as the application, and the filter sees the
// events of every object.
MenuBar::MenuBar()
    : QObject(qApp)
{
    qApp->installEventFilter(this);
}

bool MenuBar::eventFilter(QObject* watched, QEvent* event)
{
    // A key with a modifier may be an item's shortcut: the items are brought
    // up to date first, as before a menu opens, so a shortcut reaches an item
    // the front window enables.
    if (event->type() == QEvent::ShortcutOverride && watched == QApplication::focusObject()
        && (static_cast<QKeyEvent*>(event)->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        updateMenuItems();
    // The event always goes on: the filter only refreshes the items and never swallows a key.
    return QObject::eventFilter(watched, event);
}

QMenu* MenuBar::addMenu(const QString& name, const QString& text)
{
    auto* menu = new QMenu(text);
    menu->setObjectName(name);
    // The menu has no parent, so it is deleted once this object is destroyed.
    connect(this, &QObject::destroyed, menu, &QObject::deleteLater);
    connect(menu, &QMenu::aboutToShow, this, [this] { updateMenuItems(); });
    // A menu is found by name as its items are.
    menu->menuAction()->setObjectName(name);
    // The menu's action is findable by name but kept out of items_, so updateMenuItems never
    // disables a menu title and itemNames lists items only.
    itemsByName_.insert(key(name), menu->menuAction());
    menus_ << menu;
    return menu;
}

void MenuBar::addItem(QMenu* menu, const QString& name, const QString& text, const QString& shortcut,
                      bool autoEnable, Kind kind)
{
    QAction* action = nullptr;
    // A separator gets no text, shortcut, role or trigger, but is still recorded by name and flag.
    if (kind == Kind::Separator) {
        action = menu->addSeparator();
    } else {
        action = menu->addAction(text);
        action->setShortcut(shortcutOf(shortcut));
        // Shortcuts work from whichever window is in front; dispatch decides who acts.
        action->setShortcutContext(Qt::ApplicationShortcut);
        // The roles let Qt place Quit, About and Preferences where the platform puts them.
        action->setMenuRole(kind == Kind::QuitItem ? QAction::QuitRole
                            : kind == Kind::AboutItem ? QAction::AboutRole
                            : kind == Kind::PreferencesItem ? QAction::PreferencesRole
                                                             : QAction::NoRole);
        connect(action, &QAction::triggered, this, [this, action] { itemChosen(action); });
    }
    action->setObjectName(name);
    // The item starts in the state updateMenuItems restores it to.
    action->setEnabled(autoEnable);
    items_ << action;
    itemsByName_.insert(key(name), action);
    autoEnable_.insert(key(name), autoEnable);
}

QAction* MenuBar::item(const QString& name) const
{
    return itemsByName_.value(key(name));
}

QStringList MenuBar::itemNames() const
{
    QStringList names;
    for (QAction* action : items_)
        names << action->objectName();
    return names;
}

bool MenuBar::autoEnable(const QString& name) const
{
    // An unknown name reads as not auto-enabled.
    return autoEnable_.value(key(name), false);
}

void MenuBar::installIn(QMenuBar& bar)
{
    for (QMenu* menu : menus_)
        bar.addMenu(menu);
}

void MenuBar::updateMenuItems()
{
    updateMenuItems(menuCommands().frontWindow());
}

void MenuBar::updateMenuItems(QWidget* front)
{
    // Resetting must come before the window's handler, or the reset would undo what the window
    // enabled.
    for (QAction* action : items_)
        if (!action->isSeparator())
            action->setEnabled(autoEnable_.value(key(action->objectName())));
    menuCommands().enableMenuItems(front);
}

void MenuBar::itemChosen(QAction* action)
{
    const QString name = action->objectName();
    // Quit is found by role, not name, so it goes to the quit handler and never to dispatch.
    if (action->menuRole() == QAction::QuitRole) {
        menuCommands().quit();
        return;
    }
    // Any name starting "Edit" (case-sensitive here) stops here, even when no text widget has
    // focus.
    if (name.startsWith(u"Edit")) {
        editCommand(name);
        return;
    }
    menuCommands().dispatch(name);
}

void MenuBar::editCommand(const QString& name)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return;
    // Only these three widget types act, and only for the six names; for a line edit with no
    // selection, Clear deletes the character right of the cursor, while the other two then delete
    // nothing.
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

} // namespace platform
