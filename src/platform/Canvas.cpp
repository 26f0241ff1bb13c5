/*
 * Draws the backdrop picture at the widget's top-left corner, then whatever paintCanvas adds on
 * top, and turns left-button presses, moves and releases into the mouseDown, mouseDrag and mouseUp
 * hooks. Only a press that mouseDown takes, by returning true, makes the canvas follow the moves
 * and the release that come after it; without that they are dropped. By default each hook forwards
 * to its callback when one is set.
 */
#include "platform/Canvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

Canvas::Canvas(QWidget* parent)
    : QWidget(parent)
{
    // The canvas never takes keyboard focus, so clicking it leaves the focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::setBackdrop(PictureRef picture)
{
    backdrop_ = std::move(picture);
    update();
}

void Canvas::paintEvent(QPaintEvent*)
{
    choosePicture();
    QPainter painter(this);
    if (backdrop_)
        painter.drawPixmap(0, 0, backdrop_->pixmap());
    paintCanvas(painter);
}

void Canvas::paintCanvas(QPainter& painter)
{
    if (onPaint)
        onPaint(painter);
}

void Canvas::choosePicture()
{
}

bool Canvas::mouseDown(int x, int y)
{
    return onMouseDown ? onMouseDown(x, y) : false;
}

void Canvas::mouseDrag(int x, int y)
{
    if (onMouseDrag)
        onMouseDrag(x, y);
}

void Canvas::mouseUp(int x, int y)
{
    if (onMouseUp)
        onMouseUp(x, y);
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    // Accepting only a taken press lets a press the hook declines pass on to the parent widget.
    mouseTaken_ = mouseDown(at.x(), at.y());
    event->setAccepted(mouseTaken_);
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!mouseTaken_)
        return;
    const QPoint at = event->position().toPoint();
    mouseDrag(at.x(), at.y());
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    // mouseTaken_ is cleared only by the left button's release, so releasing another button during
    // a drag keeps the drag going.
    if (!mouseTaken_ || event->button() != Qt::LeftButton)
        return;
    mouseTaken_ = false;
    const QPoint at = event->position().toPoint();
    mouseUp(at.x(), at.y());
}

} // namespace platform
