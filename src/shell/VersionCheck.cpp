/*
 * Both entry points start the same socket GET; the deferred one waits until the main window is on
 * screen.
 */
#include "shell/VersionCheck.h"

#include "mainwindow/Window1.h"
#include "platform/OnScreen.h"
#include "shell/VersionCheckSocket.h"

namespace VersionCheck {

void doVersionCheck(const QString& address)
{
    Window1::instance().VersionCheckSocket1().get(address, QStringLiteral("Temporary Version File"));
}

void doVersionCheckOnceShown(const QString& address)
{
    // Captured by value: it runs after this call returns.
    platform::whenOnScreen(Window1::instance(), [address] { doVersionCheck(address); });
}

} // namespace VersionCheck
