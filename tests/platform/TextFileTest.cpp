#include "platform/TextFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::TextInputStream;

namespace {
QStringList readAllLines(const QByteArray& bytes)
{
    TextInputStream stream(QString::fromUtf8(bytes));
    QStringList lines;
    while (!stream.atEnd())
        lines << stream.readLine();
    return lines;
}
} // namespace

TEST(TextFile, LineReaderAcceptsEveryTerminator)
{
    const QStringList expected{u"one"_qs, u""_qs, u"three"_qs};
    EXPECT_EQ(readAllLines("one\n\nthree\n"), expected);
    EXPECT_EQ(readAllLines("one\r\n\r\nthree\r\n"), expected);
    EXPECT_EQ(readAllLines("one\r\rthree\r"), expected);
    EXPECT_EQ(readAllLines("one\n\r\nthree"), expected);
    EXPECT_EQ(readAllLines(""), QStringList());
}

TEST(TextFile, ReadingPastTheEndGivesTheEmptyText)
{
    TextInputStream stream(u"only"_qs);
    EXPECT_EQ(stream.readLine(), u"only");
    EXPECT_TRUE(stream.atEnd());
    EXPECT_EQ(stream.readLine(), u"");
    EXPECT_EQ(stream.readLine(), u"");
}

TEST(TextFile, SaveWritesUtf8WithLineFeedsAndReadsBack)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"file"_qs);
    ASSERT_TRUE(platform::saveLines(path, {u"a@#@b"_qs, u""_qs, u"Blutzucker ü"_qs}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("a@#@b\n\nBlutzucker \xc3\xbc\n"));

    auto stream = TextInputStream::open(path);
    ASSERT_TRUE(stream.has_value());
    EXPECT_EQ(stream->readLine(), u"a@#@b");
    EXPECT_EQ(stream->readLine(), u"");
    EXPECT_EQ(stream->readLine(), u"Blutzucker ü");
    EXPECT_TRUE(stream->atEnd());
}

TEST(TextFile, MissingFileOpensAsNothing)
{
    QTemporaryDir folder;
    EXPECT_FALSE(TextInputStream::open(folder.filePath(u"absent"_qs)).has_value());
    EXPECT_FALSE(TextInputStream::open(QString()).has_value());
}

TEST(TextFile, FailedSaveKeepsThePreviousFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"file"_qs);
    ASSERT_TRUE(platform::saveLines(path, {u"kept"_qs}));
    // A save into a folder that does not exist fails and touches nothing.
    EXPECT_FALSE(platform::saveLines(folder.filePath(u"missing/file"_qs), {u"x"_qs}));
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    const bool saved = platform::saveLines(path, {u"replaced"_qs});
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!saved) {
        auto stream = TextInputStream::open(path);
        ASSERT_TRUE(stream.has_value());
        EXPECT_EQ(stream->readLine(), u"kept");
    }
}
