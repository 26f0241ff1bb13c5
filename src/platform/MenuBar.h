#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace platform {

// The menus of the application's menu bar, each item with its name, text,
// keyboard shortcut and auto-enable flag. Items are found by name without
// regard to case. A chosen item goes to menuCommands() by its name; Quit and
// the Edit menu's commands are the platform's own.
class MenuBar : public QObject {
    Q_OBJECT
public:
    enum class Kind { Plain, Separator, QuitItem, AboutItem, PreferencesItem };

    // The menus in the bar's order.
    QList<QMenu*> menus() const { return menus_; }
    // An item, or a menu, by name.
    QAction* item(const QString& name) const;
    QStringList itemNames() const;
    bool autoEnable(const QString& name) const;
    // Shows the menus in a window's menu bar.
    void installIn(QMenuBar& bar);

    // Auto-enabled items on, the others off until the front window enables them.
    void updateMenuItems();
    void updateMenuItems(QWidget* frontWindow);

protected:
    MenuBar();
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A menu's text, and an item's shortcut in the menus' notation ("Cmd+Shift+P").
    QMenu* addMenu(const QString& name, const QString& text);
    void addItem(QMenu* menu, const QString& name, const QString& text, const QString& shortcut,
                 bool autoEnable, Kind kind);

private:
    void itemChosen(QAction* action);
    void editCommand(const QString& name);

    QList<QMenu*> menus_;
    QList<QAction*> items_;
    QHash<QString, QAction*> itemsByName_;
    QHash<QString, bool> autoEnable_;
};

} // namespace platform
