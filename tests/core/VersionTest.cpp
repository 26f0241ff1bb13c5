/*
 * Checks Version's own version and versionValue, which turns a version text into a number for
 * comparison.
 */
#include "core/Version.h"

#include <gtest/gtest.h>

// The build's own version is the project's, and names no newer version than itself.
TEST(Version, OwnVersionIsTheProjectVersion)
{
    EXPECT_EQ(Version::ownVersion(), QStringLiteral("1.8.4"));
    EXPECT_FALSE(Version::namesNewerVersion(Version::ownVersion()));
}

TEST(VersionValue, DropsTheDotsAndPadsShortVersionsToThreeDigits)
{
    // Dots are dropped and fewer than three digits are padded with zeros on the right, so "1.9"
    // gives 190 but "1.10" gives 110.
    const struct { const char* text; double value; } rows[] = {
        {"1.8.4", 184}, {"1.8.5", 185}, {"1.8.3", 183}, {"1.9", 190}, {"1.10", 110}, {"1.10.0", 1100},
        {"1.8.10", 1810}, {"1.8.4.1", 1841}, {"2", 200}, {"10", 100}, {"1.8", 180}, {"", 0},
        {"1.9b2", 19}, {"beta", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Version::versionValue(QString::fromLatin1(row.text)), row.value);
    }
}
