// The real program, started as a user starts it, in a home of its own.
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace {
// The user's runtime folder, private as the system makes it.
void makeRuntimeFolder(const QString& home)
{
    QDir().mkpath(home + "/runtime");
    QFile::setPermissions(home + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString programPath()
{
    return QStringLiteral(QUILLBOOK_TEST_CONTENTS) + "/bin/Quillbook";
}

QProcessEnvironment homeEnvironment(const QString& home)
{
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
    socket.connectToServer(home + "/runtime/Quillbook-" + QString::number(::getuid()));
    return socket.waitForConnected(5000);
}
} // namespace

// With its start-up tasks or without them (the main thread then does their
// work), the program starts, hands a second start over and saves at the end.
TEST(RunningProgram, SecondStartHandsOverAndEndsWithoutTouchingFiles)
{
    for (const char* tasksOff : {"", "all"}) {
        SCOPED_TRACE(tasksOff);
        QTemporaryDir home;
        makeRuntimeFolder(home.path());
        QProcessEnvironment environment = homeEnvironment(home.path());
        environment.insert("QUILLBOOK_NO_STARTUP_TASKS", tasksOff);
        QProcess first;
        first.setProcessEnvironment(environment);
        first.start(programPath());
        ASSERT_TRUE(first.waitForStarted(5000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return listening(home.path()); }, 10000));

        const QString dataFolder = home.path() + "/.local/share/Quillbook";
        QDir(dataFolder).removeRecursively();
        QProcess second;
        second.setProcessEnvironment(environment);
        second.start(programPath());
        ASSERT_TRUE(second.waitForFinished(10000));
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0);
        EXPECT_FALSE(QFileInfo::exists(dataFolder));
        EXPECT_EQ(first.state(), QProcess::Running);

        // The end of the session quits the way Quit does.
        ::kill(pid_t(first.processId()), SIGTERM);
        ASSERT_TRUE(first.waitForFinished(10000));
        EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(first.exitCode(), 0);
        for (const char* file : {"QBKData", "BKYLogData", "BKYWindowData"})
            EXPECT_TRUE(QFileInfo::exists(dataFolder + "/" + file)) << file;
    }
}

// One program per data folder. A start that finds the folder held by a
// program still starting (not listening yet) waits for it and hands over.
TEST(RunningProgram, AStartWhileTheFolderIsHeldHandsOverOnceTheHolderListens)
{
    QTemporaryDir home;
    makeRuntimeFolder(home.path());
    const QString dataFolder = home.path() + "/.local/share/Quillbook";
    QDir().mkpath(dataFolder);
    QLockFile held(dataFolder + "/Quillbook.lock");
    ASSERT_TRUE(held.tryLock(0));

    QProcess later;
    later.setProcessEnvironment(homeEnvironment(home.path()));
    later.start(programPath());
    ASSERT_TRUE(later.waitForStarted(5000));
    QTest::qWait(500);
    QLocalServer holder;
    QByteArrayList received;
    QObject::connect(&holder, &QLocalServer::newConnection, [&] {
        QLocalSocket* socket = holder.nextPendingConnection();
        QObject::connect(socket, &QLocalSocket::readyRead, [&received, socket] {
            while (socket->canReadLine()) {
                received << socket->readLine().trimmed();
                socket->write("ok\n");
            }
        });
    });
    ASSERT_TRUE(holder.listen(home.path() + "/runtime/Quillbook-" + QString::number(::getuid())));
    EXPECT_TRUE(QTest::qWaitFor([&] { return later.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(later.exitCode(), 0);
    EXPECT_EQ(received, QByteArrayList{"rapp"});
    EXPECT_EQ(QDir(dataFolder).entryList(QDir::Files), QStringList{"Quillbook.lock"});
    if (later.state() != QProcess::NotRunning) {
        later.kill();
        later.waitForFinished(5000);
    }
}

// Two starts at the same moment leave one program: the other hands over.
TEST(RunningProgram, TwoStartsAtOnceLeaveOneProgram)
{
    for (int pair = 0; pair < 3; ++pair) {
        SCOPED_TRACE(pair);
        QTemporaryDir home;
        makeRuntimeFolder(home.path());
        QProcess first;
        QProcess second;
        for (QProcess* program : {&first, &second})
            program->setProcessEnvironment(homeEnvironment(home.path()));
        first.start(programPath());
        second.start(programPath());
        ASSERT_TRUE(first.waitForStarted(5000) && second.waitForStarted(5000));
        const auto oneEnded = [&] { return (first.state() == QProcess::NotRunning) != (second.state() == QProcess::NotRunning); };
        EXPECT_TRUE(QTest::qWaitFor(oneEnded, 15000));
        QTest::qWait(300);
        EXPECT_TRUE(oneEnded());
        for (QProcess* program : {&first, &second}) {
            if (program->state() == QProcess::NotRunning) {
                EXPECT_EQ(program->exitCode(), 0);
            } else {
                EXPECT_TRUE(listening(home.path()));
                ::kill(pid_t(program->processId()), SIGTERM);
                EXPECT_TRUE(program->waitForFinished(10000));
            }
        }
    }
}
