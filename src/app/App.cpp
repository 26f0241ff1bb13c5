/*
 * Runs the application object, a singleton made on the first instance() call that registers the
 * menu handlers, drives startup and answers quit requests. On open, it moves former data and
 * preferences folders to their current names and claims the data folder through a single-instance
 * lock. If another process holds that lock, it hands over to it instead. Otherwise it completes
 * saves an earlier run left unfinished, copies the user's guide and loads preferences. Quitting
 * goes through readyToQuit, which saves every open window and asks the user if any save failed. A
 * yes is remembered so the question is asked only once, and quit then closes every window and
 * exits.
 */
#include "app/App.h"

#include "averages/EditHeadings.h"
#include "averages/PrefsWindow.h"
#include "core/ContactsAndMedicationFiles.h"
#include "core/DayDetailsFile.h"
#include "core/DayTableFile.h"
#include "core/HeadingsFile.h"
#include "core/LinksFile.h"
#include "core/LogsFile.h"
#include "core/PreferencesFile.h"
#include "exchange/exportWindow.h"
#include "mainwindow/Window1.h"
#include "platform/DataFiles.h"
#include "platform/FileOperations.h"
#include "platform/Folders.h"
#include "platform/Interaction.h"
#include "platform/MenuCommands.h"
#include "platform/SingleInstance.h"
#include "records/InfoWindow.h"
#include "records/detailsWindow.h"
#include "records/fileWindow.h"
#include "records/logsWindow.h"
#include "shell/AboutWindow.h"
#include "shell/PrefsModule.h"
#include "shell/Site.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace {
// Set on the first instance() call and cleared by the destructor; hasInstance checks it without
// creating the object.
App* theApp = nullptr;

bool exists(const QString& path)
{
    // An empty path counts as absent without touching the file system.
    return !path.isEmpty() && QFileInfo::exists(path);
}

// A later start waits this long for the program that holds the data
// folder to start listening.
const int kHandOverWait = 5000;
} // namespace

App& App::instance()
{
    if (!theApp)
        theApp = new App;
    return *theApp;
}

bool App::hasInstance()
{
    return theApp != nullptr;
}

App::App()
    : QObject(qApp)
{
    Constructor();
    registerMenuHandlers();
    // Window1 gets two callbacks, one asking whether quitting may go ahead and one that quits, so
    // its close path goes through this object.
    Window1::setQuitting({[this] { return readyToQuit(); }, [this] { quit(); }});
    // Told once the handler that found it has run to its end, while this
    // application object lives.
    platform::DataFiles::setReporter([this](const QString& message) {
        // The message is captured by value and shown from the event loop after a zero-delay timer.
        // Because this object is the timer's context, a pending call is dropped if the object is
        // destroyed first.
        QTimer::singleShot(0, this, [message] { platform::showMessage(message); });
    });
}

void App::Constructor()
{
}

App::~App()
{
    // The pointer is cleared only when it points here, and both callbacks are unset so nothing
    // calls into a destroyed object.
    if (theApp == this)
        theApp = nullptr;
    Window1::setQuitting({});
    platform::DataFiles::setReporter({});
}

// The handlers reach the application object as every other caller does.
void App::registerMenuHandlers()
{
    platform::MenuCommands& commands = platform::menuCommands();
    // Each action returns false, and the handler passes that result on to the menu commands.
    commands.addApplicationHandler(QStringLiteral("HelpUsersGuide"), [] { return instance().HelpUsersGuide_Action(); });
    commands.addApplicationHandler(QStringLiteral("FileAboutBrackenly"),
                                   [] { return instance().FileAboutBrackenly_Action(); });
    commands.addApplicationHandler(QStringLiteral("FilePreferences"), [] { return instance().FilePreferences_Action(); });
    commands.addApplicationHandler(QStringLiteral("FileExportData"), [] { return instance().FileExportData_Action(); });
    commands.addApplicationHandler(QStringLiteral("HelpSupportForum"),
                                   [] { return instance().HelpSupportForum_Action(); });
    commands.setQuitHandler([] { instance().quit(); });
}

void App::carryOverFormerFiles()
{
    const QString applicationData = platform::Folders::applicationDataFolder();
    if (!applicationData.isEmpty()) {
        const QString former = applicationData + QStringLiteral("/Brackenly");
        if (exists(former + QStringLiteral("/BKYData")))
            platform::renameWithoutReplacing(former + QStringLiteral("/BKYData"), former + QStringLiteral("/QBKData"));
        if (exists(former))
            platform::renameWithoutReplacing(former, platform::Folders::dataFolder());
    }
    const QString preferences = platform::Folders::preferencesFolder();
    if (!preferences.isEmpty() && exists(preferences + QStringLiteral("/Brackenly Preferences")))
        platform::renameWithoutReplacing(preferences + QStringLiteral("/Brackenly Preferences"),
                                         preferences + QStringLiteral("/Quillbook Preferences"));
}

void App::copyUsersGuide()
{
    const QString resources = platform::Folders::resourcesFolder();
    // The guide is copied only when the resources folder exists and lacks it, taken from the
    // folder holding the application and never overwriting.
    if (resources.isEmpty() || !QFileInfo(resources).isDir())
        return;
    const QString guide = QStringLiteral("User's Guide.pdf");
    if (exists(resources + u'/' + guide))
        return;
    const QString holder = platform::Folders::applicationHolderFolder();
    if (exists(holder + u'/' + guide))
        platform::copyWithoutReplacing(holder + u'/' + guide, resources + u'/' + guide);
}

void App::Event_Open()
{
    // Carrying over comes before the claim because the claim creates the data folder, and an
    // existing target would stop the rename. A failed claim means exitApplication has already been
    // called, so nothing else runs.
    carryOverFormerFiles();
    if (!claimDataFolder())
        return;
    // Interrupted saves are finished only after this process holds the folder, so a start that
    // hands over or gives up leaves the files alone.
    finishInterruptedSaves();
    copyUsersGuide();
    PrefsModule::getPrefs();
}

bool App::claimDataFolder()
{
    // Once the single instance is held, later calls return true at once.
    if (single_)
        return true;
    auto single = std::make_unique<platform::SingleInstance>(
        platform::SingleInstance::nameForCurrentUser(QStringLiteral("Quillbook")));
    // Messages from later starts arrive here and are passed on as event IDs; a start that hands
    // over sends the one that brings this program's window forward.
    single->onMessage = [this](const QByteArray& message) {
        Event_HandleAppleEvent(QStringLiteral("aevt"), QString::fromLatin1(message));
    };
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // The lock needs the data folder: it is made here, at the start.
        const bool folder = platform::Folders::ensureDataFolder();
        const auto lock = folder ? single->lock(platform::Folders::dataFile(QStringLiteral("Quillbook.lock")))
                                 : platform::SingleInstance::Lock::Impossible;
        // A folder that cannot take a lock cannot take a save either; saving says so.
        if (lock != platform::SingleInstance::Lock::HeldElsewhere) {
            // Setting up the socket waits until the window is on its way.
            single->listenOnceRunning();
            single_ = std::move(single);
            return true;
        }
        // Another process holds the lock, so this start asks it to come forward and, on success,
        // exits with status 0.
        const auto handover = single->handOver("rapp");
        if (handover == platform::SingleInstance::Handover::HandedOver) {
            platform::interaction().exitApplication(0);
            return false;
        }
        // The program that holds the folder may still be starting.
        if (handover == platform::SingleInstance::Handover::NotAnswering || waited.elapsed() > kHandOverWait) {
            platform::showMessage(QStringLiteral("Quillbook is already running but does not answer. "
                                                 "Quit it, or wait until it answers, and then start Quillbook again."));
            platform::interaction().exitApplication(1);
            return false;
        }
        QThread::msleep(100);
    }
}

void App::finishInterruptedSaves()
{
    namespace Files = ContactsAndMedicationFiles;
    // The named data files are completed one by one, and every file in the details folder in a
    // second call.
    platform::DataFiles::finishInterruptedSaves({DayTableFile::fileName(), LogsFile::fileName(),
                                                 platform::Folders::dataFile(QStringLiteral("BKYWindowData")),
                                                 HeadingsFile::fileName(), PreferencesFile::fileName(),
                                                 Files::path(Files::contacts), Files::path(Files::medications),
                                                 LinksFile::filePath()});
    platform::DataFiles::finishInterruptedSavesIn(DayDetailsFile::detailsFolder());
}

bool App::Event_UnhandledException(const QString&)
{
    // Only warns; returning false passes the exception on unhandled.
    platform::showMessage(QStringLiteral("An error has occured. You should quit Quillbook now to save your data."));
    return false;
}

bool App::Event_HandleAppleEvent(const QString&, const QString& eventID)
{
    // Two IDs are handled here, one bringing windows forward and one quitting, and both return
    // false; any other ID returns true.
    if (eventID == u"rapp") {
        bringToFront();
        return false;
    }
    if (eventID == u"quit") {
        quit();
        return false;
    }
    return true;
}

void App::Event_Close()
{
    // Saves only the main window's data; the other windows are saved by readyToQuit.
    if (Window1::hasInstance())
        Window1::instance().saveData();
}

// Losing the focus happens often; an unchanged table is not written again.
void App::Event_Deactivate()
{
    if (Window1::hasInstance())
        Window1::instance().saveChangedData();
}

bool App::HelpUsersGuide_Action()
{
    if (Site::isKnown())
        platform::interaction().openUrl(QUrl(Site::usersGuide()));
    return false;
}

bool App::FileAboutBrackenly_Action()
{
    AboutWindow::instance().show();
    AboutWindow::instance().raise();
    return false;
}

bool App::FilePreferences_Action()
{
    PrefsWindow& preferences = PrefsWindow::instance();
    preferences.show();
    preferences.raise();
    preferences.activateWindow();
    return false;
}

bool App::FileExportData_Action()
{
    exportWindow& sheet = exportWindow::instance();
    sheet.show();
    sheet.raise();
    sheet.activateWindow();
    return false;
}

bool App::HelpSupportForum_Action()
{
    if (Site::isKnown())
        platform::interaction().openUrl(QUrl(Site::supportForum()));
    return false;
}

void App::bringToFront()
{
    // The desktop grants activation without a result code to report.
    QWidget* front = Window1::hasInstance() ? static_cast<QWidget*>(&Window1::instance()) : QApplication::activeWindow();
    if (!front)
        return;
    if (front->isMinimized())
        front->showNormal();
    front->raise();
    front->activateWindow();
}

void App::saveOpenWindows()
{
    if (Window1::hasInstance()) {
        Window1& window = Window1::instance();
        window.saveData();
        window.saveLogs();
        window.saveWindowData();
    }
    if (InfoWindow::hasInstance()) {
        InfoWindow::instance().saveContacts();
        InfoWindow::instance().saveMeds();
    }
    if (logsWindow::hasInstance())
        logsWindow::instance().saveLogs();
    if (detailsWindow::hasInstance())
        detailsWindow::instance().saveDetails();
    if (fileWindow::hasInstance())
        fileWindow::instance().saveFileList();
    if (EditHeadings::hasInstance())
        EditHeadings::instance().SaveHeadings();
    if (PrefsWindow::hasInstance())
        PrefsModule::savePrefs();
}

bool App::readyToQuit()
{
    if (quitConfirmed_)
        return true;
    saveOpenWindows();
    // failedSaves is read after saveOpenWindows, so failures from those saves are included.
    const QList<platform::DataFiles::FailedSave> failures = platform::DataFiles::failedSaves();
    if (!failures.isEmpty()) {
        QStringList lines;
        for (const auto& failure : failures)
            lines << platform::DataFiles::failedSaveText(failure);
        if (!platform::interaction().askQuitAnyway(
                QStringLiteral("Quillbook could not save everything:\n\n%1\n\n"
                               "Quit anyway and lose what was not kept, or stay and keep Quillbook open?")
                    .arg(lines.join(u'\n'))))
            return false;
    }
    // The answer is remembered, so later calls return true at once without saving or asking again.
    quitConfirmed_ = true;
    return true;
}

void App::endSession()
{
    // Marking the quit confirmed first lets quit skip the save-and-ask step in readyToQuit.
    quitConfirmed_ = true;
    quit();
}

void App::quit()
{
    // quitting_ makes a second call ignored once closing has begun, and a refusal in readyToQuit
    // leaves the program running.
    if (quitting_ || !readyToQuit())
        return;
    quitting_ = true;
    // Visible windows close first; the loop then closes hidden windows that delete on close.
    QApplication::closeAllWindows();
    // Windows not yet on screen (the main window during its hidden start)
    // close too, so their close handlers save.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!window->isVisible() && window->testAttribute(Qt::WA_DeleteOnClose))
            window->close();
    // After the windows close, the main window's data is saved once more if it still exists, and
    // the process exits with status 0.
    Event_Close();
    platform::interaction().exitApplication(0);
}
