// Quillbook starts here, in the order the program relies on: settings
// defaults, file types, the application object with its menu bar and menu
// handlers, the open event, then the event loop. What runs beside the main
// thread meanwhile is all in StartupTasks.
#include "app/App.h"
#include "app/StartupTasks.h"
#include "platform/Application.h"
#include "platform/SingleInstance.h"
#include "shell/FileTypes1.h"
#include "shell/MenuBar1.h"

int main(int argc, char** argv)
{
    platform::Application application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillbook"));
    QApplication::setQuitOnLastWindowClosed(false);

    // A second start only brings the running program to the front. One that
    // finds no answer goes on: the data folder's lock decides (App::Event_Open).
    platform::SingleInstance running(platform::SingleInstance::nameForCurrentUser(QStringLiteral("Quillbook")));
    if (running.handOver("rapp") == platform::SingleInstance::Handover::HandedOver)
        return 0;

    StartupTasks tasks(qgetenv("QUILLBOOK_NO_STARTUP_TASKS"));
    FileTypes1::initialise();
    App& app = App::instance();
    MenuBar1::instance();

    application.onUnhandledFailure = [&app](const QString& failure) { app.Event_UnhandledException(failure); };
    application.onQuitRequested = [&app] { app.endSession(); };
    QObject::connect(&application, &QGuiApplication::applicationStateChanged, &app, [&app](Qt::ApplicationState state) {
        if (state == Qt::ApplicationInactive)
            app.Event_Deactivate();
    });

    // The open event is the run's first, so it comes before the loop's
    // first turn, which waits for the accessibility bridge to reach the
    // session bus: the window is built and its hidden start runs meanwhile.
    app.Event_Open();
    tasks.finish();
    return application.exec();
}
