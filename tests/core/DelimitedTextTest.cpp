#include "core/DelimitedText.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The bytes the line writer hands over, and how many pieces they came in.
QByteArray writtenBytes(const std::vector<QStringList>& rows, QChar separator, int* pieces = nullptr)
{
    QByteArray bytes;
    DelimitedText::LineWriter writer(separator, [&](QByteArrayView piece) {
        bytes.append(piece);
        if (pieces)
            ++*pieces;
    });
    for (const QStringList& row : rows) {
        std::vector<QStringView> cells(row.begin(), row.end());
        writer.appendLine(cells);
    }
    writer.finish();
    return bytes;
}

// The text of the lines; the line writer's bytes must be that text's UTF-8.
QString written(const std::vector<QStringList>& rows, QChar separator)
{
    QString text;
    for (const QStringList& row : rows) {
        std::vector<QStringView> cells(row.begin(), row.end());
        DelimitedText::appendLine(text, cells, separator);
    }
    EXPECT_EQ(writtenBytes(rows, separator), text.toUtf8());
    return text;
}

std::vector<QStringList> read(const QString& text, QChar separator, qsizetype* dropped = nullptr)
{
    DelimitedText::Rows rows(text, separator);
    std::array<QStringView, DelimitedText::kFields> fields;
    std::deque<QString> decoded;
    std::vector<QStringList> result;
    while (rows.next(fields, decoded)) {
        QStringList row;
        for (const QStringView field : fields)
            row << field.toString();
        result.push_back(row);
    }
    if (dropped)
        *dropped = rows.droppedFields();
    return result;
}

// A row of ten cells: the given ones, then empty ones.
QStringList row(QStringList cells)
{
    while (cells.size() < DelimitedText::kFields)
        cells << QString();
    return cells;
}

const QChar comma = u',';
const QChar tab = u'\t';

} // namespace

TEST(DelimitedText, WritesTenFieldsPerLineAndQuotesOnlyWhatMust)
{
    struct Case {
        QStringList cells;
        QChar separator;
        QString line;
    } cases[] = {
        {{"12/1/26", "5.5", "", "7", "", "", "", "", "6.3", "70.2"}, comma, "12/1/26,5.5,,7,,,,,6.3,70.2\n"},
        {{"12/1/26", "5.5", "", "7", "", "", "", "", "6.3", "70.2"}, tab, "12/1/26\t5.5\t\t7\t\t\t\t\t6.3\t70.2\n"},
        {{"12/2/26"}, comma, "12/2/26,,,,,,,,,\n"},
        {{}, tab, "\t\t\t\t\t\t\t\t\t\n"},
        // The separator, a quote or a line break puts the cell in quotes.
        {{"12/3/26", "", "", "", "", "", "", "", "", "70,5"}, comma, "12/3/26,,,,,,,,,\"70,5\"\n"},
        {{"12/3/26", "", "", "", "", "", "", "", "", "70,5"}, tab, "12/3/26\t\t\t\t\t\t\t\t\t70,5\n"},
        {{"a\tb"}, tab, "\"a\tb\"\t\t\t\t\t\t\t\t\t\n"},
        {{"5\"", "say \"hi\""}, comma, "\"5\"\"\",\"say \"\"hi\"\"\",,,,,,,,\n"},
        {{"two\nlines", "cr\rhere"}, comma, "\"two\nlines\",\"cr\rhere\",,,,,,,,\n"},
        // Cells past the tenth are not the export's.
        {{"d", "1", "2", "3", "4", "5", "6", "7", "8", "9", "key"}, comma, "d,1,2,3,4,5,6,7,8,9\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(written({c.cells}, c.separator), c.line) << c.line.toStdString();
}

TEST(DelimitedText, ReadsEveryLineEndAndNoRowAfterTheLast)
{
    const std::vector<QStringList> expected{row({"12/1/26", "5.5", "", "7"}), row({"12/2/26", "6"})};
    for (const QString& text : {QStringLiteral("12/1/26,5.5,,7\n12/2/26,6\n"), QStringLiteral("12/1/26,5.5,,7\r\n12/2/26,6\r\n"),
                                QStringLiteral("12/1/26,5.5,,7\r12/2/26,6\r"), QStringLiteral("12/1/26,5.5,,7\n12/2/26,6")})
        EXPECT_EQ(read(text, comma), expected) << text.toStdString();

    EXPECT_TRUE(read(QString(), comma).empty());
    // An empty line is a day of empty cells, wherever it stands.
    EXPECT_EQ(read("\n", comma), (std::vector<QStringList>{row({})}));
    EXPECT_EQ(read("a\n\r\n\rb\n", comma), (std::vector<QStringList>{row({"a"}), row({}), row({}), row({"b"})}));
}

TEST(DelimitedText, ShortLongAndForeignLines)
{
    qsizetype dropped = 0;
    const auto rows = read("12/1/26,1,2\n"
                           "no separator at all\n"
                           "d,1,2,3,4,5,6,7,8,9,extra,more\n"
                           "a\tb,c\n",
                           comma, &dropped);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], row({"12/1/26", "1", "2"}));
    EXPECT_EQ(rows[1], row({"no separator at all"}));
    EXPECT_EQ(rows[2], (QStringList{"d", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(rows[3], row({"a\tb", "c"}));
    EXPECT_EQ(dropped, 2);

    // A comma-separated file read as tab-separated: each line in its date cell.
    EXPECT_EQ(read("12/1/26,1,2\n12/2/26,3\n", tab), (std::vector<QStringList>{row({"12/1/26,1,2"}), row({"12/2/26,3"})}));
}

TEST(DelimitedText, ReadsQuotedFieldsAsSpreadsheetsWriteThem)
{
    const auto rows = read(QStringLiteral("\xFEFF\"12/1/26\",\"5,5\",\"say \"\"hi\"\"\",\"two\r\nlines\",\"\"\n"
                                          "x,\"closed\"tail,\"\"\"\",plain\"quote\n"),
                           comma);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], row({"12/1/26", "5,5", "say \"hi\"", "two\r\nlines", ""}));
    EXPECT_EQ(rows[1], row({"x", "\"closed\"tail", "\"", "plain\"quote"}));
}

TEST(DelimitedText, AQuoteThatNeverClosesIsText)
{
    // As files written without quoting may hold it: the line keeps its
    // fields and the lines after it are untouched.
    const auto rows = read("\"x,1,2\ny,3\n\"z\n", comma);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], row({"\"x", "1", "2"}));
    EXPECT_EQ(rows[1], row({"y", "3"}));
    EXPECT_EQ(rows[2], row({"\"z"}));

    // Many stray quotes with one far below them read in one pass, not one pass each.
    QString many;
    for (int i = 0; i < 100000; ++i)
        many += QStringLiteral("\"d%1,1\n").arg(i);
    many += QStringLiteral("\"end\"\n");
    const auto manyRows = read(many, comma);
    ASSERT_EQ(manyRows.size(), 100001u);
    EXPECT_EQ(manyRows[99999], row({"\"d99999", "1"}));
    EXPECT_EQ(manyRows.back(), row({"end"}));
}

TEST(DelimitedText, WhatIsWrittenReadsBackAsTheSameCells)
{
    QStringList awkward{"", "plain", "70,5", "a\tb", "\"", "\"quoted\"", "say \"hi\"", "two\nlines",
                        "cr\rline", "crlf\r\nline", "\n", ",", "\t", "trailing\"", " spaced "};
    awkward << QStringLiteral("ü ✓ ") + QChar(0) + QStringLiteral(" nul");
    std::vector<QStringList> table;
    for (int i = 0; i < awkward.size(); ++i) {
        QStringList cells;
        for (int column = 0; column < DelimitedText::kFields; ++column)
            cells << awkward[(i + column * 3) % awkward.size()];
        table.push_back(cells);
    }
    for (const QChar separator : {comma, tab}) {
        EXPECT_EQ(read(written(table, separator), separator), table);
        // A table of no rows is an empty file, which reads back as no rows.
        EXPECT_EQ(written({}, separator), QString());
        EXPECT_TRUE(read(written({}, separator), separator).empty());
    }
}

// A long table goes out in several pieces, plain lines and converted ones
// alike, with no line lost or split at a piece's end.
TEST(DelimitedText, ALongTableIsWrittenInPiecesThatJoinIntoItsText)
{
    const QStringList odd{"70,5", "ü", "say \"hi\"", "two\nlines"};
    std::vector<QStringList> table;
    for (int i = 0; i < 20000; ++i)
        table.push_back(row({QStringLiteral("12/%1/26").arg(i % 28 + 1), QString::number(i * 0.1, 'f', 1),
                             i % 7 == 0 ? odd[(i / 7) % odd.size()] : QStringLiteral("6.5")}));
    for (const QChar separator : {comma, tab, QChar(u';')}) {
        int pieces = 0;
        const QByteArray bytes = writtenBytes(table, separator, &pieces);
        EXPECT_GT(pieces, 1);
        EXPECT_EQ(bytes, written(table, separator).toUtf8());
        EXPECT_EQ(read(QString::fromUtf8(bytes), separator), table);
    }
    // A separator beyond ASCII is written as its UTF-8 bytes.
    EXPECT_EQ(writtenBytes({row({"a", "b"})}, QChar(u'§')), QStringLiteral("a§b§§§§§§§§\n").toUtf8());
}
