// Quillbook starts here, in the order the program relies on: settings
// defaults, file types, the application object with its menu bar and menu
// handlers, then the event loop, whose first event opens the application.
#include "platform/Application.h"
#include "platform/SingleInstance.h"
#include "shell/App.h"
#include "shell/FileTypes1.h"
#include "shell/MenuBar1.h"

#include <QTimer>

int main(int argc, char** argv)
{
    platform::Application application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillbook"));
    QApplication::setQuitOnLastWindowClosed(false);

    // A second start only brings the running program to the front.
    platform::SingleInstance single(platform::SingleInstance::nameForCurrentUser(QStringLiteral("Quillbook")));
    if (single.sendToRunningInstance("rapp"))
        return 0;
    single.listen();

    FileTypes1::initialise();
    App& app = App::instance();
    MenuBar1::instance();

    single.onMessage = [&app](const QByteArray& message) {
        app.Event_HandleAppleEvent(QStringLiteral("aevt"), QString::fromLatin1(message));
    };
    application.onUnhandledFailure = [&app](const QString& failure) { app.Event_UnhandledException(failure); };
    application.onQuitRequested = [&app] { app.quit(); };
    QObject::connect(&application, &QGuiApplication::applicationStateChanged, &app, [&app](Qt::ApplicationState state) {
        if (state == Qt::ApplicationInactive)
            app.Event_Deactivate();
    });

    QTimer::singleShot(0, &app, [&app] { app.Event_Open(); });
    return application.exec();
}
