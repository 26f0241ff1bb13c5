#include "platform/Drawer.h"

#include "support/Printers.h"

#include <QApplication>
#include <QCloseEvent>

#include <gtest/gtest.h>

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

struct ParentWindow {
    QWidget window;
    ParentWindow()
    {
        window.setGeometry(300, 100, 400, 300);
        window.show();
        QApplication::processEvents();
    }
};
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

    parent.window.move(350, 180);
    parent.window.resize(450, 300);
    QApplication::processEvents();
    // Along the edge the drawer stays where it was set; across it, it sticks to the edge.
    frame = parent.window.frameGeometry();
    EXPECT_EQ(left.geometry(), QRect(frame.x() - 170, 112, 170, 300));
    EXPECT_EQ(right.geometry(), QRect(frame.x() + frame.width(), 110, 276, 546));
    left.setTop(192);
    left.setDrawerHeight(275);
    EXPECT_EQ(left.geometry(), QRect(frame.x() - 170, 192, 170, 275));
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
