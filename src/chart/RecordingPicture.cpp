/*
 * A picture whose graphics context records its calls, sized like the picture.
 */
#include "chart/RecordingPicture.h"

namespace chart {

RecordingPicture::RecordingPicture(int width, int height, int depth)
    : Picture(width, height, depth), myContext(width, height)
{
}

} // namespace chart
