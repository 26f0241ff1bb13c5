#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>
#include <thread>
#include <vector>

// Everything a start runs beside the main thread, in one place: what each
// task does, what waits for it and where the start waits for it to end are
// listed in StartupTasks.cpp. The tasks start once the application object is
// made, never while it is: Qt sets the process's locale then, which no other
// thread may use meanwhile.
//
// The environment variable QUILLBOOK_NO_STARTUP_TASKS turns them off: "all"
// every one, or a comma-separated list of names those named. The main thread
// then does the same work where it first needs it. bench/startup.sh compares
// starts with and without them.
class StartupTasks {
public:
    // Every task's name, in the order they start.
    static const QStringList& names();

    // Starts each task that the setting (QUILLBOOK_NO_STARTUP_TASKS) leaves
    // on, each on a thread of its own. Call once the application object is
    // made, and let these go before it.
    explicit StartupTasks(QByteArrayView turnedOff);

    struct Task {
        QString name;
        std::function<void()> work;
    };
    // Starts the tasks given, in order, each on a thread of its own: the
    // constructor above starts its own through it. Tests use it to start work
    // of their own and see that finish() and the destructor wait for it.
    explicit StartupTasks(std::vector<Task> tasks);
    ~StartupTasks();

    // The names of the tasks started, in order.
    QStringList started() const;
    // Where the start waits for every task it started to end, once the main
    // window is built and before the event loop's first turn.
    void finish();

private:
    void start(const QString& name, std::function<void()> work);

    struct Running {
        QString name;
        std::thread thread;
    };
    std::vector<Running> running_;
};
