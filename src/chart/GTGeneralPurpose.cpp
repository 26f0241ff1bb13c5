#include "chart/GTGeneralPurpose.h"

namespace GTGeneralPurpose {

double GTResolutionScaleFactor(int resolution)
{
    return double(resolution) / 72.0;
}

} // namespace GTGeneralPurpose
