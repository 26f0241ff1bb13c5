#pragma once

#include "core/IndicatorBands.h"
#include "platform/Picture.h"

#include <QString>

// The lights that show the indicator bands: one picture of the application
// folder for each band.
namespace IndicatorLights {

// "over2.tiff", "caution2.tiff", "zone2.tiff", "low3.tiff", "under3.tiff".
QString pictureFile(IndicatorBands::Band band);
// The band's light, loaded on first use and kept; null while it cannot be read.
platform::PictureRef picture(IndicatorBands::Band band);

} // namespace IndicatorLights
