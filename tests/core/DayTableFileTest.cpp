#include "core/DayTableFile.h"
#include "core/RecordText.h"
#include "platform/Folders.h"
#include "platform/TextFile.h"

#include "support/DataFiles.h"

#include <QList>

#include <sys/mman.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {
using Rows = QList<QStringList>;

// The rows readRows hands over, each as its eleven cells.
Rows rowsOf(QStringView text, int* batches = nullptr)
{
    Rows rows;
    DayTableFile::readRows(text, [&](DayTableFile::RowCells cells) {
        EXPECT_EQ(cells.size() % DayTableFile::kFields, 0u);
        for (size_t first = 0; first < cells.size(); first += DayTableFile::kFields) {
            QStringList row;
            for (size_t cell = first; cell < first + DayTableFile::kFields; ++cell)
                row << cells[cell].toString();
            rows << row;
        }
        if (batches)
            ++*batches;
    });
    return rows;
}

// The file's bytes for the rows, cells past the stored ones left out.
QByteArray bytesOf(const Rows& rows)
{
    QByteArray bytes;
    DayTableFile::writeRowPieces(
        int(rows.size()),
        [&rows](int row, std::span<QStringView> cells) {
            std::fill(cells.begin(), cells.end(), QStringView());
            std::copy_n(rows[row].begin(), std::min(cells.size(), size_t(rows[row].size())), cells.begin());
        },
        [&bytes](QByteArrayView piece) { bytes.append(piece); });
    return bytes;
}

QString textOf(const Rows& rows)
{
    return QString::fromUtf8(bytesOf(rows));
}

// The file's text as the main window reads it.
QString readFile()
{
    auto stream = platform::TextInputStream::open(DayTableFile::fileName());
    return stream ? stream->readAll() : QString();
}
} // namespace

TEST(DayTableFile, FieldsOfShortLongAndSeparatorOnlyLines)
{
    const auto three = DayTableFile::rawFields(u"1/1/26@#@5@#@6");
    EXPECT_EQ(three[0], u"1/1/26");
    EXPECT_EQ(three[2], u"6");
    EXPECT_TRUE(three[3].isEmpty());
    EXPECT_TRUE(three[10].isEmpty());
    const auto fourteen = DayTableFile::rawFields(u"a@#@1@#@2@#@3@#@4@#@5@#@6@#@7@#@8@#@9@#@k@#@x@#@y@#@z");
    EXPECT_EQ(fourteen[10], u"k");
    const auto separators = DayTableFile::rawFields(u"@#@@#@@#@@#@@#@@#@@#@@#@@#@@#@");
    for (const QStringView field : separators)
        EXPECT_TRUE(field.isEmpty());
}

// Every cell comes back whole in its own column, and a cell that holds
// nothing special is stored exactly as it stands.
TEST(DayTableFile, CellsComeBackWhole)
{
    const QString escape(RecordText::escapeCharacter);
    const struct { QString cell; QString readBack; } cases[] = {
        {"5.6", "5.6"}, {"a@b#c$d%e", "a@b#c$d%e"}, {"x@#@y", "x@#@y"}, {"@#@", "@#@"}, {"a@#", "a@#"},
        {"@#", "@#"}, {"#@", "#@"}, {"@", "@"}, {"@@#@@", "@@#@@"}, {escape, escape}, {escape + "#", escape + "#"},
        {"line\rbreak", "line\rbreak"}, {"line\nfeed", "line\nfeed"}, {"\r\n", "\r\n"}, {"a###b@@@c$%$d", "a###b@@@c$%$d"},
    };
    for (const auto& c : cases) {
        QString line;
        const QStringView row[] = {u"before", c.cell, u"after"};
        DayTableFile::appendLine(line, row);
        EXPECT_FALSE(line.contains(u'\n') || line.contains(u'\r'));
        EXPECT_EQ(line.split(QStringLiteral("@#@")).size(), DayTableFile::kFields) << line.toStdString();
        const auto fields = DayTableFile::rawFields(line);
        EXPECT_EQ(fields[0], u"before");
        EXPECT_EQ(RecordText::textOfStoredField(fields[1]), c.readBack) << line.toStdString();
        EXPECT_EQ(fields[2], u"after");
    }
    for (const QString& ordinary : {QString("5.6"), QString("12/12/26"), QString("a@b"), QString("$5"), QString("#@x")}) {
        QString line;
        const QStringView row[] = {ordinary};
        DayTableFile::appendLine(line, row);
        EXPECT_EQ(line, ordinary + QStringLiteral("@#@").repeated(10));
    }
}

// A file as the program and its former versions left it: CR LF and lone CR
// line ends, blank lines, short lines, lines with fields past the date key,
// a cell with a line break and a cell with the escape character.
TEST(DayTableFile, BytesInRowsOutAndBackToTheExactFile)
{
    testsupport::writeDataFile(QStringLiteral("QBKData"),
                               "12/1/26@#@5@#@@#@@#@@#@@#@@#@7@#@6.0@#@@#@003913142400\r\n"
                               "\n"
                               "11/30/26@#@120@#@130\r"
                               "someday@#@x@#@@#@@#@@#@@#@@#@@#@@#@@#@KEEP@#@extra@#@fields\n"
                               "1/2/27@#@a@\xef\xb7\x90#@b$%$c\n");
    const Rows rows = rowsOf(readFile());
    const Rows expected{
        {"12/1/26", "5", "", "", "", "", "", "7", "6.0", "", "003913142400"},
        {"11/30/26", "120", "130", "", "", "", "", "", "", "", ""},
        {"someday", "x", "", "", "", "", "", "", "", "", "KEEP"},
        {"1/2/27", "a@#@b\nc", "", "", "", "", "", "", "", "", ""},
    };
    EXPECT_EQ(rows, expected);

    ASSERT_TRUE(platform::saveText(DayTableFile::fileName(), textOf(rows)));
    EXPECT_EQ(testsupport::dataFileBytesNamed(QStringLiteral("QBKData")).toStdString(),
              "12/1/26@#@5@#@@#@@#@@#@@#@@#@7@#@6.0@#@@#@003913142400\n"
              "11/30/26@#@120@#@130@#@@#@@#@@#@@#@@#@@#@@#@\n"
              "someday@#@x@#@@#@@#@@#@@#@@#@@#@@#@@#@KEEP\n"
              "1/2/27@#@a@\xef\xb7\x90#@b$%$c@#@@#@@#@@#@@#@@#@@#@@#@@#@\n");
}

// The bytes are those of each row's line as text, in UTF-8: whether a cell
// is copied straight in or its row goes the long way must not show.
TEST(DayTableFile, WrittenBytesAreTheUtf8OfTheLines)
{
    const QString escape(RecordText::escapeCharacter);
    const QStringList cells{"12/12/2026", "5.6", "", "a@b", "#", "$", "@", "x@#@y", "line\nfeed", "cr\r", "caf\u00e9",
                            "\u65e5\u8a18", QString::fromUtf16(u"\U0001F489"), escape, "\x7f", QString(QChar(0)), "\t",
                            "~{|}", "$%$", "003913142400", "abcdefgh@", "abcdefg\r", "abcdefgh$%$ijklmnopq", "abcdefghijklmnop\u00e9",
                            "abcdefgh#ijklmnopq", "abcdefghijklmnopq"};
    Rows rows;
    for (int row = 0; row < 300; ++row) {
        // Rows of every length up to past the stored fields, each cell
        // somewhere in every field in turn.
        QStringList line;
        for (int field = 0; field < row % 14; ++field)
            line << cells[(row * 7 + field * 3) % cells.size()];
        rows << line;
    }
    QString text;
    for (const QStringList& row : rows) {
        std::vector<QStringView> views(row.begin(), row.end());
        DayTableFile::appendLine(text, views);
        text += u'\n';
    }
    EXPECT_EQ(bytesOf(rows).toStdString(), text.toUtf8().toStdString());

    // A table large enough to be made in ranges side by side gives the same bytes.
    Rows many;
    QString manyText;
    for (int row = 0; row < 70001; ++row) {
        QStringList line = rows[row % rows.size()];
        line.prepend(QString::number(row));
        many << line;
        std::vector<QStringView> views(line.begin(), line.end());
        DayTableFile::appendLine(manyText, views);
        manyText += u'\n';
    }
    EXPECT_TRUE(bytesOf(many) == manyText.toUtf8());
}

// A cell is read no further than its last character: one that ends where
// readable memory ends is written whole, whatever its length.
TEST(DayTableFile, ACellAtTheEndOfReadableMemoryIsWrittenWhole)
{
    const long page = sysconf(_SC_PAGESIZE);
    void* pages = mmap(nullptr, size_t(page) * 2, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(pages, MAP_FAILED);
    ASSERT_EQ(mprotect(static_cast<char*>(pages) + page, size_t(page), PROT_NONE), 0);
    char16_t* end = reinterpret_cast<char16_t*>(static_cast<char*>(pages) + page);
    const char16_t plain[] = u"12/12/2026 00:00:00 5.6";
    const qsizetype longest = qsizetype(std::size(plain)) - 1;
    std::copy_n(plain, longest, end - longest);
    // Row n holds the last n characters in its first cell and the last
    // character alone in its Average.
    QByteArray bytes;
    DayTableFile::writeRowPieces(
        int(longest) + 1,
        [end](int row, std::span<QStringView> cells) {
            std::fill(cells.begin(), cells.end(), QStringView());
            cells[0] = QStringView(end - row, row);
            cells[DayTableColumns::kAverage] = QStringView(end - 1, 1);
        },
        [&bytes](QByteArrayView piece) { bytes.append(piece); });
    QByteArray expected;
    for (qsizetype length = 0; length <= longest; ++length)
        expected += QByteArray("12/12/2026 00:00:00 5.6").right(length) + "@#@@#@@#@@#@@#@@#@@#@@#@6@#@@#@\n";
    EXPECT_EQ(bytes, expected);
    munmap(pages, size_t(page) * 2);
}

TEST(DayTableFile, NoRowsMakeAnEmptyTextAndAnEmptyTextNoRows)
{
    EXPECT_EQ(textOf({}), QString());
    int batches = 0;
    EXPECT_TRUE(rowsOf(u"", &batches).isEmpty());
    EXPECT_TRUE(rowsOf(u"\n\r\n\r", &batches).isEmpty());
    EXPECT_EQ(batches, 0);
}

// The room a reader makes before reading: never less than the rows that
// come (lines ended by LF or CR LF), and blank lines ask for none, so a file
// of millions of blank lines loads like an empty one.
TEST(DayTableFile, RoomIsMadeForTheLinesThatHoldSomething)
{
    const QString row = QStringLiteral("12/1/26@#@5@#@@#@@#@@#@@#@@#@@#@5@#@80@#@000000000000");
    const QString blankLines(1000000, u'\n');
    const struct {
        QString text;
        int room;
    } cases[] = {
        {QString(), 0},
        {row, 1},
        {row + u'\n', 1},
        {row + u'\n' + row, 2},
        {row + QStringLiteral("\r\n") + row + QStringLiteral("\r\n"), 2},
        {QStringLiteral("\r\n\r\n\n\n"), 0},
        {blankLines + row + blankLines + row + blankLines, 2},
        {blankLines.repeated(2).replace(u'\n', QStringLiteral("\r\n")), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DayTableFile::rowsAtMost(c.text), c.room) << c.text.left(80).toStdString();
        EXPECT_EQ(rowsOf(c.text).size(), c.room) << c.text.left(80).toStdString();
    }
}

// Rows are handed over a few thousand at a time; cells that had to be
// decoded must live until their batch is taken, on either side of a batch's end.
TEST(DayTableFile, LongFilesComeInBatchesWithEveryCellWhole)
{
    const int count = 10000;
    QString text;
    for (int row = 0; row < count; ++row)
        text += QStringLiteral("%1@#@%2$%$%3@#@a@\uFDD0#@b").arg(row).arg(row * 2).arg(row * 3)
                + QStringLiteral("@#@").repeated(8) + u'\n';
    int batches = 0;
    const Rows rows = rowsOf(text, &batches);
    ASSERT_EQ(rows.size(), count);
    EXPECT_GT(batches, 1);
    for (const int row : {0, 4095, 4096, 4097, 8191, 8192, count - 1}) {
        EXPECT_EQ(rows[row][0], QString::number(row));
        EXPECT_EQ(rows[row][1], QStringLiteral("%1\n%2").arg(row * 2).arg(row * 3));
        EXPECT_EQ(rows[row][2], QStringLiteral("a@#@b"));
    }
    // Compared whole but not printed: the text is most of a megabyte.
    EXPECT_TRUE(textOf(rows) == text);
}

// The reader splits the text in one pass; it must give each cell what the
// line reader, DayTableFile::rawFields and RecordText give it one step after
// the other.
TEST(DayTableFile, ReadRowsSplitsEveryLineAsTheLineReaderAndTheFieldSplitterDo)
{
    const QString escape(RecordText::escapeCharacter);
    const QString text = QStringLiteral("a@#@b@#@c\n"
                                        "\n\r\n\r"
                                        "cr@#@only\rcrlf@#@x\r\n"
                                        "@#@\n"
                                        "@#@@#@@#@@#@@#@@#@@#@@#@@#@@#@@#@@#@\n"
                                        "d@#@1@#@2@#@3@#@4@#@5@#@6@#@7@#@8@#@9@#@k$%$k@#@x$%$x@#@y") + escape
                         + QStringLiteral("@#@z\n"
                                          "e@#@@#@@#@@#@@#@@#@@#@@#@@#@@#@") + escape + QStringLiteral("#@#@tail\n"
                                          "f$%$g@#@h$%@#@$%$@#@$$%$@#@%$@#@@#@#@#@@@#@#@@#@x@#@\n"
                                          "g@#@a@") + escape + QStringLiteral("#b@#@") + escape + escape
                         + QStringLiteral("@#@@@#@#@#@@\n"
                                          "h@#@ends with a partial separator@#@@#")
                         // The last few characters, a line end among them, are looked at one by one.
                         + QStringLiteral("\n  \n\t@#@x\r$%$@#@w\ra\rb$%$");

    Rows expected;
    platform::TextInputStream reader(text);
    while (!reader.atEnd()) {
        const QString line = reader.readLine();
        if (line.isEmpty())
            continue;
        QStringList cells;
        for (const QStringView field : DayTableFile::rawFields(line))
            cells << RecordText::textOfStoredField(field);
        expected << cells;
    }
    EXPECT_EQ(rowsOf(text), expected);
}
