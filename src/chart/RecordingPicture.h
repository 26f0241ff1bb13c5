#pragma once

#include "chart/Picture.h"
#include "chart/RecordingContext.h"

namespace chart {

// A picture whose graphics context records, for tests of geometry.
class RecordingPicture : public Picture {
public:
    RecordingPicture(int width, int height, int depth);

    GraphicsContext& graphics() override { return myContext; }
    const RecordingContext& recording() const { return myContext; }

private:
    RecordingContext myContext;
};

} // namespace chart
