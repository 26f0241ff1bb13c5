#include "platform/Drawer.h"

#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QWindowStateChangeEvent>

namespace platform {

Drawer::Drawer(QWidget* parent)
    : QWidget(parent, Qt::Tool)
{
}

Drawer::~Drawer()
{
    if (parent_)
        parent_->removeEventFilter(this);
}

void Drawer::showWithin(QWidget& parent, int edgeCode)
{
    // Top and height were set before the drawer was shown; keep them.
    const QRect kept = geometry();
    if (parent_ != &parent) {
        if (parent_)
            parent_->removeEventFilter(this);
        parent_ = &parent;
        // A tool window of the parent stays over it and leaves the taskbar alone.
        setParent(&parent, Qt::Tool | Qt::FramelessWindowHint);
        parent.installEventFilter(this);
    }
    edge_ = edgeCode;
    side_ = edgeCode == kLeftEdge ? Side::Left : Side::Right;
    setGeometry(kept);
    glueToEdge();
    hiddenWithParent_ = false;
    show();
    raise();
}

void Drawer::setTop(int top)
{
    move(x(), top);
}

void Drawer::setDrawerHeight(int height)
{
    resize(width(), std::max(height, minimumHeight()));
    sizeChanged();
}

void Drawer::setLayoutSize(QSize size)
{
    resize(size);
    followedSize_ = this->size();
    layoutWidth_ = width();
}

void Drawer::sizeChanged()
{
    if (!followedSize_.isValid() || size() == followedSize_)
        return;
    const QSize grown = size() - followedSize_;
    followedSize_ = size();
    followEdges(grown);
}

void Drawer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    sizeChanged();
}

QList<Drawer*> Drawer::otherDrawers() const
{
    QList<Drawer*> others;
    if (!parent_)
        return others;
    for (Drawer* other : parent_->findChildren<Drawer*>(Qt::FindDirectChildrenOnly))
        if (other != this && other->parent_ == parent_ && other->isVisible())
            others << other;
    return others;
}

void Drawer::glueToEdge()
{
    if (!parent_)
        return;
    QRect frame = parent_->frameGeometry();
    // At the side away from its own edge, the drawer stands outside the one
    // whose own edge that is.
    for (const Drawer* other : otherDrawers()) {
        if (other->ownSide() == ownSide() || other->side_ != other->ownSide())
            continue;
        const QRect besideIt = other->frameGeometry();
        if (other->side_ == Side::Left)
            frame.setLeft(std::min(frame.left(), besideIt.left()));
        else
            frame.setRight(std::max(frame.right(), besideIt.right()));
    }
    const int width = layoutWidth_ > 0 ? layoutWidth_ : frameGeometry().width();
    const QScreen* screen = parent_->screen();
    if (!screen) {
        move(side_ == Side::Left ? frame.left() - width : frame.right() + 1, y());
        return;
    }
    // The controls keep a few pixels of margin on the side away from the parent.
    constexpr int kNarrowestMargin = 4;
    const QRect controls = childrenRect();
    const int narrowest = controls.isEmpty() ? width : controls.right() + 1 + kNarrowestMargin;
    const SidePlacement place = placeBeside(frame, width, screen->availableGeometry(), side_, narrowest);
    if (place.side != side_) {
        side_ = place.side;
        // The darker line belongs against the parent.
        update();
    }
    if (place.width != this->width()) {
        // Only margin is given up: the controls locked to the right edge stay where the layout put them.
        followedSize_.setWidth(place.width);
        resize(place.width, height());
    }
    move(place.left, y());
    // A drawer that stands outside this one follows it.
    if (side_ == ownSide())
        for (Drawer* other : otherDrawers())
            if (other->side_ != other->ownSide())
                other->glueToEdge();
}

// One drawer that comes or goes moves another out of its way, or in against
// the parent.
void Drawer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    for (Drawer* other : otherDrawers())
        other->glueToEdge();
}

void Drawer::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    for (Drawer* other : otherDrawers())
        other->glueToEdge();
}

bool Drawer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != parent_)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        glueToEdge();
        break;
    case QEvent::Hide:
        if (isVisible()) {
            hiddenWithParent_ = true;
            hide();
        }
        break;
    case QEvent::Show:
        if (hiddenWithParent_ && !parent_->isMinimized()) {
            hiddenWithParent_ = false;
            glueToEdge();
            show();
        }
        break;
    case QEvent::WindowStateChange:
        if (parent_->isMinimized() && isVisible()) {
            hiddenWithParent_ = true;
            hide();
        } else if (!parent_->isMinimized() && hiddenWithParent_ && parent_->isVisible()) {
            hiddenWithParent_ = false;
            glueToEdge();
            show();
        }
        break;
    case QEvent::ActivationChange:
        if (parent_->isActiveWindow() && isVisible())
            raise();
        break;
    case QEvent::Close:
        // Once the parent's close stands (its own handler may refuse it), the
        // drawer closes with it, running its own close handler, before the
        // parent goes.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (parent_ && !parent_->isVisible())
                    close();
            },
            Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void Drawer::changeEvent(QEvent* event)
{
    // Brought to the front, the drawer brings its parent along.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && parent_)
        parent_->raise();
    QWidget::changeEvent(event);
}

void Drawer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // A thin edge all round, darker against the parent, so the drawer reads
    // as a panel pulled out from under the window rather than a window of its own.
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (parent_) {
        painter.setPen(palette().color(QPalette::Dark));
        const int x = side_ == Side::Left ? width() - 1 : 0;
        painter.drawLine(x, 0, x, height() - 1);
    }
}

} // namespace platform
