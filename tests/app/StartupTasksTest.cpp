#include "app/StartupTasks.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace std::chrono_literals;

namespace {
QStringList warnings;

void keepWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        warnings << message;
}
} // namespace

// QUILLBOOK_NO_STARTUP_TASKS turns every task off with "all", or those it
// names; a name that is no task's is said, and turns nothing off.
TEST(StartupTasks, TheSettingTurnsOffTheTasksItNames)
{
    const struct {
        const char* setting;
        QStringList started;
        QStringList told;
    } cases[] = {
        {"", {"daytable", "fonts"}, {}},
        {"all", {}, {}},
        {" all ", {}, {}},
        {"daytable", {"fonts"}, {}},
        {" fonts , daytable ", {}, {}},
        {"day table,font", {"daytable", "fonts"}, {"day table", "font"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        warnings.clear();
        const QtMessageHandler before = qInstallMessageHandler(keepWarning);
        StartupTasks tasks(c.setting);
        qInstallMessageHandler(before);
        EXPECT_EQ(tasks.started(), c.started);
        ASSERT_EQ(warnings.size(), c.told.size());
        for (qsizetype i = 0; i < c.told.size(); ++i)
            EXPECT_TRUE(warnings[i].contains(u'"' + c.told[i] + u'"')) << warnings[i].toStdString();
        tasks.finish();
    }
}

// The start goes on only once every task it started has ended: finish()
// waits for them, and so does the destructor where finish() was not called.
// The middle task takes longest, so waiting for the first or the last alone
// is not enough.
TEST(StartupTasks, FinishAndTheDestructorWaitForEveryTaskStarted)
{
    // Kept beyond the test: a task left running still has somewhere to say
    // that it ended, and the fault shows as a failed expectation.
    static std::atomic<int> ended[3];
    const auto tasks = [] {
        std::vector<StartupTasks::Task> made;
        for (int task = 0; task < 3; ++task) {
            ended[task] = 0;
            made.push_back({QString::number(task), [task] {
                                std::this_thread::sleep_for(task == 1 ? 400ms : 200ms);
                                ++ended[task];
                            }});
        }
        return made;
    };
    const auto endedTasks = [] { return std::vector<int>{ended[0], ended[1], ended[2]}; };

    {
        StartupTasks started(tasks());
        EXPECT_EQ(started.started(), (QStringList{"0", "1", "2"}));
        started.finish();
        EXPECT_EQ(endedTasks(), (std::vector<int>{1, 1, 1})) << "after finish()";
    }
    {
        StartupTasks started(tasks());
    }
    EXPECT_EQ(endedTasks(), (std::vector<int>{1, 1, 1})) << "after the destructor alone";
}
