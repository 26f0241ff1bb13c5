#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace platform {

// Menu commands by item name, as the application and each window register
// them. A chosen item goes to the front window's handler first, then to the
// application's; the window in front gets its enable-menu-items event at each
// menu update. Names match without regard to case, as the platform matches
// them ("filePrint" is FilePrint). A window's handlers go when it does.
class MenuCommands : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<bool()>;

    MenuCommands();

    void addApplicationHandler(const QString& name, Handler handler);
    void addWindowHandler(QWidget* window, const QString& name, Handler handler);
    void setEnableMenuItemsHandler(QWidget* window, std::function<void()> handler);
    // What the platform's Quit does: the application's quit.
    void setQuitHandler(std::function<void()> handler);

    // Runs the handler for the item; true when one handled it.
    bool dispatch(const QString& name);
    bool dispatch(const QString& name, QWidget* frontWindow);
    void quit();
    // Raises the window's enable-menu-items event, if it has one.
    void enableMenuItems(QWidget* frontWindow);

    // The window the menus act on: the active one, else the one last active.
    QWidget* frontWindow() const;

private:
    void forgetWhenDestroyed(QWidget* window);

    QHash<QString, Handler> applicationHandlers_;
    QHash<QWidget*, QHash<QString, Handler>> windowHandlers_;
    QHash<QWidget*, std::function<void()>> enableHandlers_;
    std::function<void()> quitHandler_;
    QPointer<QWidget> lastActive_;
};

// The one register of the run, made on first use.
MenuCommands& menuCommands();
// Forgets every handler, as at a fresh start.
void resetMenuCommands();

} // namespace platform
