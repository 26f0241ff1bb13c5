// Quillbook starts here, in the order the program relies on: settings
// defaults, file types, the application object with its menu bar and menu
// handlers, then the event loop, whose first event opens the application.
#include "core/DayTableFile.h"
#include "platform/Application.h"
#include "platform/DataFiles.h"
#include "platform/Fonts.h"
#include "platform/Picture.h"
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
    // What the main window's first layout waits for: the font list and the
    // pictures it shows first. The pictures (the first TIFF loads its reader)
    // start with the event loop: loading image plugins holds the lock of all
    // plugin loading, which the loop's first turn needs.
    application.loadInBackground(platform::loadFontList);
    QTimer::singleShot(0, [] {
        platform::Pictures::readAhead({QStringLiteral("cal2.tiff"), QStringLiteral("printItem3.tif"),
                                       QStringLiteral("saveSource2.tiff"), QStringLiteral("blackBar.tiff"),
                                       QStringLiteral("folderFiles.png"), QStringLiteral("gear48.png"),
                                       QStringLiteral("log.png"), QStringLiteral("firstAid.png"),
                                       QStringLiteral("graphIcon.png"), QStringLiteral("iCal.png"),
                                       QStringLiteral("over2.tiff"), QStringLiteral("caution2.tiff"),
                                       QStringLiteral("zone2.tiff"), QStringLiteral("low3.tiff"),
                                       QStringLiteral("under3.tiff")});
    });
    // The day table's text, which the main window's open handler loads.
    platform::DataFiles::readAhead(DayTableFile::fileName());

    // A second start only brings the running program to the front. One that
    // finds no answer goes on: the data folder's lock decides (App::Event_Open).
    platform::SingleInstance running(platform::SingleInstance::nameForCurrentUser(QStringLiteral("Quillbook")));
    if (running.handOver("rapp") == platform::SingleInstance::Handover::HandedOver)
        return 0;

    FileTypes1::initialise();
    App& app = App::instance();
    MenuBar1::instance();

    application.onUnhandledFailure = [&app](const QString& failure) { app.Event_UnhandledException(failure); };
    application.onQuitRequested = [&app] { app.endSession(); };
    QObject::connect(&application, &QGuiApplication::applicationStateChanged, &app, [&app](Qt::ApplicationState state) {
        if (state == Qt::ApplicationInactive)
            app.Event_Deactivate();
    });

    QTimer::singleShot(0, &app, [&app] { app.Event_Open(); });
    return application.exec();
}
