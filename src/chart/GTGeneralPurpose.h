#pragma once

#include <QColor>
#include <QStringList>

#include <functional>

// What every part of the chart engine shares: the resolution scale factor,
// the one conversion from real to integer, colours from channels, and the
// random numbers that colour segments without a colour table.
namespace GTGeneralPurpose {

// resolution / 72: the factor every 72-dpi size of the chart is scaled by.
double GTResolutionScaleFactor(int resolution);

// Start empty, emptied by every drawing pass; nothing else reads or fills them.
inline QStringList GTDayNames;
inline QStringList GTMonthNames;
void GTResetDateNames();

// The engine's one rule from real to integer: to nearest, halves away from
// zero, saturating at the 32-bit limits, and NaN to 0.
int toInteger(double value);

// A colour from three channels, each converted with toInteger and held
// within 0 to 255, so arithmetic that overshoots never makes an invalid colour.
QColor colorFrom(double red, double green, double blue);

// A whole number from minimum to maximum inclusive. The generator is seeded
// once per run; setRandomSource replaces it (tests make colours repeatable),
// and an empty function brings the seeded one back.
int randomInRange(int minimum, int maximum);
void setRandomSource(std::function<int(int minimum, int maximum)> source);

// The platform's tick count: sixtieths of a second of a steady clock.
long long tickCount();

} // namespace GTGeneralPurpose
