/*
 * Tests the headings file QBKHeadings in the data folder: the thirteen defaults, reading back at
 * most thirteen lines, the absent file, and saves that always write thirteen single-line headings.
 * Each reading case first writes the raw bytes through the test support.
 */
#include "core/HeadingsFile.h"

#include "support/DataFiles.h"

#include <gtest/gtest.h>

using testsupport::dataFileBytesNamed;
using testsupport::writeDataFile;

TEST(HeadingsFile, DefaultsAreTheMealsTheWeightAndTheNineColumnHeadings)
{
    EXPECT_EQ(HeadingsFile::defaultHeadings(),
              (QStringList{"Breakfast", "Lunch", "Supper", "Weight", "Before", "After", "Before", "After", "Before",
                           "After", "Before Bed", "Average", "Weight"}));
}

TEST(HeadingsFile, ReadsAtMostThirteenLinesOfShortLongAndCrLfFiles)
{
    const struct { QByteArray file; QStringList headings; } cases[] = {
        {"One\n\nThree\n", {"One", "", "Three"}},
        {"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n14\r\n15\r\n",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"}},
        {"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n\n", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", ""}},
        {"", {}},
    };
    // A fifteen-line CRLF file gives its first thirteen lines without the CRs. A short file gives
    // only the lines it has, and a blank thirteenth line gives an empty heading.
    for (const auto& c : cases) {
        writeDataFile(QStringLiteral("QBKHeadings"), c.file);
        EXPECT_EQ(HeadingsFile::read(), c.headings) << c.file.toStdString();
    }
}

TEST(HeadingsFile, MissingFileReadsAsNothing)
{
    // An absent file gives no value at all, unlike the empty file above, which gives an empty
    // list.
    EXPECT_FALSE(HeadingsFile::read().has_value());
}

// Always thirteen lines: a heading the list lacks is written empty, one past
// the thirteenth is dropped, and a line break becomes a blank.
TEST(HeadingsFile, WritesExactlyThirteenLinesEachOnOneLine)
{
    // The CRLF pair, the lone LF and the paragraph separator U+2029 each become a single space.
    ASSERT_TRUE(HeadingsFile::save({"Early", "Before\r\nbreakfast", "After\nlunch", "Para\u2029graph"}));
    EXPECT_EQ(dataFileBytesNamed(QStringLiteral("QBKHeadings")),
              QByteArray("Early\nBefore breakfast\nAfter lunch\nPara graph\n\n\n\n\n\n\n\n\n\n"));
    QStringList fourteen = HeadingsFile::defaultHeadings();
    fourteen << "Extra";
    ASSERT_TRUE(HeadingsFile::save(fourteen));
    EXPECT_EQ(dataFileBytesNamed(QStringLiteral("QBKHeadings")),
              QByteArray("Breakfast\nLunch\nSupper\nWeight\nBefore\nAfter\nBefore\nAfter\nBefore\nAfter\nBefore Bed\n"
                         "Average\nWeight\n"));
}
