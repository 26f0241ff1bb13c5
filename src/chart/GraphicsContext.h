#pragma once

#include <QColor>
#include <QString>

namespace chart {

class Picture;
struct Shape;

// The drawing surface the chart engine draws on: device pixels, y growing
// downwards, integer coordinates. Fore colour, pen and text settings are kept
// here and persist until changed; the implementations draw with them.
class GraphicsContext {
public:
    virtual ~GraphicsContext();

    virtual int width() const = 0;
    virtual int height() const = 0;

    QColor foreColor() const { return myForeColor; }
    void setForeColor(const QColor& color) { myForeColor = color; }
    int penWidth() const { return myPenWidth; }
    void setPenWidth(int width) { myPenWidth = width; }
    int penHeight() const { return myPenHeight; }
    void setPenHeight(int height) { myPenHeight = height; }
    QString textFont() const { return myTextFont; }
    void setTextFont(const QString& font) { myTextFont = font; }
    double textSize() const { return myTextSize; }
    void setTextSize(double size) { myTextSize = size; }

    // Measures at the current font and size.
    virtual int textAscent() = 0;
    virtual int textHeight() = 0;
    virtual double textWidth(const QString& text) = 0;

    // Lines and frames use a pen of pen width by pen height below and to the
    // right of the coordinates; a frame lies inside its rectangle.
    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
    virtual void drawRect(int x, int y, int width, int height) = 0;
    virtual void fillRect(int x, int y, int width, int height) = 0;
    // No wrapping: the text's left end at x, its baseline at y.
    virtual void drawText(const QString& text, int x, int y) = 0;
    // Whole and at its own size, top-left corner at (x, y).
    virtual void drawPicture(Picture& picture, int x, int y) = 0;
    // The shape's position offset by (x, y).
    virtual void drawShape(const Shape& shape, int x, int y) = 0;

private:
    QColor myForeColor = QColor(0, 0, 0);
    int myPenWidth = 1;
    int myPenHeight = 1;
    QString myTextFont = QStringLiteral("System");
    double myTextSize = 12;
};

} // namespace chart
