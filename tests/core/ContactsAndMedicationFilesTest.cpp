/*
 * Checks the line format of the contacts and medication-schedule record files. readRows splits a
 * file's text into rows of five fields for contacts or three for medications, and lines turns the
 * rows back into text lines. Each case reads the bytes into rows and writes those rows back. A
 * second test round-trips fields that hold separators, line breaks and other awkward characters.
 */
#include "core/ContactsAndMedicationFiles.h"

#include <gtest/gtest.h>

namespace Files = ContactsAndMedicationFiles;

namespace {
// A line end follows every line, the last one included, so no rows give no bytes at all.
QByteArray fileOf(const std::vector<QStringList>& rows)
{
    QByteArray bytes;
    for (const QString& line : Files::lines(rows))
        bytes += line.toUtf8() + '\n';
    return bytes;
}

// The bytes are decoded as UTF-8 before the reader sees them.
std::vector<QStringList> rowsOf(Files::RecordFile file, const QByteArray& bytes)
{
    return Files::readRows(file, QString::fromUtf8(bytes));
}
} // namespace

// Each file as the window finds it, the rows it reads, and the file it writes back.
TEST(ContactsAndMedicationFiles, ReadsEveryLineAsARowAndWritesItBack)
{
    // A short line is padded with empty fields and a long one is cut to the file's width. An empty
    // file reads as one empty row. A "$%$" in stored text stands for a line break inside a field.
    // CR LF line ends read as line ends and are written back as LF.
    const struct {
        const char* name;
        Files::RecordFile file;
        QByteArray bytes;
        std::vector<QStringList> rows;
        QByteArray written;
    } cases[] = {
        {"empty contacts file", Files::contacts, "", {{"", "", "", "", ""}}, "@#@@#@@#@@#@\n"},
        {"two fields", Files::contacts, "Dietician@#@Ann Lee\n", {{"Dietician", "Ann Lee", "", "", ""}},
         "Dietician@#@Ann Lee@#@@#@@#@\n"},
        {"seven fields", Files::contacts, "a@#@b@#@c@#@d@#@e@#@f@#@g\n", {{"a", "b", "c", "d", "e"}},
         "a@#@b@#@c@#@d@#@e\n"},
        {"address on three lines", Files::contacts,
         "Diabetes Nurse@#@Jo Park@#@555-0101@#@jo@clinic.org@#@12 Elm St$%$Springfield$%$IL 62701\n",
         {{"Diabetes Nurse", "Jo Park", "555-0101", "jo@clinic.org", "12 Elm St\nSpringfield\nIL 62701"}},
         "Diabetes Nurse@#@Jo Park@#@555-0101@#@jo@clinic.org@#@12 Elm St$%$Springfield$%$IL 62701\n"},
        {"order kept, no final line end", Files::contacts, "Nurse@#@B@#@@#@@#@\nDoctor@#@A@#@@#@@#@",
         {{"Nurse", "B", "", "", ""}, {"Doctor", "A", "", "", ""}}, "Nurse@#@B@#@@#@@#@\nDoctor@#@A@#@@#@@#@\n"},
        {"lines ended by CR LF", Files::contacts, "a@#@b@#@c@#@d@#@e\r\nf@#@g@#@h@#@i@#@j\r\n",
         {{"a", "b", "c", "d", "e"}, {"f", "g", "h", "i", "j"}}, "a@#@b@#@c@#@d@#@e\nf@#@g@#@h@#@i@#@j\n"},
        // The reader reads a line before it looks for the end.
        {"a blank last line", Files::contacts, "a@#@b@#@c@#@d@#@e\n\n",
         {{"a", "b", "c", "d", "e"}, {"", "", "", "", ""}}, "a@#@b@#@c@#@d@#@e\n@#@@#@@#@@#@\n"},
        {"empty schedule file", Files::medications, "", {{"", "", ""}}, "@#@@#@\n"},
        {"two medications", Files::medications, "Insulin@#@10 u@#@before breakfast\nMetformin@#@500 mg\n",
         {{"Insulin", "10 u", "before breakfast"}, {"Metformin", "500 mg", ""}},
         "Insulin@#@10 u@#@before breakfast\nMetformin@#@500 mg@#@\n"},
    };
    // Both directions are checked from the same rows, so a case passes only if reading and writing
    // agree.
    for (const auto& c : cases) {
        EXPECT_EQ(rowsOf(c.file, c.bytes), c.rows) << c.name;
        EXPECT_EQ(fileOf(c.rows), c.written) << c.name;
    }
    // An empty file reads as one empty row, but no rows write nothing, so the two are not inverses
    // there.
    EXPECT_EQ(fileOf({}), QByteArray());
}

// The files had no escape: a separator or a line break typed into a field
// split the line. Now every text comes back in its own field.
TEST(ContactsAndMedicationFiles, AnyTextComesBackInItsOwnField)
{
    const std::vector<QStringList> contacts{
        {"Role @#@ with separator", "Name\nover two lines", "555 @# 0101", "a@#@b.org", "1 Main\r\nSt"},
        {"", "Tab\tand U+2028" + QString(QChar::LineSeparator) + "here", "", "", "ends with a break\n"},
    };
    const QByteArray written = fileOf(contacts);
    // Every break inside a field is written in escaped form, so two rows give exactly two line
    // ends.
    EXPECT_EQ(written.count('\n'), 2);
    EXPECT_EQ(rowsOf(Files::contacts, written), contacts);

    // Lone separator characters and a line break inside a medication field must also come back
    // unchanged.
    const std::vector<QStringList> medications{{"a@#@b", "@", "#"}, {"x\ny", "$", "%"}};
    EXPECT_EQ(rowsOf(Files::medications, fileOf(medications)), medications);
}
