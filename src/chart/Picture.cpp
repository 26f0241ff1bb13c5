/*
 * Pictures come from one process-wide maker, and painter pictures are used while it is empty.
 * setMaker swaps the maker and returns the old one, so a scope can put it back.
 */
#include "chart/Picture.h"

#include "chart/PainterPicture.h"

namespace chart {

namespace {

Picture::Maker& currentMaker()
{
    // A function-local static exists before first use, whatever order static initialisation runs
    // in.
    static Picture::Maker maker;
    return maker;
}

} // namespace

std::shared_ptr<Picture> Picture::create(int width, int height, int depth)
{
    if (const auto& maker = currentMaker())
        return maker(width, height, depth);
    return std::make_shared<PainterPicture>(width, height, depth);
}

Picture::Maker Picture::setMaker(Maker maker)
{
    Maker previous = std::move(currentMaker());
    currentMaker() = std::move(maker);
    return previous;
}

Picture::Picture(int width, int height, int depth)
    : myWidth(width), myHeight(height), myDepth(depth)
{
}

Picture::~Picture() = default;

} // namespace chart
