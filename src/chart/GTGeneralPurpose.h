#pragma once

#include <QStringList>

namespace GTGeneralPurpose {

// resolution / 72: the factor every 72-dpi size of the chart is scaled by.
double GTResolutionScaleFactor(int resolution);

} // namespace GTGeneralPurpose
