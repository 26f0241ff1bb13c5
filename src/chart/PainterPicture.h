#pragma once

#include "chart/Picture.h"

#include <QImage>

#include <memory>

namespace chart {

class PainterContext;

// A picture painted with QPainter: depth 32 holds a raster of its own size,
// starting fully transparent; depth 0 keeps only its shape group, which a
// painter context replays as vectors.
class PainterPicture : public Picture {
public:
    PainterPicture(int width, int height, int depth);
    ~PainterPicture() override;

    GraphicsContext& graphics() override;

    // The raster, or a null image for a picture with no pixels.
    const QImage& image() const { return myImage; }

private:
    QImage myImage;
    QImage myMeasuringImage;
    std::unique_ptr<PainterContext> myContext;
};

} // namespace chart
