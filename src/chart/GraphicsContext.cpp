/*
 * Gives the abstract graphics context its virtual destructor, defined once here as the default.
 */
#include "chart/GraphicsContext.h"

namespace chart {

GraphicsContext::~GraphicsContext() = default;

} // namespace chart
