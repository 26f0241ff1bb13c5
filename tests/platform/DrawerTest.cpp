#include "platform/Drawer.h"

#include "support/Printers.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#if __has_include(<xcb/xcb.h>)
#include <QAbstractEventDispatcher>
#include <xcb/xcb.h>
#endif

using platform::Drawer;

namespace {
class RecordingDrawer : public Drawer {
public:
    int closes = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closes;
        event->accept();
    }
};

// The screen's area the windows may take; the tests place their windows
// for one at least 800 wide.
QRect screenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

struct ParentWindow {
    QWidget window;
    ParentWindow()
    {
        window.setGeometry(300, 100, 200, 300);
        window.show();
        QApplication::processEvents();
    }

    // Moves the window so that its frame's left edge stands at `left`.
    void moveFrameTo(int left, int top)
    {
        window.move(left, top);
        QApplication::processEvents();
    }
};

QRect besideLeftOf(const QRect& frame, const Drawer& drawer)
{
    return QRect(frame.left() - drawer.width(), drawer.y(), drawer.width(), drawer.height());
}

QRect besideRightOf(const QRect& frame, const Drawer& drawer)
{
    return QRect(frame.right() + 1, drawer.y(), drawer.width(), drawer.height());
}

// Opens the drawer, 170 x 300, at the parent's left edge.
void openAtTheLeftEdge(Drawer& drawer, ParentWindow& parent)
{
    drawer.resize(170, 300);
    drawer.setTop(112);
    drawer.showWithin(parent.window, Drawer::kLeftEdge);
    QApplication::processEvents();
}
} // namespace

// A drawer stands against the edge its code names, at the top and height it
// was given, and keeps to that edge when its parent moves or changes size.
TEST(Drawer, StandsAgainstItsEdgeAndFollowsTheParent)
{
    ParentWindow parent;
    RecordingDrawer left;
    left.resize(170, 374);
    left.setTop(parent.window.geometry().y() + 12);
    left.setDrawerHeight(300);
    left.showWithin(parent.window, Drawer::kLeftEdge);
    RecordingDrawer right;
    right.resize(276, 546);
    right.setTop(110);
    right.showWithin(parent.window, Drawer::kRightEdge);
    QApplication::processEvents();

    // The frame's outer edges, which the desktop may draw around the window's own.
    QRect frame = parent.window.frameGeometry();
    EXPECT_EQ(left.geometry(), QRect(frame.x() - 170, 112, 170, 300));
    EXPECT_EQ(right.geometry(), QRect(frame.x() + frame.width(), 110, 276, 546));
    EXPECT_TRUE(left.isVisible() && right.isVisible());
    EXPECT_TRUE(left.windowFlags() & Qt::FramelessWindowHint);

    parent.window.move(310, 180);
    parent.window.resize(210, 300);
    QApplication::processEvents();
    // Along the edge the drawer stays where it was set; across it, it sticks to the edge.
    frame = parent.window.frameGeometry();
    EXPECT_EQ(left.geometry(), QRect(frame.x() - 170, 112, 170, 300));
    EXPECT_EQ(right.geometry(), QRect(frame.x() + frame.width(), 110, 276, 546));
    left.setTop(192);
    left.setDrawerHeight(275);
    EXPECT_EQ(left.geometry(), QRect(frame.x() - 170, 192, 170, 275));
}

// Near the screen's edge a drawer opens at the parent's other edge, wholly
// on the screen, and goes back to its own edge as soon as the parent moves
// to where that has room.
TEST(Drawer, OpensAtTheOtherEdgeWhereItsOwnLeavesNoRoom)
{
    const QRect area = screenArea();
    ASSERT_GE(area.width(), 800);
    struct Case {
        const char* what;
        int edgeCode;
        int width;
    };
    const Case cases[] = {
        {"right edge", Drawer::kRightEdge, 276},
        {"left edge", Drawer::kLeftEdge, 170},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool fromRight = c.edgeCode == Drawer::kRightEdge;
        ParentWindow parent;
        const int frameWidth = parent.window.frameGeometry().width();
        // 20 pixels between the frame and the screen's edge on the drawer's side.
        const int nearItsEdge = fromRight ? area.right() + 1 - 20 - frameWidth : area.left() + 20;
        const int nearTheOther = fromRight ? area.left() + 20 : area.right() + 1 - 20 - frameWidth;
        parent.moveFrameTo(nearItsEdge, 100);
        RecordingDrawer drawer;
        drawer.resize(c.width, 300);
        drawer.setTop(112);
        drawer.showWithin(parent.window, c.edgeCode);
        QApplication::processEvents();

        QRect frame = parent.window.frameGeometry();
        EXPECT_EQ(drawer.frameGeometry(), fromRight ? besideLeftOf(frame, drawer) : besideRightOf(frame, drawer));
        EXPECT_TRUE(area.contains(drawer.frameGeometry()));

        // Back in the middle there is room on both sides: its own edge.
        parent.moveFrameTo(area.center().x() - frameWidth / 2, 150);
        frame = parent.window.frameGeometry();
        EXPECT_EQ(drawer.frameGeometry(), fromRight ? besideRightOf(frame, drawer) : besideLeftOf(frame, drawer));

        parent.moveFrameTo(nearTheOther, 150);
        frame = parent.window.frameGeometry();
        EXPECT_EQ(drawer.frameGeometry(), fromRight ? besideRightOf(frame, drawer) : besideLeftOf(frame, drawer));
        EXPECT_TRUE(area.contains(drawer.frameGeometry()));
    }
}

// A parent that grows towards the screen's edge pushes its drawer to the other side.
TEST(Drawer, FollowsAParentThatGrowsByTheSameRule)
{
    const QRect area = screenArea();
    ASSERT_GE(area.width(), 800);
    ParentWindow parent;
    const int frameWidth = parent.window.frameGeometry().width();
    parent.moveFrameTo(area.right() + 1 - 300 - frameWidth, 100);
    RecordingDrawer drawer;
    drawer.resize(276, 300);
    drawer.showWithin(parent.window, Drawer::kRightEdge);
    QApplication::processEvents();
    EXPECT_EQ(drawer.frameGeometry(), besideRightOf(parent.window.frameGeometry(), drawer));

    parent.window.resize(parent.window.width() + 100, 300);
    QApplication::processEvents();
    EXPECT_EQ(drawer.frameGeometry(), besideLeftOf(parent.window.frameGeometry(), drawer));
    EXPECT_TRUE(area.contains(drawer.frameGeometry()));
}

// With room for its layout's width on neither side, a drawer gives up the
// empty margin beyond its controls rather than stand over its parent, and
// takes its whole width again where there is room; over the parent it
// stays at its narrowest, to cover as little of it as it can.
TEST(Drawer, GivesUpItsMarginBeforeItCoversTheParent)
{
    const QRect area = screenArea();
    ASSERT_GE(area.width(), 800);
    ParentWindow parent;
    RecordingDrawer drawer;
    drawer.setLayoutSize(QSize(276, 300));
    QWidget control(&drawer);
    control.setGeometry(20, 10, 236, 20);
    drawer.showWithin(parent.window, Drawer::kRightEdge);
    // What the desktop's frame adds to the window: at its left, and in all.
    const int frameLeft = parent.window.geometry().x() - parent.window.frameGeometry().x();
    const int frameExtra = parent.window.frameGeometry().width() - parent.window.width();

    struct Case {
        const char* what;
        int roomOnEachSide;
        int expectedWidth;
    };
    // The control ends at 256; four pixels of margin beyond it stay.
    const Case cases[] = {
        {"room for it all", 276, 276},
        {"ten pixels short", 266, 266},
        {"down to the margin kept", 260, 260},
        {"one pixel less: over the parent by that pixel, at its narrowest", 259, 260},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int parentWidth = area.width() - 2 * c.roomOnEachSide - frameExtra;
        parent.window.setGeometry(area.left() + c.roomOnEachSide + frameLeft, 100, parentWidth, 300);
        QApplication::processEvents();
        const QRect frame = parent.window.frameGeometry();
        ASSERT_EQ(area.right() - frame.right(), c.roomOnEachSide);
        EXPECT_EQ(drawer.width(), c.expectedWidth);
        EXPECT_TRUE(area.contains(drawer.frameGeometry()));
        EXPECT_EQ(control.geometry(), QRect(20, 10, 236, 20));
        if (c.roomOnEachSide >= 260 && c.expectedWidth < 276) {
            EXPECT_EQ(drawer.frameGeometry(), besideRightOf(frame, drawer));
        } else if (c.roomOnEachSide < 260) {
            EXPECT_EQ(drawer.frameGeometry().right(), area.right());
        }
    }
}

// A drawer that goes across to the other side of its parent stands outside
// the drawer whose own side that is, whichever opened first, and moves in
// against the parent once that one hides.
TEST(Drawer, TwoDrawersOnOneSideStandSideBySide)
{
    const QRect area = screenArea();
    ASSERT_GE(area.width(), 800);
    for (const bool leftFirst : {true, false}) {
        SCOPED_TRACE(leftFirst ? "the left drawer first" : "the right drawer first");
        ParentWindow parent;
        const int frameWidth = parent.window.frameGeometry().width();
        // 20 pixels between the frame and the screen's right edge; room for both at the left.
        parent.moveFrameTo(area.right() + 1 - 20 - frameWidth, 100);
        RecordingDrawer left;
        left.resize(170, 300);
        left.setTop(112);
        RecordingDrawer right;
        right.resize(276, 300);
        right.setTop(112);
        if (leftFirst) {
            left.showWithin(parent.window, Drawer::kLeftEdge);
            right.showWithin(parent.window, Drawer::kRightEdge);
        } else {
            right.showWithin(parent.window, Drawer::kRightEdge);
            left.showWithin(parent.window, Drawer::kLeftEdge);
        }
        QApplication::processEvents();

        QRect frame = parent.window.frameGeometry();
        EXPECT_EQ(left.frameGeometry(), besideLeftOf(frame, left));
        EXPECT_EQ(right.frameGeometry(), besideLeftOf(left.frameGeometry(), right));
        EXPECT_TRUE(area.contains(right.frameGeometry()));

        parent.moveFrameTo(frame.x() - 30, 150);
        frame = parent.window.frameGeometry();
        EXPECT_EQ(left.frameGeometry(), besideLeftOf(frame, left));
        EXPECT_EQ(right.frameGeometry(), besideLeftOf(left.frameGeometry(), right));

        left.hide();
        QApplication::processEvents();
        EXPECT_EQ(right.frameGeometry(), besideLeftOf(frame, right));
    }
}

TEST(Drawer, HidesShowsAndClosesWithItsParent)
{
    ParentWindow parent;
    RecordingDrawer drawer;
    drawer.resize(170, 374);
    drawer.showWithin(parent.window, Drawer::kLeftEdge);
    QApplication::processEvents();

    parent.window.hide();
    EXPECT_FALSE(drawer.isVisible());
    parent.window.show();
    EXPECT_TRUE(drawer.isVisible());
    parent.window.showMinimized();
    QApplication::processEvents();
    EXPECT_FALSE(drawer.isVisible());
    parent.window.showNormal();
    QApplication::processEvents();
    EXPECT_TRUE(drawer.isVisible());

    // A close the parent refuses leaves the drawer open.
    class Refusing : public QObject {
    public:
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() != QEvent::Close)
                return false;
            event->ignore();
            return true;
        }
    } refusing;
    parent.window.installEventFilter(&refusing);
    parent.window.close();
    QApplication::processEvents();
    EXPECT_EQ(drawer.closes, 0);
    EXPECT_TRUE(drawer.isVisible());
    parent.window.removeEventFilter(&refusing);
    parent.window.close();
    QApplication::processEvents();
    EXPECT_EQ(drawer.closes, 1);
}

// A window manager may iconify a window's transients along with it (openbox
// and fluxbox do): the drawer then holds the minimised state as well as its
// parent. However the parent comes back, the drawer comes back with it on
// the screen, where it stood, and not minimised: a drawer mapped minimised
// has openbox iconify its parent again, so that the window never comes back.
TEST(Drawer, ComesBackWithItsParentWhenTheWindowManagerIconifiedItToo)
{
    enum class DrawerMinimised { No, BeforeTheParent, AfterItHid };
    struct Case {
        const char* what;
        DrawerMinimised drawerMinimised;
        bool backByTheWindowSystem;
    };
    const Case cases[] = {
        {"the parent alone minimised, shown normal again", DrawerMinimised::No, false},
        {"both minimised, the drawer first; shown normal again", DrawerMinimised::BeforeTheParent, false},
        {"both minimised, the drawer first; the window manager restores the parent",
         DrawerMinimised::BeforeTheParent, true},
        {"the drawer's own minimising reported after it hid; shown normal again", DrawerMinimised::AfterItHid, false},
        {"the drawer's own minimising reported after it hid; the window manager restores the parent",
         DrawerMinimised::AfterItHid, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParentWindow parent;
        RecordingDrawer drawer;
        openAtTheLeftEdge(drawer, parent);
        const QRect before = drawer.frameGeometry();
        const auto windowManagerMinimisesTheDrawer = [&] {
            drawer.windowHandle()->setWindowStates(Qt::WindowMinimized);
            QApplication::processEvents();
        };

        if (c.drawerMinimised == DrawerMinimised::BeforeTheParent)
            windowManagerMinimisesTheDrawer();
        parent.window.showMinimized();
        QApplication::processEvents();
        EXPECT_FALSE(drawer.isVisible());
        if (c.drawerMinimised == DrawerMinimised::AfterItHid)
            windowManagerMinimisesTheDrawer();

        if (c.backByTheWindowSystem)
            parent.window.windowHandle()->setWindowStates(Qt::WindowNoState);
        else
            parent.window.showNormal();
        QApplication::processEvents();
        ASSERT_FALSE(parent.window.isMinimized());
        EXPECT_TRUE(drawer.isVisible());
        EXPECT_FALSE(drawer.windowState() & Qt::WindowMinimized);
        EXPECT_FALSE(drawer.windowHandle()->windowStates() & Qt::WindowMinimized);
        EXPECT_EQ(drawer.frameGeometry(), before);
    }
}

// While the window manager has the window iconified, its drawers take no
// place: a drawer given one while iconified would be taken out of that state
// and mapped, and the window manager would bring the whole window back, so
// that it could not be iconified while both drawers were open. Both drawers
// stand at the parent's right here, one hiding moves the other, and neither
// moves until the window comes back.
TEST(Drawer, DrawersTakeNoPlaceWhileTheirWindowIsIconified)
{
    ParentWindow parent;
    parent.moveFrameTo(screenArea().left(), 100);
    RecordingDrawer across;
    openAtTheLeftEdge(across, parent);
    RecordingDrawer right;
    right.resize(200, 300);
    right.setTop(112);
    right.showWithin(parent.window, Drawer::kRightEdge);
    QApplication::processEvents();
    ASSERT_EQ(across.side(), platform::Side::Right);
    const QRect acrossBefore = across.frameGeometry();
    const QRect rightBefore = right.frameGeometry();

    struct MoveCount : QObject {
        int moves = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            moves += event->type() == QEvent::Move || event->type() == QEvent::Resize;
            return false;
        }
    } moved;
    across.installEventFilter(&moved);
    right.installEventFilter(&moved);
    // openbox iconifies the window first, then its transients.
    parent.window.windowHandle()->setWindowStates(Qt::WindowMinimized);
    for (Drawer* drawer : {static_cast<Drawer*>(&across), static_cast<Drawer*>(&right)})
        drawer->windowHandle()->setWindowStates(Qt::WindowMinimized);
    QApplication::processEvents();
    EXPECT_EQ(moved.moves, 0);
    EXPECT_FALSE(across.isVisible());
    EXPECT_FALSE(right.isVisible());

    parent.window.windowHandle()->setWindowStates(Qt::WindowNoState);
    QApplication::processEvents();
    EXPECT_EQ(across.frameGeometry(), acrossBefore);
    EXPECT_EQ(right.frameGeometry(), rightBefore);
}

#if __has_include(<xcb/xcb.h>)
// A window manager may change the frame round the parent after the parent's
// last move or resize (openbox takes a maximised window's side borders away,
// and gives them back, after moving it) and tell of it only by a property of
// the parent's window, or by a report of a place the parent already had:
// neither reaches a widget. On either report the drawer takes its place
// again, from the frame as it then stands; a report on another window leaves
// it be.
TEST(Drawer, TakesItsPlaceAgainAtAReportOnTheParentsWindowThatReachesNoWidget)
{
    ParentWindow parent;
    RecordingDrawer drawer;
    openAtTheLeftEdge(drawer, parent);
    const QRect docked = drawer.frameGeometry();
    ASSERT_EQ(docked, besideLeftOf(parent.window.frameGeometry(), drawer));
    // Where a frame that has since changed put it.
    const auto placedByAnOldFrame = [&] {
        drawer.windowHandle()->setGeometry(drawer.geometry().translated(-1, 0));
        QApplication::processEvents();
    };
    // Qt hands every event of the X connection to the native event filters first.
    const auto windowSystemReports = [](auto event) {
        qintptr result = 0;
        QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &event, &result);
        QApplication::processEvents();
    };
    const auto propertyChanged = [](WId window) {
        xcb_property_notify_event_t event{};
        event.response_type = XCB_PROPERTY_NOTIFY;
        event.window = xcb_window_t(window);
        return event;
    };
    QWidget other;
    other.show();
    QApplication::processEvents();

    placedByAnOldFrame();
    windowSystemReports(propertyChanged(other.winId()));
    EXPECT_EQ(drawer.frameGeometry(), docked.translated(-1, 0));
    windowSystemReports(propertyChanged(parent.window.winId()));
    EXPECT_EQ(drawer.frameGeometry(), docked);

    placedByAnOldFrame();
    // As the window manager sends it: a copy of its own answer, marked as sent.
    xcb_configure_notify_event_t configured{};
    configured.response_type = XCB_CONFIGURE_NOTIFY | 0x80;
    configured.window = xcb_window_t(parent.window.winId());
    windowSystemReports(configured);
    EXPECT_EQ(drawer.frameGeometry(), docked);
}
#endif

// Shown on its own, a drawer is a small framed tool window.
TEST(Drawer, ShownOnItsOwnKeepsAFrame)
{
    RecordingDrawer drawer;
    drawer.show();
    QApplication::processEvents();
    EXPECT_TRUE(drawer.isVisible());
    EXPECT_EQ(drawer.parentWindow(), nullptr);
    EXPECT_FALSE(drawer.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(drawer.windowType(), Qt::Tool);
}
