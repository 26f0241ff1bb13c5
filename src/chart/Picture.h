#pragma once

#include "chart/Shape.h"

#include <functional>
#include <memory>
#include <vector>

namespace chart {

class GraphicsContext;

// An off-screen picture. Depth 32 is a raster with a graphics context of its
// own (the engine measures text on 1 x 1 ones and turns text in others);
// depth 0 shows only the vector shapes of its shape group, in the order they
// were appended, later over earlier.
class Picture {
public:
    using Maker = std::function<std::shared_ptr<Picture>(int width, int height, int depth)>;

    // A new picture of the kind the current maker makes: raster pictures over
    // QPainter unless a recording scope is in force.
    static std::shared_ptr<Picture> create(int width, int height, int depth);
    // Installs a maker and returns the one it replaces; an empty maker brings
    // back the painter pictures.
    static Maker setMaker(Maker maker);

    virtual ~Picture();

    int width() const { return myWidth; }
    int height() const { return myHeight; }
    int depth() const { return myDepth; }

    // Drawn over a white ground unless set.
    bool transparent = false;

    const std::vector<Shape>& shapes() const { return myShapes; }
    void append(Shape shape) { myShapes.push_back(std::move(shape)); }
    void reserveShapes(std::size_t count) { myShapes.reserve(count); }

    // One context per picture; its font and size persist between uses.
    virtual GraphicsContext& graphics() = 0;

protected:
    Picture(int width, int height, int depth);

private:
    int myWidth;
    int myHeight;
    int myDepth;
    std::vector<Shape> myShapes;
};

} // namespace chart
