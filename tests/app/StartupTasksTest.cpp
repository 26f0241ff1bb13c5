#include "app/StartupTasks.h"

#include <QtGlobal>

#include <gtest/gtest.h>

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
