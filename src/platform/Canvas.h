#pragma once

#include "platform/Picture.h"

#include <QWidget>

#include <functional>

namespace platform {

// A rectangle of a window that shows a backdrop picture drawn by the
// platform and reports paint and mouse events; coordinates are relative to
// the canvas' top-left corner.
class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);

    const PictureRef& backdrop() const { return backdrop_; }
    void setBackdrop(PictureRef picture);

    std::function<void(QPainter&)> onPaint;
    std::function<bool(int x, int y)> onMouseDown;   // true takes the mouse
    std::function<void(int x, int y)> onMouseDrag;
    std::function<void(int x, int y)> onMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    // Hooks for classes built on the canvas. choosePicture runs before the
    // backdrop is drawn; the others call the callbacks by default.
    virtual void choosePicture();
    virtual void paintCanvas(QPainter& painter);
    virtual bool mouseDown(int x, int y);
    virtual void mouseDrag(int x, int y);
    virtual void mouseUp(int x, int y);

private:
    PictureRef backdrop_;
    bool mouseTaken_ = false;
};

} // namespace platform
