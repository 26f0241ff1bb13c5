#pragma once

#include "platform/Picture.h"

#include <QString>

// The five indicator bands of a glucose value against the user's thresholds.
namespace IndicatorBands {

enum Band { TooHigh = 0, High = 1, TargetZone = 2, Low = 3, TooLow = 4 };

struct Thresholds {
    double over = 13.0;
    double caution = 9.0;
    double low = 5.0;
    double under = 3.0;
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

// "over2.tiff", "caution2.tiff", "zone2.tiff", "low3.tiff", "under3.tiff".
QString pictureFile(Band band);
// The band's light, loaded on first use and kept; null while it cannot be read.
platform::PictureRef picture(Band band);

} // namespace IndicatorBands
