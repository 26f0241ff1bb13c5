/*
 * ArchiveText writes readings as blocks: a date, readings with each empty cell shown as "--", and
 * "AV: " with the average, each block ended by two carriage returns. fileBytes encodes text as
 * UTF-8 and adds one line feed, and withLineFeeds turns CR, CRLF and LF line ends into line feeds.
 */
#include "core/ArchiveText.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace {
void appendBlock(QString& text, const QStringList& cells)
{
    // ArchiveText takes views, so each cell is wrapped without changing its text.
    std::vector<QStringView> views(cells.begin(), cells.end());
    ArchiveText::appendBlock(text, views);
}
} // namespace

TEST(ArchiveText, BlocksOfDateReadingsAndAverageEndedByTwoCarriageReturns)
{
    QString text;
    // Of these eleven cells, the output shows the date, seven readings and the average 7.2. The
    // last two cells do not appear.
    appendBlock(text, {"12/1/26", "5.5", "", "7.1", "8", "", "6", "9.2", "7.2", "70.4", "key"});
    appendBlock(text, {"12/2/26", "", "", "", "", "", "", "", ""});
    EXPECT_EQ(text, QStringLiteral("12/1/26     5.5     --     7.1     8     --     6     9.2     AV: 7.2\r\r"
                                   "12/2/26     --     --     --     --     --     --     --     AV: \r\r"));
    // The whole text written as one line: one line feed after it.
    EXPECT_EQ(ArchiveText::fileBytes(u"a\r\rb\r\r"), QByteArray("a\r\rb\r\r\n"));
    EXPECT_EQ(ArchiveText::fileBytes(u"10 ✓"), QByteArray("10 \xE2\x9C\x93\n"));
}

TEST(ArchiveText, EveryLineEndShowsAsOneLineFeed)
{
    const QString shown = QStringLiteral("one\n\ntwo\n");
    for (const QString& file : {QStringLiteral("one\r\rtwo\r"), QStringLiteral("one\r\n\r\ntwo\r\n"),
                                QStringLiteral("one\n\ntwo\n")})
        EXPECT_EQ(ArchiveText::withLineFeeds(file), shown) << file.toStdString();
    // A CR followed by a CRLF counts as two line ends.
    EXPECT_EQ(ArchiveText::withLineFeeds(u"a\r\r\nb"), QStringLiteral("a\n\nb"));
    EXPECT_EQ(ArchiveText::withLineFeeds(u""), QString());
}
