/*
 * Builds a QPainter-backed picture. The constructor allocates a transparent raster only for a
 * nonzero depth with a positive size, and graphics() lazily opens a PainterContext that draws into
 * that raster. A picture without pixels instead gets a one-pixel image, so it can still be used to
 * measure text.
 */
#include "chart/PainterPicture.h"

#include "chart/PainterContext.h"

namespace chart {

PainterPicture::PainterPicture(int width, int height, int depth)
    : Picture(width, height, depth)
{
    // A zero depth or a zero or negative size leaves the image null.
    if (depth != 0 && width > 0 && height > 0) {
        myImage = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
        myImage.fill(Qt::transparent);
    }
}

// Members are destroyed in reverse order, so the context ends its painter before the images it
// paints on go.
PainterPicture::~PainterPicture() = default;

GraphicsContext& PainterPicture::graphics()
{
    if (!myContext) {
        // A picture without pixels of its own still measures text.
        if (myImage.isNull()) {
            myMeasuringImage = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
            myMeasuringImage.fill(Qt::transparent);
            myContext = std::make_unique<PainterContext>(myMeasuringImage);
        } else {
            myContext = std::make_unique<PainterContext>(myImage);
        }
    }
    return *myContext;
}

} // namespace chart
