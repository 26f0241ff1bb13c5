/*
 * Places a glucose value in one of five bands by comparing it with the four thresholds. Each band
 * is a range closed at its lower end and open at its upper end.
 */
#include "core/IndicatorBands.h"

namespace IndicatorBands {

Thresholds Thresholds::current()
{
    return {Globals::gOver, Globals::gCaution, Globals::gLow, Globals::gUnder};
}

bool inBand(Band band, double v, const Thresholds& t)
{
    switch (band) {
    case TooHigh: return !(v < t.over);
    // Example with the defaults: 9 is High, since it is not below caution 9 and is below over 13.
    case High: return !(v < t.caution) && v < t.over;
    case TargetZone: return !(v < t.low) && v < t.caution;
    case Low: return !(v < t.under) && v < t.low;
    case TooLow: return v < t.under;
    }
    return false;
}

Band bandOf(double v, const Thresholds& thresholds)
{
    // TooLow is left to the fallback, so any value that fails the other four tests lands there.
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

} // namespace IndicatorBands
