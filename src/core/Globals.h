#pragma once

#include "platform/PageSetup.h"

#include <QString>

#include <optional>

// What the windows share for the whole run: the indicator thresholds and the
// light switch, the print options, the four log texts, which drawers are open,
// whether the graph is being printed, and the page setup of the reports.
namespace Globals {

// The thresholds a new logbook starts with, named here and nowhere else.
inline constexpr double kDefaultOver = 13.0;
inline constexpr double kDefaultCaution = 9.0;
inline constexpr double kDefaultLow = 5.0;
inline constexpr double kDefaultUnder = 3.0;

inline double gOver = kDefaultOver;
inline double gCaution = kDefaultCaution;
inline double gLow = kDefaultLow;
inline double gUnder = kDefaultUnder;
inline bool gShowIndicators = true;

inline bool gIncludeMeds = false;
inline bool gIncludeExercise = false;
inline bool gIncludeFood = false;

inline QString gExercise;
inline QString gFood;
inline QString gMedication;
inline QString gJournal;

inline bool gDetailsOpen = false;
inline bool fileWindowOpen = false;
inline bool gFilesOpen = false;
inline bool gPrintingOn = false;

// Absent until the first confirmed Print Setup or the first Print All.
inline std::optional<platform::PageSetup> ps;

// Puts every setting back to its start-up value (for tests and a fresh start).
void resetToDefaults();

} // namespace Globals
