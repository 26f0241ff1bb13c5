#include "platform/SingleInstance.h"

#include "support/Printers.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>

using platform::SingleInstance;

// The data folder's lock: one holder at a time, in this program or another
// (a lock file held the older way counts too); whatever a holder that has
// gone left in the file, the next start takes it.
TEST(SingleInstance, OneHolderOfTheLockAtATime)
{
    QTemporaryDir folder;
    const QString lockFile = folder.filePath(QStringLiteral("Quillbook.lock"));
    auto first = std::make_unique<SingleInstance>(QStringLiteral("first"));
    SingleInstance second(QStringLiteral("second"));
    EXPECT_EQ(first->lock(lockFile), SingleInstance::Lock::Taken);
    EXPECT_EQ(second.lock(lockFile), SingleInstance::Lock::HeldElsewhere);
    first.reset();
    EXPECT_EQ(second.lock(lockFile), SingleInstance::Lock::Taken);

    const QString older = folder.filePath(QStringLiteral("older.lock"));
    QLockFile held(older);
    ASSERT_TRUE(held.tryLock(0));
    EXPECT_EQ(SingleInstance(QStringLiteral("third")).lock(older), SingleInstance::Lock::HeldElsewhere);
    held.unlock();

    const QString left = folder.filePath(QStringLiteral("left.lock"));
    QFile file(left);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("999999\nQuillbook\nsomewhere\n");
    file.close();
    EXPECT_EQ(SingleInstance(QStringLiteral("fourth")).lock(left), SingleInstance::Lock::Taken);

    EXPECT_EQ(SingleInstance(QStringLiteral("fifth")).lock(folder.filePath(QStringLiteral("none/x.lock"))),
              SingleInstance::Lock::Impossible);
}

// Nobody listens where no socket stands, nor where one was left behind.
TEST(SingleInstance, AHandOverWithNobodyListeningFindsNoneRunning)
{
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("socket"));
    EXPECT_EQ(SingleInstance(name).handOver("rapp"), SingleInstance::Handover::NoneRunning);
    QFile leftBehind(name);
    ASSERT_TRUE(leftBehind.open(QIODevice::WriteOnly));
    leftBehind.close();
    EXPECT_EQ(SingleInstance(name).handOver("rapp"), SingleInstance::Handover::NoneRunning);
}

// A later start's message reaches the program that listens, which answers
// it; only this user can reach the socket, and it goes with its program.
TEST(SingleInstance, AHandOverReachesTheProgramThatListens)
{
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("socket"));
    QByteArrayList received;
    {
        SingleInstance running(name);
        running.onMessage = [&received](const QByteArray& message) { received << message; };
        ASSERT_TRUE(running.listen());
        const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
        EXPECT_EQ(QFileInfo(name).permissions() & others, QFile::Permissions());
        // The hand-over waits for its answer, which comes on this thread's event loop.
        auto later = std::async(std::launch::async, [&name] { return SingleInstance(name).handOver("rapp"); });
        ASSERT_TRUE(QTest::qWaitFor(
            [&later] { return later.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 5000));
        EXPECT_EQ(later.get(), SingleInstance::Handover::HandedOver);
        EXPECT_EQ(received, QByteArrayList{"rapp"});
    }
    EXPECT_FALSE(QFileInfo::exists(name));
    EXPECT_EQ(SingleInstance(name).handOver("rapp"), SingleInstance::Handover::NoneRunning);
}

// A connection that sends a line without end is let go; the program goes on
// answering the next start.
TEST(SingleInstance, ALineWithoutEndIsLetGo)
{
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("socket"));
    SingleInstance running(name);
    QByteArrayList received;
    running.onMessage = [&received](const QByteArray& message) { received << message; };
    ASSERT_TRUE(running.listen());
    QLocalSocket endless;
    endless.connectToServer(name);
    ASSERT_TRUE(endless.waitForConnected(5000));
    endless.write(QByteArray(64 * 1024, 'x'));
    ASSERT_TRUE(QTest::qWaitFor([&endless] { return endless.state() == QLocalSocket::UnconnectedState; }, 5000));
    auto later = std::async(std::launch::async, [&name] { return SingleInstance(name).handOver("rapp"); });
    ASSERT_TRUE(QTest::qWaitFor(
        [&later] { return later.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 5000));
    EXPECT_EQ(later.get(), SingleInstance::Handover::HandedOver);
    EXPECT_EQ(received, QByteArrayList{"rapp"});
}
