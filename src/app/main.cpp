// Quillbook starts here, in the order the program relies on: settings
// defaults, file types, the application object with its menu bar and menu
// handlers, the open event, then the event loop.
#include "app/App.h"
#include "mainwindow/Window1.h"
#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/Heap.h"
#include "platform/Picture.h"
#include "platform/SingleInstance.h"
#include "shell/FileTypes1.h"
#include "shell/MenuBar1.h"

int main(int argc, char** argv)
{
    // The memory that the start takes, made ready beside it.
    platform::prepareHeap(2 << 20);
    // The day table's rows, which the main window's open handler loads, made
    // ready while the application object is made; then, on the same thread,
    // the font configuration that the window's first text waits for.
    Window1::readDataAhead(platform::readFontConfiguration);
    platform::Application application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillbook"));
    QApplication::setQuitOnLastWindowClosed(false);
    // What the main window's first layout waits for: the font list, the
    // session bus that its menu bar asks, and, for a start that stays, the
    // pictures it shows first.
    application.loadInBackground(platform::loadFontList);
    application.loadInBackground(platform::connectToSessionBus);

    // A second start only brings the running program to the front. One that
    // finds no answer goes on: the data folder's lock decides (App::Event_Open).
    platform::SingleInstance running(platform::SingleInstance::nameForCurrentUser(QStringLiteral("Quillbook")));
    if (running.handOver("rapp") == platform::SingleInstance::Handover::HandedOver)
        return 0;

    platform::Pictures::readAhead({QStringLiteral("cal2.tiff"), QStringLiteral("printItem3.tif"),
                                   QStringLiteral("saveSource2.tiff"), QStringLiteral("blackBar.tiff"),
                                   QStringLiteral("folderFiles.png"), QStringLiteral("gear48.png"),
                                   QStringLiteral("log.png"), QStringLiteral("firstAid.png"),
                                   QStringLiteral("graphIcon.png"), QStringLiteral("iCal.png"),
                                   QStringLiteral("over2.tiff"), QStringLiteral("caution2.tiff"),
                                   QStringLiteral("zone2.tiff"), QStringLiteral("low3.tiff"),
                                   QStringLiteral("under3.tiff")});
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
    return application.exec();
}
