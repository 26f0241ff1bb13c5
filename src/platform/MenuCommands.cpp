/*
 * Holds the run's single command register: per-item handlers for the application and for each
 * window, one enable handler per window, and a quit handler. dispatch looks up the lowercased item
 * name among the front window's handlers first, then among the application's. A window's entries
 * are dropped when it is destroyed. The front window is the active one or, failing that, the last
 * active window while it is still visible, tracked through focus changes.
 */
#include "platform/MenuCommands.h"

#include <QApplication>
#include <QWidget>

#include <memory>

namespace platform {

namespace {
// resetMenuCommands empties this, so the next menuCommands() call builds an empty register.
std::unique_ptr<MenuCommands> theCommands;

QString key(const QString& name) { return name.toLower(); }
} // namespace

MenuCommands& menuCommands()
{
    if (!theCommands)
        theCommands = std::make_unique<MenuCommands>();
    return *theCommands;
}

void resetMenuCommands()
{
    theCommands.reset();
}

MenuCommands::MenuCommands()
{
    // The last active window is kept so menus can still act on it while no window is active; being
    // a QPointer, it turns null when that window is destroyed.
    connect(qApp, &QApplication::focusChanged, this, [this] {
        if (QWidget* active = QApplication::activeWindow())
            lastActive_ = active;
    });
}

void MenuCommands::addApplicationHandler(const QString& name, Handler handler)
{
    applicationHandlers_.insert(key(name), std::move(handler));
}

void MenuCommands::forgetWhenDestroyed(QWidget* window)
{
    // A window already in either table has its destroyed connection, so each window is connected
    // once.
    if (windowHandlers_.contains(window) || enableHandlers_.contains(window))
        return;
    connect(window, &QObject::destroyed, this, [this, window] {
        windowHandlers_.remove(window);
        enableHandlers_.remove(window);
    });
}

void MenuCommands::addWindowHandler(QWidget* window, const QString& name, Handler handler)
{
    forgetWhenDestroyed(window);
    // The window's table is made on its first handler; a handler of the same name replaces the old
    // one.
    windowHandlers_[window].insert(key(name), std::move(handler));
}

void MenuCommands::setEnableMenuItemsHandler(QWidget* window, std::function<void()> handler)
{
    forgetWhenDestroyed(window);
    enableHandlers_.insert(window, std::move(handler));
}

void MenuCommands::setQuitHandler(std::function<void()> handler)
{
    quitHandler_ = std::move(handler);
}

QWidget* MenuCommands::frontWindow() const
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    if (lastActive_ && lastActive_->isVisible())
        return lastActive_;
    return nullptr;
}

bool MenuCommands::dispatch(const QString& name)
{
    return dispatch(name, frontWindow());
}

bool MenuCommands::dispatch(const QString& name, QWidget* front)
{
    const QString itemKey = key(name);
    if (front) {
        const auto handlers = windowHandlers_.constFind(front);
        if (handlers != windowHandlers_.constEnd()) {
            const auto handler = handlers->constFind(itemKey);
            if (handler != handlers->constEnd()) {
                // A copy runs, so a handler that closes its window ends safely.
                const Handler run = *handler;
                // A handler that returns false lets the application's act as well.
                const bool done = run();
                // When the window's handler returns false and the application has one for the
                // name, that runs too; when the application has none, the item still counts as
                // handled.
                if (done || !applicationHandlers_.contains(itemKey))
                    return true;
            }
        }
    }
    const auto handler = applicationHandlers_.constFind(itemKey);
    if (handler != applicationHandlers_.constEnd()) {
        const Handler run = *handler;
        run();
        return true;
    }
    return false;
}

void MenuCommands::quit()
{
    if (quitHandler_)
        quitHandler_();
}

void MenuCommands::enableMenuItems(QWidget* front)
{
    if (!front)
        return;
    const auto handler = enableHandlers_.constFind(front);
    if (handler != enableHandlers_.constEnd() && *handler)
        (*handler)();
}

} // namespace platform
