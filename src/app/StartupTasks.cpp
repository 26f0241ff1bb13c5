// The start-up's tasks, each beside the main thread:
//   daytable  QBKData read and its rows made ready; the main window's first
//             load of the table (Window1::getData) takes them, waiting for
//             them when it comes sooner.
//   fonts     the system's list of fonts; the first text the main window
//             lays out waits for it inside Qt's font database.
// Each has ended by finish(), where the start waits for them.
//
// A task stays here only while starts with and without it, side by side
// (bench/startup.sh), show it saving at least 2 ms. Connecting to the
// session bus and reading the main window's first pictures on threads of
// their own were measured so and saved less than that each: the main thread
// does them where it first needs them.
#include "app/StartupTasks.h"

#include "mainwindow/Window1.h"
#include "platform/Fonts.h"

#include <QCoreApplication>
#include <QtGlobal>

const QStringList& StartupTasks::names()
{
    static const QStringList all{QStringLiteral("daytable"), QStringLiteral("fonts")};
    return all;
}

namespace {
// The tasks that the setting leaves on, in the order they start.
std::vector<StartupTasks::Task> tasksLeftOn(QByteArrayView turnedOff)
{
    const QString setting = QString::fromUtf8(turnedOff).trimmed();
    QStringList off;
    if (setting == u"all") {
        off = StartupTasks::names();
    } else if (!setting.isEmpty()) {
        for (const QString& name : setting.split(u',')) {
            off << name.trimmed();
            if (!StartupTasks::names().contains(off.back()))
                qWarning("QUILLBOOK_NO_STARTUP_TASKS: there is no start-up task named \"%s\"",
                         qUtf8Printable(off.back()));
        }
    }
    Q_ASSERT(QCoreApplication::instance());

    std::vector<StartupTasks::Task> tasks;
    if (!off.contains(u"daytable"))
        tasks.push_back({QStringLiteral("daytable"), Window1::readDataAhead()});
    if (!off.contains(u"fonts"))
        tasks.push_back({QStringLiteral("fonts"), platform::loadFontList});
    return tasks;
}
} // namespace

StartupTasks::StartupTasks(QByteArrayView turnedOff)
    : StartupTasks(tasksLeftOn(turnedOff))
{
}

StartupTasks::StartupTasks(std::vector<Task> tasks)
{
    for (Task& task : tasks)
        start(task.name, std::move(task.work));
}

StartupTasks::~StartupTasks()
{
    finish();
}

void StartupTasks::start(const QString& name, std::function<void()> work)
{
    if (work)
        running_.push_back({name, std::thread(std::move(work))});
}

QStringList StartupTasks::started() const
{
    QStringList result;
    for (const Running& task : running_)
        result << task.name;
    return result;
}

void StartupTasks::finish()
{
    for (Running& task : running_)
        if (task.thread.joinable())
            task.thread.join();
}
