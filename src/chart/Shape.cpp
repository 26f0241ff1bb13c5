/*
 * Factory functions that set only the fields each shape kind uses. Every other field keeps the
 * struct's defaults, such as black fill and border one pixel wide.
 */
#include "chart/Shape.h"

namespace chart {

Shape Shape::rectangle(double width, double height)
{
    Shape shape;
    shape.kind = Kind::Rectangle;
    shape.width = width;
    shape.height = height;
    return shape;
}

Shape Shape::oval(double width, double height)
{
    // Oval and arc take rectangle's width and height and then change the kind, so their centre
    // stays at 0, 0 until the caller sets it.
    Shape shape = rectangle(width, height);
    shape.kind = Kind::Oval;
    return shape;
}

Shape Shape::arc(double width, double height, double startAngle, double arcAngle)
{
    Shape shape = rectangle(width, height);
    shape.kind = Kind::Arc;
    shape.startAngle = startAngle;
    shape.arcAngle = arcAngle;
    return shape;
}

Shape Shape::curve(double x1, double y1, double x2, double y2)
{
    Shape shape;
    shape.kind = Kind::Curve;
    // The curve's start goes into x and y, the same fields other kinds use for their centre.
    shape.x = x1;
    shape.y = y1;
    shape.x2 = x2;
    shape.y2 = y2;
    return shape;
}

Shape Shape::figure()
{
    Shape shape;
    shape.kind = Kind::Figure;
    return shape;
}

Shape Shape::textShape(const QString& text, const QString& font, double size)
{
    Shape shape;
    shape.kind = Kind::Text;
    shape.text = text;
    shape.textFont = font;
    shape.textSize = size;
    return shape;
}

void Shape::addLine(double x1, double y1, double x2, double y2)
{
    // Lines are kept in call order, and nothing here closes or checks the outline.
    lines.append(QLineF(x1, y1, x2, y2));
}

} // namespace chart
