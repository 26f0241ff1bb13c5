#pragma once

#include <QObject>
#include <QString>

#include <exception>
#include <memory>

namespace platform {
class SingleInstance;
}

// The application object: the start-up, the application-wide events for the
// whole run, and five menu commands.
class App : public QObject {
    Q_OBJECT
public:
    // The one application object; created at start-up and kept to the end.
    static App& instance();
    static bool hasInstance();
    ~App() override;

    void Event_Open();
    bool Event_UnhandledException(const QString& failure);
    bool Event_HandleAppleEvent(const QString& eventClass, const QString& eventID);
    void Event_Close();
    void Event_Deactivate();

    bool HelpUsersGuide_Action();
    bool FileAboutBrackenly_Action();
    bool FilePreferences_Action();
    bool FileExportData_Action();
    bool HelpSupportForum_Action();

    void bringToFront();

    // The platform's quit: every window closes (running its close handler),
    // then Event_Close, then the event loop ends. Asking again while it
    // runs does nothing. When a file could not be saved, the person is
    // asked first whether to quit anyway or stay.
    void quit();
    bool isQuitting() const { return quitting_; }
    // Saves what every open window holds; when a save fails, asks whether
    // to quit anyway. True when quitting may go on.
    bool readyToQuit();
    // The end of the session never waits for an answer: it saves what it
    // can, and what a file does not take is kept beside it.
    void endSession();

    // Start-up steps, each only when the item it looks for exists.
    static void carryOverFormerFiles();
    static void copyUsersGuide();
    // One program per data folder: takes the folder's lock and listens for
    // later starts, or hands over to the program that holds it and ends.
    // False when this start ends.
    bool claimDataFolder();
    // Saves a kill interrupted are finished before any file is read.
    static void finishInterruptedSaves();

private:
    App();
    void Constructor();
    void registerMenuHandlers();

    void saveOpenWindows();

    bool quitting_ = false;
    bool quitConfirmed_ = false;
    std::unique_ptr<platform::SingleInstance> single_;
};
