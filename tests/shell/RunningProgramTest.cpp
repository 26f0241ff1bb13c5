// The real program, started as a user starts it, in a home of its own.
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace {
QString programPath()
{
    // The path is built from the compile-time QUILLBOOK_TEST_CONTENTS macro.
    return QStringLiteral(QUILLBOOK_TEST_CONTENTS) + "/bin/Quillbook";
}

QProcessEnvironment homeEnvironment(const QString& home)
{
    // HOME and the XDG folders point into the temporary home, so configuration, data and the
    // runtime socket stay inside it. The offscreen platform needs no display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    environment.insert("XDG_CONFIG_HOME", home + "/.config");
    environment.insert("XDG_DATA_HOME", home + "/.local/share");
    environment.insert("XDG_RUNTIME_DIR", home + "/runtime");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    return environment;
}

bool listening(const QString& home)
{
    QLocalSocket socket;
    // The socket's name is built from the runtime folder and the user id; each try waits at most
    // 100 ms.
    socket.connectToServer(home + "/runtime/Quillbook-" + QString::number(::getuid()));
    return socket.waitForConnected(100);
}
} // namespace

TEST(RunningProgram, SecondStartHandsOverAndEndsWithoutTouchingFiles)
{
    QTemporaryDir home;
    // The runtime folder has to exist, readable, writable and searchable by its owner only, before
    // the program starts.
    QDir().mkpath(home.path() + "/runtime");
    QFile::setPermissions(home.path() + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess first;
    first.setProcessEnvironment(homeEnvironment(home.path()));
    first.start(programPath());
    ASSERT_TRUE(first.waitForStarted(5000));
    // Waits until the first instance accepts connections, so the second start is sure to find it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return listening(home.path()); }, 10000));

    const QString dataFolder = home.path() + "/.local/share/Quillbook";
    // The data folder is removed, so any file the second start writes would bring it back.
    QDir(dataFolder).removeRecursively();
    QProcess second;
    second.setProcessEnvironment(homeEnvironment(home.path()));
    second.start(programPath());
    // The second start must end normally with code 0, leave the data folder absent, and leave the
    // first instance running.
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(dataFolder));
    EXPECT_EQ(first.state(), QProcess::Running);

    // The end of the session quits the way Quit does.
    ::kill(pid_t(first.processId()), SIGTERM);
    // After SIGTERM, the first instance exits normally and writes its three data files on the way
    // out.
    ASSERT_TRUE(first.waitForFinished(10000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
    for (const char* file : {"QBKData", "BKYLogData", "BKYWindowData"})
        EXPECT_TRUE(QFileInfo::exists(dataFolder + "/" + file)) << file;
}
