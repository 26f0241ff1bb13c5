/*
 * Checks LogsFile, which keeps four texts (exercise, food, journal, medication) on one line of the
 * BKYLogData file. It covers save and load through the file, logsLine and readLogsLine on a line
 * alone, reading lines written by the former rules, and copying the texts to and from Globals.
 * Each test writes the data file itself, so load sees only what that test wrote.
 */
#include "core/Globals.h"
#include "core/LogsFile.h"

#include "support/DataFiles.h"

#include <gtest/gtest.h>

using testsupport::dataFileBytesNamed;
using testsupport::writeDataFile;

namespace {
// A one-character text of the paragraph separator, a line break that is neither a line feed nor a
// carriage return.
const QString paragraph = QString(QChar(QChar::ParagraphSeparator));
} // namespace

TEST(LogsFile, MultiLineTextsStayOnOneLineAndComeBackAsTyped)
{
    const LogsFile::LogTexts typed{QStringLiteral("walked\r\nswam"),
                                   QStringLiteral("soup\rbread") + paragraph + QStringLiteral("tea"),
                                   QStringLiteral("Monday\nfelt fine\n"), QStringLiteral("insulin")};
    ASSERT_TRUE(LogsFile::save(typed));
    // Traced: "\r\n" and "\n" both become "$%$", while a lone carriage return and the paragraph
    // separator become three escape bytes followed by "r" or "p". That is what lets load give them
    // back as typed. The fields are joined by "@#@" and the line ends with one line feed.
    EXPECT_EQ(dataFileBytesNamed(QStringLiteral("BKYLogData")),
              QByteArray("walked\xef\xb7\x90r$%$swam@#@soup\xef\xb7\x90rbread\xef\xb7\x90ptea@#@"
                         "Monday$%$felt fine$%$@#@insulin\n"));

    LogsFile::LogTexts read;
    ASSERT_TRUE(LogsFile::load(read));
    EXPECT_EQ(read, typed);
}

TEST(LogsFile, SeparatorsInsideTextsDoNotShiftLaterFields)
{
    const LogsFile::LogTexts texts{QStringLiteral("ran @#@ 5 km"), QStringLiteral("ends with @#"),
                                   QStringLiteral("@#@\n@#@"), QStringLiteral("last@") + QChar(0xFDD0)};
    // The line alone must round-trip too, so "@#@" or its prefixes inside a text must not throw
    // off the split.
    EXPECT_EQ(LogsFile::readLogsLine(LogsFile::logsLine(texts)), texts);
    ASSERT_TRUE(LogsFile::save(texts));
    LogsFile::LogTexts read;
    ASSERT_TRUE(LogsFile::load(read));
    EXPECT_EQ(read, texts);
}

TEST(LogsFile, ReadsFilesOfTheFormerRules)
{
    // Expected: "$%$" reads as a line feed, only the first line is read, missing fields come back
    // empty, a fifth field is ignored, and a carriage return ends the line.
    const struct { QByteArray file; LogsFile::LogTexts texts; } cases[] = {
        {"a$%$b@#@food@#@jour$%$nal@#@med\nignored@#@line\n",
         {QStringLiteral("a\nb"), QStringLiteral("food"), QStringLiteral("jour\nnal"), QStringLiteral("med")}},
        {"\nsecond line is never read\n", {}},
        {"only exercise", {QStringLiteral("only exercise"), {}, {}, {}}},
        {"1@#@2@#@3@#@4@#@5", {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}},
        {"typed $%$ marker@#@@#@@#@", {QStringLiteral("typed \n marker"), {}, {}, {}}},
        {"crlf@#@ends\r\nhere", {QStringLiteral("crlf"), QStringLiteral("ends"), {}, {}}},
    };
    for (const auto& c : cases) {
        writeDataFile(QStringLiteral("BKYLogData"), c.file);
        // Stale values prove that load replaces all four fields, even those the file leaves out.
        LogsFile::LogTexts read{QStringLiteral("stale"), QStringLiteral("stale"), QStringLiteral("stale"),
                                QStringLiteral("stale")};
        ASSERT_TRUE(LogsFile::load(read));
        EXPECT_EQ(read, c.texts) << c.file.toStdString();
    }
}

TEST(LogsFile, MissingFileLoadsNothing)
{
    LogsFile::LogTexts read{QStringLiteral("kept"), {}, {}, {}};
    // With no file, load returns false and leaves the texts untouched.
    EXPECT_FALSE(LogsFile::load(read));
    EXPECT_EQ(read.exercise, QStringLiteral("kept"));
}

TEST(LogsFile, GlobalsHoldTheFourTextsInTheFilesOrder)
{
    LogsFile::toGlobals({QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("j"), QStringLiteral("m")});
    EXPECT_EQ(Globals::gExercise, QStringLiteral("e"));
    EXPECT_EQ(Globals::gFood, QStringLiteral("f"));
    EXPECT_EQ(Globals::gJournal, QStringLiteral("j"));
    EXPECT_EQ(Globals::gMedication, QStringLiteral("m"));
    EXPECT_EQ(LogsFile::fromGlobals(),
              (LogsFile::LogTexts{QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("j"), QStringLiteral("m")}));
}
