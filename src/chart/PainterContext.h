#pragma once

#include "chart/GraphicsContext.h"
#include "chart/Shape.h"

#include <QBrush>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPen>

#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;

namespace chart {

// The graphics context over QPainter: a widget's paint event, a QImage, a
// printer or a PDF. Lines, rectangles and text go to the painter as they are,
// so a printer or PDF receives vectors; text sizes are device pixels.
class PainterContext : public GraphicsContext {
public:
    // Draws with the caller's painter (a paint event's) over width x height pixels.
    PainterContext(QPainter& painter, int width, int height);
    // Opens a painter of its own on the device and ends it when destroyed.
    explicit PainterContext(QPaintDevice& device);
    ~PainterContext() override;

    int width() const override { return myWidth; }
    int height() const override { return myHeight; }

    int textAscent() override;
    int textHeight() override;
    double textWidth(const QString& text) override;

    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawRect(int x, int y, int width, int height) override;
    void fillRect(int x, int y, int width, int height) override;
    void drawText(const QString& text, int x, int y) override;
    void drawPicture(Picture& picture, int x, int y) override;
    void drawShape(const Shape& shape, int x, int y) override;

    QPainter& painter();

    // The font a text of this name and size in device pixels takes on the
    // device; "System" is the platform's general font.
    static QFont fontFor(const QString& name, double size, const QPaintDevice* device);

private:
    QPainter& ensurePainter();
    void useAntialiasing(bool on);
    const QFontMetricsF& metrics();
    void paintShape(const Shape& shape, double offsetX, double offsetY);
    // A rectangle or oval centred on a whole pixel of a raster target, put
    // there as a copy of its first drawing: the same pixels, far faster
    // where a series has thousands of plot symbols. False when it does not apply.
    bool copySymbol(const Shape& shape, double centreX, double centreY, const QPen& border, const QBrush& fill);

    struct Symbol {
        Shape::Kind kind;
        double width;
        double height;
        QPen border;
        QBrush fill;
        QImage pixels;
        QPoint centre;
    };
    std::vector<Symbol> mySymbols;

    // A painter of its own is opened on the first drawing, so a context that
    // only measures never starts one.
    QPaintDevice* myDevice;
    std::unique_ptr<QPainter> myOwnPainter;
    QPainter* myPainter = nullptr;
    int myWidth;
    int myHeight;
    bool myAntialiasing = false;

    // The font of the last measure or text, kept while name and size stay.
    QString myFontName;
    double myFontSize = -1;
    QFont myFont;
    std::unique_ptr<QFontMetricsF> myMetrics;
};

} // namespace chart
