#pragma once

#include "chart/GraphicsContext.h"
#include "chart/Picture.h"
#include "chart/RecordedOperation.h"

#include <vector>

namespace chart {

// A graphics context that records every call instead of drawing, with fixed
// font metrics whatever the font: text height is the size, ascent three
// quarters of it (both converted to integers) and every character half the
// size wide. Geometry drawn on it is exact and the same on every machine.
class RecordingContext : public GraphicsContext {
public:
    RecordingContext(int width, int height);

    static int fixedAscent(double size);
    static int fixedHeight(double size);
    static double fixedWidth(const QString& text, double size);

    int width() const override { return myWidth; }
    int height() const override { return myHeight; }

    int textAscent() override { return fixedAscent(textSize()); }
    int textHeight() override { return fixedHeight(textSize()); }
    double textWidth(const QString& text) override { return fixedWidth(text, textSize()); }

    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawRect(int x, int y, int width, int height) override;
    void fillRect(int x, int y, int width, int height) override;
    void drawText(const QString& text, int x, int y) override;
    void drawPicture(Picture& picture, int x, int y) override;
    void drawShape(const Shape& shape, int x, int y) override;

    const std::vector<RecordedOperation>& operations() const { return myOperations; }
    std::vector<RecordedOperation> operations(RecordedOperation::Kind kind) const;
    void clear() { myOperations.clear(); }

    // While one lives, new pictures (the engine's measuring pictures among
    // them) are recording pictures with the same fixed metrics.
    class PictureScope {
    public:
        PictureScope();
        ~PictureScope();
        PictureScope(const PictureScope&) = delete;
        PictureScope& operator=(const PictureScope&) = delete;

    private:
        Picture::Maker myPrevious;
    };

private:
    RecordedOperation started(RecordedOperation::Kind kind) const;
    void recordRect(RecordedOperation::Kind kind, int x, int y, int width, int height);

    int myWidth;
    int myHeight;
    std::vector<RecordedOperation> myOperations;
};

} // namespace chart
