/*
 * Tests the platform text-file helpers. TextInputStream splits text into lines at LF, CRLF or CR.
 * saveLines and saveText write UTF-8 with LF after each line and keep the old file when a save
 * fails. readTextFile sorts what stands under a path into Read, Missing or Unreadable, with a
 * reason only for Unreadable. It reads bytes that are not UTF-8 as Latin-1 and refuses NUL bytes
 * unless asked to keep them. FileFaults makes the next save to a path fail with a chosen errno.
 */
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using platform::TextInputStream;

namespace {
// The loop reads until atEnd, so a terminator after the last line adds no empty line, and empty
// input gives no lines at all.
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
    // An LF followed by a CRLF counts as two terminators, which gives the empty middle line; the
    // last line is read without any terminator after it.
    EXPECT_EQ(readAllLines("one\n\r\nthree"), expected);
    EXPECT_EQ(readAllLines(""), QStringList());
}

TEST(TextFile, ReadingPastTheEndGivesTheEmptyText)
{
    TextInputStream stream(u"only"_qs);
    EXPECT_EQ(stream.readLine(), u"only");
    EXPECT_TRUE(stream.atEnd());
    // Reading past the end is not an error: it keeps giving the empty text.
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
    // Every line gets an LF, the last one included, and ü is written as its two UTF-8 bytes.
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
    // An empty path also opens as nothing.
    EXPECT_FALSE(TextInputStream::open(QString()).has_value());
}

TEST(TextFile, FailedSaveKeepsThePreviousFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"file"_qs);
    ASSERT_TRUE(platform::saveLines(path, {u"kept"_qs}));
    // A save into a folder that does not exist fails and touches nothing.
    EXPECT_FALSE(platform::saveLines(folder.filePath(u"missing/file"_qs), {u"x"_qs}));
    // With the folder left readable but not writable, the save is expected to fail. Where
    // permissions are not enforced it may succeed, so the kept contents are checked only when it
    // failed.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    const bool saved = platform::saveLines(path, {u"replaced"_qs});
    // Write permission goes back so that QTemporaryDir can remove the folder.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!saved) {
        auto stream = TextInputStream::open(path);
        ASSERT_TRUE(stream.has_value());
        EXPECT_EQ(stream->readLine(), u"kept");
    }
}

// Whatever stands under a file's name, reading it neither waits nor runs
// without end: only an ordinary file (or a link to one) is read.
TEST(TextFile, OnlyOrdinaryFilesAreReadAndNothingElseWaits)
{
    QTemporaryDir folder;
    const QString fifo = folder.filePath(u"fifo"_qs);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkdir(folder.filePath(u"folder"_qs)));
    // The "device" entry is a link to /dev/null, so a link is read only when it leads to an
    // ordinary file, as "link" below does.
    ASSERT_TRUE(QFile::link(u"/dev/null"_qs, folder.filePath(u"device"_qs)));
    ASSERT_TRUE(platform::saveText(folder.filePath(u"file"_qs), u"text"));
    ASSERT_TRUE(QFile::link(folder.filePath(u"file"_qs), folder.filePath(u"link"_qs)));

    const struct { const char* name; platform::FileReading reading; } rows[] = {
        {"fifo", platform::FileReading::Unreadable}, {"folder", platform::FileReading::Unreadable},
        {"device", platform::FileReading::Unreadable}, {"absent", platform::FileReading::Missing},
        {"absent/below", platform::FileReading::Missing}, {"file", platform::FileReading::Read},
        {"link", platform::FileReading::Read},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = folder.filePath(QString::fromLatin1(row.name));
        // A reader stuck on the pipe is let go by a writer that comes and goes.
        std::promise<platform::FileContents> done;
        // The read runs on its own thread so that a read stuck on the FIFO cannot hang the test;
        // the future is waited on for at most five seconds.
        std::thread reader([&] { done.set_value(platform::readTextFile(path)); });
        auto result = done.get_future();
        if (result.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            ADD_FAILURE() << "reading waited";
            ::close(::open(QFile::encodeName(fifo).constData(), O_WRONLY));
        }
        reader.join();
        const platform::FileContents contents = result.get();
        EXPECT_EQ(contents.reading, row.reading);
        // Only Unreadable gives a reason; Missing and Read leave it empty.
        EXPECT_EQ(contents.reason.isEmpty(), row.reading != platform::FileReading::Unreadable);
        EXPECT_EQ(contents.text, row.reading == platform::FileReading::Read ? u"text"_qs : QString());
    }
}

// Bytes that are not UTF-8 come from an older program or an editor: each
// keeps its character (as Latin-1) and is written back as UTF-8, never
// replaced. UTF-8 reads as UTF-8.
TEST(TextFile, BytesThatAreNotUtf8ReadAsLatin1AndGoBackAsUtf8)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"file"_qs);
    // The lone byte e9 is not valid UTF-8, so it reads as é and is saved as c3 a9. Likewise 80, ff
    // and c3 each become the character of that value and two UTF-8 bytes. Valid UTF-8, the
    // noncharacter U+FDD0 included, is kept as it is, and an empty file reads as Read with empty
    // text.
    const struct { QByteArray bytes; QString text; QByteArray saved; } rows[] = {
        {"caf\xe9 5.6\n", u"café 5.6\n"_qs, "caf\xc3\xa9 5.6\n"},
        {"\x80\xff\xc3", u"\u0080\u00ff\u00c3"_qs, "\xc2\x80\xc3\xbf\xc3\x83"},
        {"caf\xc3\xa9 \xef\xb7\x90", u"café \ufdd0"_qs, "caf\xc3\xa9 \xef\xb7\x90"},
        {"", QString(), ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bytes.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(row.bytes);
        file.close();
        const platform::FileContents contents = platform::readTextFile(path);
        ASSERT_EQ(contents.reading, platform::FileReading::Read);
        EXPECT_EQ(contents.text, row.text);
        ASSERT_TRUE(platform::saveText(path, contents.text));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), row.saved);
    }
}

// No text holds a NUL byte, wherever it stands: a file with one is
// unreadable, unless its reader keeps such bytes (a file chosen for import).
TEST(TextFile, AFileHoldingANulByteIsNotText)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"file"_qs);
    // The NUL stands alone, first, after a whole line and after a Latin-1 byte, so a file is
    // refused whether or not it decodes as UTF-8.
    const struct { QByteArray bytes; QString kept; } rows[] = {
        {QByteArray("\0", 1), QString(QChar(0))},
        {QByteArray("\0day", 4), QStringView(u"\0day", 4).toString()},
        {QByteArray("12/1/26@#@5.5\n\0\n", 16), QStringView(u"12/1/26@#@5.5\n\0\n", 16).toString()},
        {QByteArray("caf\xe9\0", 5), QStringView(u"caf\u00e9\0", 5).toString()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bytes.toHex().toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(row.bytes);
        file.close();
        const platform::FileContents contents = platform::readTextFile(path);
        EXPECT_EQ(contents.reading, platform::FileReading::Unreadable);
        EXPECT_EQ(contents.reason, u"it holds bytes that are not text"_qs);
        EXPECT_EQ(contents.text, QString());
        // NulBytes::Kept reads each NUL as U+0000, and TextInputStream::open keeps them too.
        const platform::FileContents kept = platform::readTextFile(path, platform::NulBytes::Kept);
        EXPECT_EQ(kept.reading, platform::FileReading::Read);
        EXPECT_EQ(kept.text, row.kept);
        std::optional<TextInputStream> stream = TextInputStream::open(path);
        ASSERT_TRUE(stream.has_value());
        EXPECT_EQ(stream->readAll(), row.kept);
    }
}

TEST(TextFile, AFailedSaveSaysWhy)
{
    QTemporaryDir folder;
    QString why;
    // A save into a folder that does not exist fails and fills in a reason.
    EXPECT_FALSE(platform::saveText(folder.filePath(u"missing/file"_qs), u"x", &why));
    EXPECT_FALSE(why.isEmpty());
    // The save to this path then fails with ENOSPC. The reason is the system's message for that
    // errno, and no file is left under the name.
    platform::FileFaults::failSaving(folder.filePath(u"file"_qs), ENOSPC);
    EXPECT_FALSE(platform::saveText(folder.filePath(u"file"_qs), u"x", &why));
    EXPECT_EQ(why, u"No space left on device");
    EXPECT_FALSE(QFile::exists(folder.filePath(u"file"_qs)));
}
