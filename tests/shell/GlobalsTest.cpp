/*
 * Checks the starting values of Globals' thresholds, flags, journal and ps, and that getIcon gives
 * a 32x32 pixmap that is transparent at points outside where its small icon is drawn.
 */
#include "core/Globals.h"
#include "shell/GlobalsIcon.h"

#include <QDir>

#include <gtest/gtest.h>

TEST(Globals, StartWithTheirDefaults)
{
    EXPECT_EQ(Globals::gOver, 13.0);
    EXPECT_EQ(Globals::gCaution, 9.0);
    EXPECT_EQ(Globals::gLow, 5.0);
    EXPECT_EQ(Globals::gUnder, 3.0);
    EXPECT_TRUE(Globals::gShowIndicators);
    EXPECT_FALSE(Globals::gIncludeMeds || Globals::gIncludeExercise || Globals::gIncludeFood);
    EXPECT_FALSE(Globals::gDetailsOpen || Globals::fileWindowOpen || Globals::gFilesOpen || Globals::gPrintingOn);
    EXPECT_TRUE(Globals::gJournal.isEmpty());
    EXPECT_FALSE(Globals::ps.has_value());
}

TEST(Globals, IconIsASmallIconOnATransparentSquare)
{
    const QPixmap icon = Globals::getIcon(QDir::homePath());
    ASSERT_EQ(icon.size(), QSize(32, 32));
    const QImage image = icon.toImage();
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    // (9, 20) lies one column left of x = 10, where the 16x16 icon begins.
    EXPECT_EQ(qAlpha(image.pixel(9, 20)), 0);
    EXPECT_EQ(qAlpha(image.pixel(31, 31)), 0);
}
