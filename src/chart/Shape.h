#pragma once

#include <QColor>
#include <QLineF>
#include <QList>
#include <QString>

namespace chart {

// One vector shape of a picture's shape group. Numbers are reals in the
// pixels of the picture; a shape is drawn at an offset added to its position.
// A new shape is filled and stroked in black, one pixel wide.
struct Shape {
    enum class Kind { Rectangle, Oval, Arc, Curve, Figure, Text };

    Kind kind = Kind::Rectangle;
    // Rectangle, oval, arc: the centre. Curve: its start. Text: the middle of
    // the baseline, about which the text is turned. Figure: kept at 0, 0.
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    // Arc: a filled wedge from the centre; radians, 0 along +x, growing
    // clockwise on the screen.
    double startAngle = 0;
    double arcAngle = 0;
    // Curve: the end of the straight stroke.
    double x2 = 0;
    double y2 = 0;
    // Figure: the lines of one closed outline.
    QList<QLineF> lines;
    // Text shape: the text, its font and size; drawn in the fill colour.
    QString text;
    QString textFont;
    double textSize = 0;

    QColor fillColor = QColor(0, 0, 0);
    int fill = 100;    // 0 no fill, 100 opaque
    QColor borderColor = QColor(0, 0, 0);
    int border = 100;  // 0 no border, 100 opaque
    double borderWidth = 1;
    // Radians; -pi/2 reads bottom to top, +pi/2 top to bottom.
    double rotation = 0;

    static Shape rectangle(double width, double height);
    static Shape oval(double width, double height);
    static Shape arc(double width, double height, double startAngle, double arcAngle);
    static Shape curve(double x1, double y1, double x2, double y2);
    static Shape figure();
    static Shape textShape(const QString& text, const QString& font, double size);

    // Figure: adds a line to the outline.
    void addLine(double x1, double y1, double x2, double y2);
};

} // namespace chart
