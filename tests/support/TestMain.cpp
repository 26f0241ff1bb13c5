// Every test program starts here: a temporary home of its own, en_US, UTC,
// the offscreen platform, the scripted dialog seam and a network that stays
// on this machine, so results do not depend on the machine or the world.
#include "support/LocalNetwork.h"
#include "support/ScriptedInteraction.h"

#include "platform/Folders.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

int main(int argc, char** argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/quillbook-test-XXXXXX"));
    if (!home.isValid())
        return 2;
    const QByteArray homePath = home.path().toUtf8();
    qputenv("HOME", homePath);
    qputenv("XDG_CONFIG_HOME", homePath + "/.config");
    qputenv("XDG_DATA_HOME", homePath + "/.local/share");
    qputenv("XDG_CACHE_HOME", homePath + "/.cache");
    qputenv("XDG_RUNTIME_DIR", homePath + "/runtime");
    QDir().mkpath(home.path() + QStringLiteral("/runtime"));
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("TZ", "UTC");
    tzset();
    qputenv("LC_ALL", "en_US.UTF-8");
    qputenv("LANG", "en_US.UTF-8");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    platform::Folders::setContentsFolder(QStringLiteral(QUILLBOOK_TEST_CONTENTS));
    testsupport::installScriptedInteraction();
    testsupport::installLocalNetwork();
    return RUN_ALL_TESTS();
}
