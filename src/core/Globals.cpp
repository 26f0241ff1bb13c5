/*
 * Assigns each Globals variable the value its inline definition starts with; the page setup
 * becomes absent again.
 */
#include "core/Globals.h"

namespace Globals {

void resetToDefaults()
{
    gOver = kDefaultOver;
    gCaution = kDefaultCaution;
    gLow = kDefaultLow;
    gUnder = kDefaultUnder;
    gShowIndicators = true;
    gIncludeMeds = gIncludeExercise = gIncludeFood = false;
    gExercise.clear();
    gFood.clear();
    gMedication.clear();
    gJournal.clear();
    gDetailsOpen = fileWindowOpen = gFilesOpen = gPrintingOn = false;
    ps.reset();
}

} // namespace Globals
