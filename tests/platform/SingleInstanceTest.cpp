#include "platform/SingleInstance.h"

#include "support/Printers.h"

#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
