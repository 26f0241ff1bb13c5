/*
 * Starts a widget test program: the temporary home comes before QApplication so Qt reads the
 * redirected environment, then the scripted dialogs and local network are installed and one reset
 * step clears them, windows and menu commands after every test.
 */
#include "support/WidgetTests.h"

#include "platform/MenuCommands.h"
#include "support/LocalNetwork.h"
#include "support/ScriptedInteraction.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

namespace testsupport {

namespace {
// Deleted outright, so no close handler saves or quits on the way out.
void deleteEveryWindow()
{
    // Copied into guarded pointers first, since deleting one window can delete others in the list;
    // those turn null, and deleting null does nothing.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        windows << window;
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
    // Runs pending deferred deletions now, so nothing from this test is destroyed during the next
    // one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

int runWidgetTests(int argc, char** argv, const std::function<void()>& resetApplication)
{
    TestHome home;
    if (!home.isValid())
        return 2;
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    installScriptedInteraction();
    installLocalNetwork();
    addResetStep([resetApplication] {
        if (resetApplication)
            resetApplication();
        deleteEveryWindow();
        platform::resetMenuCommands();
        scripted().reset();
        localNetwork().requests.clear();
    });
    return runAllTests();
}

void closeWindow(QWidget& window)
{
    window.close();
    // Closing may only schedule deletion; flushing deferred deletes makes it happen before
    // returning.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace testsupport
