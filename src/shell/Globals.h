#pragma once

#include "platform/PageSetup.h"

#include <QPixmap>
#include <QString>

#include <optional>

// What the windows share for the whole run: the indicator thresholds and the
// light switch, the print options, the four log texts, which drawers are open,
// whether the graph is being printed, and the page setup of the reports.
namespace Globals {

inline double gOver = 13.0;
inline double gCaution = 9.0;
inline double gLow = 5.0;
inline double gUnder = 3.0;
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

// A 32 x 32 transparent picture with the file's small icon drawn at (10, 7).
QPixmap getIcon(const QString& path);

// Puts every setting back to its start-up value (for tests and a fresh start).
void resetToDefaults();

} // namespace Globals
