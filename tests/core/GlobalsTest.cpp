/*
 * Checks that the shared Globals settings begin at their defaults, and that resetToDefaults puts
 * each one checked back after every one has been changed. The first expectDefaults call only
 * passes if nothing earlier in the process has changed them.
 */
#include "core/Globals.h"

#include <gtest/gtest.h>

namespace {
void expectDefaults()
{
    EXPECT_EQ(Globals::gOver, 13.0);
    EXPECT_EQ(Globals::gCaution, 9.0);
    EXPECT_EQ(Globals::gLow, 5.0);
    EXPECT_EQ(Globals::gUnder, 3.0);
    EXPECT_TRUE(Globals::gShowIndicators);
    EXPECT_FALSE(Globals::gIncludeMeds || Globals::gIncludeExercise || Globals::gIncludeFood);
    EXPECT_FALSE(Globals::gDetailsOpen || Globals::fileWindowOpen || Globals::gFilesOpen || Globals::gPrintingOn);
    EXPECT_TRUE(Globals::gExercise.isEmpty() && Globals::gFood.isEmpty() && Globals::gJournal.isEmpty()
                && Globals::gMedication.isEmpty());
    EXPECT_FALSE(Globals::ps.has_value());
}
} // namespace

TEST(Globals, StartWithTheirDefaultsAndGoBackToThem)
{
    expectDefaults();
    Globals::gOver = 20;
    Globals::gCaution = 10;
    Globals::gLow = 4;
    Globals::gUnder = 2;
    Globals::gShowIndicators = false;
    Globals::gIncludeMeds = Globals::gIncludeExercise = Globals::gIncludeFood = true;
    Globals::gDetailsOpen = Globals::fileWindowOpen = Globals::gFilesOpen = Globals::gPrintingOn = true;
    Globals::gExercise = Globals::gFood = Globals::gJournal = Globals::gMedication = QStringLiteral("x");
    // Even a default-constructed PageSetup makes ps hold a value, so the reset has to empty it
    // again.
    Globals::ps = platform::PageSetup();
    Globals::resetToDefaults();
    expectDefaults();
}
