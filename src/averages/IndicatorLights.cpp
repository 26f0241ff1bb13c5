/*
 * Maps each indicator band to its light's picture file name and loads that picture through
 * platform::Pictures from the application's resources.
 */
#include "averages/IndicatorLights.h"

namespace IndicatorLights {

QString pictureFile(IndicatorBands::Band band)
{
    switch (band) {
    case IndicatorBands::TooHigh: return QStringLiteral("over2.tiff");
    case IndicatorBands::High: return QStringLiteral("caution2.tiff");
    case IndicatorBands::TargetZone: return QStringLiteral("zone2.tiff");
    case IndicatorBands::Low: return QStringLiteral("low3.tiff");
    case IndicatorBands::TooLow: return QStringLiteral("under3.tiff");
    }
    // A band value outside the five cases gets an empty file name.
    return {};
}

platform::PictureRef picture(IndicatorBands::Band band)
{
    return platform::Pictures::fromResources(pictureFile(band), true);
}

} // namespace IndicatorLights
