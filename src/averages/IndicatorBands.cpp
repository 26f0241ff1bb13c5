/*
 * Places a value in one of five bands by four thresholds, taken either as given or from Globals.
 * It also names each band's picture resource and loads it. inBand holds each band's test, and
 * bandOf and bandsOf run those tests in order from the top band down.
 */
#include "averages/IndicatorBands.h"

#include "shell/Globals.h"

namespace IndicatorBands {

Thresholds Thresholds::current()
{
    return {Globals::gOver, Globals::gCaution, Globals::gLow, Globals::gUnder};
}

bool inBand(Band band, double v, const Thresholds& t)
{
    switch (band) {
    // A value equal to a threshold belongs to the band above it: with the default thresholds, 9.0
    // is High and 13.0 is TooHigh.
    case TooHigh: return !(v < t.over);
    case High: return !(v < t.caution) && v < t.over;
    case TargetZone: return !(v < t.low) && v < t.caution;
    case Low: return !(v < t.under) && v < t.low;
    case TooLow: return v < t.under;
    }
    return false;
}

Band bandOf(double v, const Thresholds& thresholds)
{
    // TooLow is never tested here: a value failing all four tests falls to it, for example 2.0
    // against under = 3.0.
    for (const Band band : {TooHigh, High, TargetZone, Low})
        if (inBand(band, v, thresholds))
            return band;
    return TooLow;
}

unsigned bandsOf(double v, const Thresholds& thresholds)
{
    unsigned bands = 0;
    for (const Band band : {TooHigh, High, TargetZone, Low, TooLow})
        if (inBand(band, v, thresholds))
            bands |= 1u << band;
    return bands;
}

QString pictureFile(Band band)
{
    switch (band) {
    case TooHigh: return QStringLiteral("over2.tiff");
    case High: return QStringLiteral("caution2.tiff");
    case TargetZone: return QStringLiteral("zone2.tiff");
    case Low: return QStringLiteral("low3.tiff");
    case TooLow: return QStringLiteral("under3.tiff");
    }
    return {};
}

platform::PictureRef picture(Band band)
{
    return platform::Pictures::fromResources(pictureFile(band), true);
}

} // namespace IndicatorBands
