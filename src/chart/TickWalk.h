#pragma once

#include "chart/GTAxis.h"

namespace chart {

// The tick loops of the axes and grids: from the minimum, while below the
// maximum, by repeated addition of the step. The walk ends where an addition
// no longer carries the value forward (a step lost against a large value, or
// not a number) and after GTAxis::kMostTickPasses passes, so it always ends.
// Returns the value as the walk left it, which the closing tick labels.
template <class Visit>
double walkTicks(double minimum, double maximum, double step, Visit visit)
{
    double value = minimum;
    for (int pass = 0; value < maximum && pass < GTAxis::kMostTickPasses; ++pass) {
        visit(value);
        const double next = value + step;
        if (!(next > value))
            break;
        value = next;
    }
    return value;
}

} // namespace chart
