#include "platform/Drawer.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <QWindowStateChangeEvent>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define QUILLBOOK_XCB_EVENTS 1
#endif

namespace platform {

// Hears the X window system's reports on the parent's window that reach no
// widget: a change of the frame the window manager draws around it, which
// may come after the window's last move or resize (openbox takes a
// maximised window's side borders away, and gives them back on a restore,
// after it moved the window), and a repeated report of a place the window
// already had. The drawers take their places again once Qt has read it.
class Drawer::ParentReports : public QAbstractNativeEventFilter {
public:
    explicit ParentReports(Drawer& drawer)
        : drawer_(drawer)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
#ifdef QUILLBOOK_XCB_EVENTS
        if (eventType != "xcb_generic_event_t" || !drawer_.parent_ || !drawer_.isVisible())
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        xcb_window_t window = XCB_WINDOW_NONE;
        switch (event->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY:
            window = static_cast<const xcb_property_notify_event_t*>(message)->window;
            break;
        case XCB_CONFIGURE_NOTIFY:
            window = static_cast<const xcb_configure_notify_event_t*>(message)->window;
            break;
        default:
            return false;
        }
        if (window == drawer_.parent_->internalWinId())
            QMetaObject::invokeMethod(
                &drawer_,
                [this] {
                    if (drawer_.parent_)
                        placeDrawersOf(*drawer_.parent_);
                },
                Qt::QueuedConnection);
#else
        Q_UNUSED(eventType);
        Q_UNUSED(message);
#endif
        return false;
    }

private:
    Drawer& drawer_;
};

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
    const QRect kept = wanted();
    if (parent_ != &parent) {
        if (parent_)
            parent_->removeEventFilter(this);
        parent_ = &parent;
        // A tool window of the parent stays over it and leaves the taskbar alone.
        setParent(&parent, Qt::Tool | Qt::FramelessWindowHint);
        parent.installEventFilter(this);
        if (!parentReports_)
            parentReports_ = std::make_unique<ParentReports>(*this);
    }
    edge_ = edgeCode;
    takeGeometry(kept);
    hiddenWithParent_ = false;
    // Shown, it counts among the parent's open drawers, which all take their places again.
    show();
    placeDrawersOf(parent);
    raise();
}

int Drawer::top() const
{
    return wanted().y();
}

void Drawer::setTop(int top)
{
    QRect place = wanted();
    place.moveTop(top);
    takeGeometry(place);
}

void Drawer::setDrawerHeight(int height)
{
    QRect place = wanted();
    place.setHeight(height);
    takeGeometry(place);
    sizeChanged();
}

void Drawer::setLayoutSize(QSize size)
{
    QRect place = wanted();
    place.setSize(size);
    takeGeometry(place);
    followedSize_ = this->size();
    layoutWidth_ = width();
}

QRect Drawer::wanted() const
{
    // A hidden drawer hears nothing from the window manager: where it was put is where it stands.
    return isVisible() && wanted_.isValid() ? wanted_ : geometry();
}

void Drawer::takeGeometry(QRect place)
{
    place.setSize(place.size().expandedTo(minimumSize()).boundedTo(maximumSize()));
    wanted_ = place;
    setGeometry(place);
    // While the window manager's answers to the drawer's earlier moves are on
    // their way, Qt's idea of where the drawer stands lags behind them, and
    // Qt asks for a change of size alone at the place it last heard of (and
    // for a move at the size): the window manager would put the drawer back
    // where it stood before, at the top of a state the parent has left. The
    // whole rectangle goes out.
    QWindow* window = windowHandle();
    if (window && isVisible() && window->geometry() != place)
        window->setGeometry(place);
}

void Drawer::sizeChanged()
{
    // The size it was given: the window manager's late answers to its
    // earlier changes tell of sizes it has left, which the controls do not
    // follow, or a control locked to the right edge of a narrowed drawer
    // would keep the width of a late answer, and the drawer could no longer
    // narrow to where its layout put its controls.
    const QSize size = wanted().size();
    if (!followedSize_.isValid() || size == followedSize_)
        return;
    const QSize grown = size - followedSize_;
    followedSize_ = size;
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
    // A window manager iconifies a window's drawers along with it, and a
    // drawer given a place while iconified is taken out of that state, and
    // mapped: the window manager brings the whole window back with it. They
    // take their places when the window comes back.
    if (parent.isMinimized())
        return;
    QList<Drawer*> drawers;
    for (Drawer* drawer : parent.findChildren<Drawer*>(Qt::FindDirectChildrenOnly))
        if (drawer->parent_ == &parent && drawer->isVisible() && !drawer->isMinimized())
            drawers << drawer;
    if (drawers.isEmpty())
        return;
    // In the order of their own sides, so that the order they opened in counts for nothing.
    std::stable_sort(drawers.begin(), drawers.end(),
                     [](const Drawer* a, const Drawer* b) { return a->ownSide() < b->ownSide(); });
    std::vector<PanelWidths> panels;
    for (const Drawer* drawer : drawers) {
        const int width = drawer->layoutWidth_ > 0 ? drawer->layoutWidth_ : drawer->wanted().width();
        panels.push_back({drawer->ownSide(), width, drawer->layoutWidth_ > 0 ? drawer->narrowestWidth() : 0});
    }
    // The frame as the window system last reported it: the widget's copy of
    // the frame's margins is taken at the window's move or resize, and a
    // window manager may change them after that, by a pixel at each side
    // where it draws no border round a maximised window.
    const QWindow* window = parent.windowHandle();
    const QRect frame = window ? window->frameGeometry() : parent.frameGeometry();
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
    QRect wanted = this->wanted();
    // Only margin is given up: the controls locked to the right edge stay where the layout put them.
    if (place.width != wanted.width())
        followedSize_.setWidth(place.width);
    wanted.moveLeft(place.left);
    wanted.setWidth(place.width);
    takeGeometry(wanted);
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
    // Shown by the program, it stands where it was put while hidden.
    if (!event->spontaneous())
        wanted_ = geometry();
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
