// The start-up's tasks, each beside the main thread:
//   daytable  QBKData read and its rows made ready; the main window's first
//             load of the table (Window1::getData) takes them, waiting for
//             them when it comes sooner.
//   fonts     the system's list of fonts; the first text the main window
//             lays out waits for it inside Qt's font database.
//   bus       the desktop's session bus connected; the menu bar's check for
//             a desktop menu bar waits for it inside Qt.
//   pictures  the main window's first pictures read; each one's first use
//             takes it, waiting for the reading when it comes sooner.
// Each has ended by finish(), where the start waits for them.
#include "app/StartupTasks.h"

#include "mainwindow/Window1.h"
#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/Picture.h"

#include <QCoreApplication>
#include <QtGlobal>

const QStringList& StartupTasks::names()
{
    static const QStringList all{QStringLiteral("daytable"), QStringLiteral("fonts"), QStringLiteral("bus"),
                                 QStringLiteral("pictures")};
    return all;
}

StartupTasks::StartupTasks(QByteArrayView turnedOff)
{
    const QString setting = QString::fromUtf8(turnedOff).trimmed();
    if (setting == u"all") {
        off_ = names();
    } else if (!setting.isEmpty()) {
        for (const QString& name : setting.split(u',')) {
            off_ << name.trimmed();
            if (!names().contains(off_.back()))
                qWarning("QUILLBOOK_NO_STARTUP_TASKS: there is no start-up task named \"%s\"",
                         qUtf8Printable(off_.back()));
        }
    }
    Q_ASSERT(QCoreApplication::instance());

    if (!off_.contains(u"daytable"))
        start(QStringLiteral("daytable"), Window1::readDataAhead());
    if (!off_.contains(u"fonts"))
        start(QStringLiteral("fonts"), platform::loadFontList);
    if (!off_.contains(u"bus"))
        start(QStringLiteral("bus"), platform::connectToSessionBus);
    if (!off_.contains(u"pictures"))
        start(QStringLiteral("pictures"),
              platform::Pictures::readAhead({QStringLiteral("cal2.tiff"), QStringLiteral("printItem3.tif"),
                                             QStringLiteral("saveSource2.tiff"), QStringLiteral("blackBar.tiff"),
                                             QStringLiteral("folderFiles.png"), QStringLiteral("gear48.png"),
                                             QStringLiteral("log.png"), QStringLiteral("firstAid.png"),
                                             QStringLiteral("graphIcon.png"), QStringLiteral("iCal.png"),
                                             QStringLiteral("over2.tiff"), QStringLiteral("caution2.tiff"),
                                             QStringLiteral("zone2.tiff"), QStringLiteral("low3.tiff"),
                                             QStringLiteral("under3.tiff")}));
}

StartupTasks::~StartupTasks()
{
    finish();
}

void StartupTasks::start(const QString& name, std::function<void()> work)
{
    // A task with nothing to do (no Resources folder to read pictures from) starts no thread.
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
