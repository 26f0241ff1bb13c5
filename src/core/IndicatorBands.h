#pragma once

#include "core/Globals.h"

// The five indicator bands of a glucose value against the user's thresholds.
namespace IndicatorBands {

enum Band { TooHigh = 0, High = 1, TargetZone = 2, Low = 3, TooLow = 4 };

struct Thresholds {
    double over = Globals::kDefaultOver;
    double caution = Globals::kDefaultCaution;
    double low = Globals::kDefaultLow;
    double under = Globals::kDefaultUnder;
    // The thresholds of Globals as they stand now.
    static Thresholds current();
};

// Whether v is in the band. Lower bounds are tested as "not below", so a
// value that is not a number passes only the Too High test.
bool inBand(Band band, double v, const Thresholds& thresholds);

// The first band whose test passes; one always does, whatever the order of
// the thresholds.
Band bandOf(double v, const Thresholds& thresholds);

// Every band whose test passes, as bits 1 << band; more than one only when
// the thresholds are out of order.
unsigned bandsOf(double v, const Thresholds& thresholds);

} // namespace IndicatorBands
