#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// The menu bar: File, Edit and Help with every item's name, text, shortcut
// and auto-enable flag. Items are found by name; a chosen item is dispatched
// by its name to the front window's handler first, then to the application's.
class MenuBar1 : public QObject {
    Q_OBJECT
public:
    enum class Kind { Plain, Separator, QuitItem, AboutItem, PreferencesItem };
    using Handler = std::function<bool()>;

    static MenuBar1& instance();
    static bool hasInstance();

    // The three menus in the bar's order.
    QList<QMenu*> menus() const { return menus_; }
    // A menu item by name; names match without regard to case, as the
    // platform matches them ("filePrint" is FilePrint).
    QAction* item(const QString& name) const;
    QStringList itemNames() const;
    bool autoEnable(const QString& name) const;
    // Shows the menus in a window's menu bar.
    void installIn(QMenuBar& bar);

    void addApplicationHandler(const QString& name, Handler handler);
    void addWindowHandler(QWidget* window, const QString& name, Handler handler);
    // A window's enable-menu-items event, raised at each menu update while it is in front.
    void setEnableMenuItemsHandler(QWidget* window, std::function<void()> handler);

    // Runs the handler for the item; true when one handled it.
    bool dispatch(const QString& name);
    bool dispatch(const QString& name, QWidget* frontWindow);
    // Auto-enabled items on, the others off until the front window enables them.
    void updateMenuItems();
    void updateMenuItems(QWidget* frontWindow);

    // The window the menus act on: the active one, else the one last active.
    QWidget* frontWindow() const;

private:
    MenuBar1();
    void Constructor();
    void Untitled0();
    void Untitled1();
    void Untitled2();
    QMenu* addMenu(const QString& name, const QString& text);
    void addItem(QMenu* menu, const QString& name, const QString& text, const QString& shortcut,
                 bool autoEnable, Kind kind);
    void itemChosen(QAction* action);
    void editCommand(const QString& name);

    QList<QMenu*> menus_;
    QList<QAction*> items_;
    QHash<QString, QAction*> itemsByName_;
    QHash<QString, bool> autoEnable_;
    QHash<QString, Handler> applicationHandlers_;
    QHash<QWidget*, QHash<QString, Handler>> windowHandlers_;
    QHash<QWidget*, std::function<void()>> enableHandlers_;
    QPointer<QWidget> lastActive_;
};
