#pragma once

#include "chart/Shape.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <vector>

namespace chart {

// One call a recording graphics context received, with the settings it was
// made under.
struct RecordedOperation {
    enum class Kind { Line, Rect, FillRect, Text, Picture, Shape };

    Kind kind = Kind::Line;
    // Line: from (x, y) to (x2, y2). Rect and FillRect: x, y, width, height.
    // Text: left end x, baseline y. Picture: top-left corner x, y and its
    // width and height. Shape: the offset it was drawn at.
    int x = 0;
    int y = 0;
    int x2 = 0;
    int y2 = 0;
    int width = 0;
    int height = 0;
    QString text;

    QColor color;
    int penWidth = 0;
    int penHeight = 0;
    QString font;
    double size = 0;

    chart::Shape shape;
    int pictureDepth = 0;
    bool pictureTransparent = false;
    // What a picture held, in its own pixels: its shape group as Shape
    // operations, then what was drawn into its graphics context.
    std::vector<RecordedOperation> contents;

    QRect rect() const { return QRect(x, y, width, height); }
};

} // namespace chart
