/*
 * Gives every test program a temporary home and fixed environment, and the resets between tests.
 * TestHome points HOME, the XDG folders, TZ and the locale variables into a temporary folder or at
 * fixed values, and records its path; emptyFolderInHome uses that path to confine what it deletes.
 * runAllTests appends a GoogleTest listener whose OnTestEnd runs the steps added through
 * addResetStep in order, then the fixed resets.
 */
#include "support/TestEnvironment.h"

#include "core/Globals.h"
#include "platform/DataFiles.h"
#include "platform/Folders.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

#include <ctime>
#include <vector>

namespace testsupport {

namespace {
// Empty until a valid TestHome is made; while empty, emptyFolderInHome does nothing.
QString& homePath()
{
    static QString path;
    return path;
}

std::vector<std::function<void()>>& resetSteps()
{
    static std::vector<std::function<void()>> steps;
    return steps;
}

// Empties a folder of the temporary home; nothing outside it is ever touched.
void emptyFolderInHome(const QString& folder)
{
    // The slash after the home path keeps a sibling whose name merely starts the same, such as
    // /tmp/quillbook-test-abc12 against /tmp/quillbook-test-abc1, from matching.
    if (folder.isEmpty() || homePath().isEmpty() || !folder.startsWith(homePath() + u'/'))
        return;
    QDir dir(folder);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        // A link to a folder is removed as a link, so its target is never emptied.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

void useTheBuiltApplicationFolder()
{
    platform::Folders::setContentsFolder(QStringLiteral(QUILLBOOK_TEST_CONTENTS));
}

class ResetAfterEveryTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        // Program-specific steps run before Globals, file faults and data files are reset.
        for (const auto& step : resetSteps())
            step();
        Globals::resetToDefaults();
        platform::FileFaults::clear();
        platform::DataFiles::forget();
        emptyFolderInHome(platform::Folders::applicationDataFolder());
        emptyFolderInHome(platform::Folders::preferencesFolder());
        useTheBuiltApplicationFolder();
    }
};
} // namespace

TestHome::TestHome()
    : folder_(QDir::tempPath() + QStringLiteral("/quillbook-test-XXXXXX"))
{
    // An invalid folder leaves the environment unchanged and homePath empty; runWidgetTests then
    // gives up with 2.
    if (!folder_.isValid())
        return;
    homePath() = folder_.path();
    const QByteArray home = folder_.path().toUtf8();
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_CACHE_HOME", home + "/.cache");
    qputenv("XDG_RUNTIME_DIR", home + "/runtime");
    QDir().mkpath(folder_.path() + QStringLiteral("/runtime"));
    QFile::setPermissions(folder_.path() + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("TZ", "UTC");
    // Makes the C library read the TZ just set rather than the one it started with.
    tzset();
    qputenv("LC_ALL", "en_US.UTF-8");
    qputenv("LANG", "en_US.UTF-8");
    // A platform chosen by the caller is kept; otherwise offscreen, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void addResetStep(std::function<void()> step)
{
    resetSteps().push_back(std::move(step));
}

int runAllTests()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    useTheBuiltApplicationFolder();
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetAfterEveryTest);
    return RUN_ALL_TESTS();
}

} // namespace testsupport
