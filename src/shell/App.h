#pragma once

#include <QObject>
#include <QString>

#include <exception>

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
    // runs does nothing.
    void quit();
    bool isQuitting() const { return quitting_; }

    // Start-up steps, each only when the item it looks for exists.
    static void carryOverFormerFiles();
    static void copyUsersGuide();

private:
    App();
    void Constructor();
    void registerMenuHandlers();

    bool quitting_ = false;
};
