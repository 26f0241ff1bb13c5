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
    setGeometry(kept);
    hiddenWithParent_ = false;
    // Shown, it counts among the parent's open drawers, which all take their places again.
    show();
    placeDrawersOf(parent);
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

int Drawer::narrowestWidth() const
{
    // The controls keep a few pixels of margin on the side away from the parent.
    constexpr int kNarrowestMargin = 4;
    const QRect controls = childrenRect();
    return controls.isEmpty() ? 0 : controls.right() + 1 + kNarrowestMargin;
}

void Drawer::placeDrawersOf(QWidget& parent)
{
    QList<Drawer*> drawers;
    for (Drawer* drawer : parent.findChildren<Drawer*>(Qt::FindDirectChildrenOnly))
        if (drawer->parent_ == &parent && drawer->isVisible())
            drawers << drawer;
    if (drawers.isEmpty())
        return;
    // In the order of their own sides, so that the order they opened in counts for nothing.
    std::stable_sort(drawers.begin(), drawers.end(),
                     [](const Drawer* a, const Drawer* b) { return a->ownSide() < b->ownSide(); });
    std::vector<PanelWidths> panels;
    for (const Drawer* drawer : drawers) {
        const int width = drawer->layoutWidth_ > 0 ? drawer->layoutWidth_ : drawer->width();
        panels.push_back({drawer->ownSide(), width, drawer->layoutWidth_ > 0 ? drawer->narrowestWidth() : 0});
    }
    const QRect frame = parent.frameGeometry();
    const QScreen* screen = parent.screen();
    // With no screen attached nothing limits the room beside the parent.
    const QRect area = screen ? screen->availableGeometry() : frame.adjusted(-1000000, 0, 1000000, 0);
    const std::vector<SidePlacement> places = placeDrawers(frame, area, panels);
    for (qsizetype i = 0; i < drawers.size(); ++i)
        drawers[i]->standAt(places[size_t(i)]);
}

void Drawer::standAt(const SidePlacement& place)
{
    if (place.side != side_) {
        side_ = place.side;
        // The darker line belongs against the parent.
        update();
    }
    if (place.width != width()) {
        // Only margin is given up: the controls locked to the right edge stay where the layout put them.
        followedSize_.setWidth(place.width);
        resize(place.width, height());
    }
    move(place.left, y());
}

void Drawer::comeBackWithParent()
{
    hiddenWithParent_ = false;
    // A window manager that iconifies a window's transients along with it
    // (openbox, fluxbox) leaves the drawer minimised. Shown so, it is mapped
    // iconic: openbox answers by iconifying the whole group again, so the
    // parent never comes back, and fluxbox keeps the drawer hidden.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
}

// One drawer that comes or goes moves the others out of its way, or in
// against the parent.
void Drawer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (parent_)
        placeDrawersOf(*parent_);
}

void Drawer::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (parent_)
        placeDrawersOf(*parent_);
}

bool Drawer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != parent_)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        placeDrawersOf(*parent_);
        break;
    case QEvent::Hide:
        if (isVisible()) {
            hiddenWithParent_ = true;
            hide();
        }
        break;
    case QEvent::Show:
        if (hiddenWithParent_ && !parent_->isMinimized())
            comeBackWithParent();
        break;
    case QEvent::WindowStateChange:
        if (parent_->isMinimized() && isVisible()) {
            hiddenWithParent_ = true;
            hide();
        } else if (!parent_->isMinimized() && hiddenWithParent_ && parent_->isVisible()) {
            comeBackWithParent();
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
