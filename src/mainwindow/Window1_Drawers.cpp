// The main window's share of its two drawers: the resources drawer and the
// day details drawer open and close from the toolbar (the details drawer
// also from the hidden "Details" button), stay docked when the window moves
// or changes size, and the details drawer follows the day table's current row.
#include "mainwindow/Window1.h"

#include "core/DayTableColumns.h"
#include "core/Globals.h"
#include "platform/Dates.h"
#include "records/detailsWindow.h"
#include "records/fileWindow.h"

namespace {
const int kResourcesEdge = 3;
const int kDetailsEdge = 2;
} // namespace

void Window1::openOrCloseResources()
{
    if (Globals::fileWindowOpen) {
        fileWindow::instance().close();
        Globals::gFilesOpen = false;
        return;
    }
    fileWindow& drawer = fileWindow::instance();
    drawer.setTop(windowTop() + 12);
    drawer.setDrawerHeight(windowHeight());
    drawer.showWithin(*this, kResourcesEdge);
    Globals::gFilesOpen = true;
}

void Window1::openOrCloseDetails()
{
    if (Globals::gDetailsOpen) {
        detailsWindow::instance().close();
        return;
    }
    detailsWindow& drawer = detailsWindow::instance();
    drawer.setTop(windowTop() + 10);
    drawer.showWithin(*this, kDetailsEdge);
    drawer.getDetails();
}

void Window1::PushButton1_Action()
{
    if (Globals::gDetailsOpen) {
        detailsWindow::instance().close();
        return;
    }
    detailsWindow& drawer = detailsWindow::instance();
    drawer.show();
    drawer.getDetails();
}

void Window1::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    Event_Moved();
}

void Window1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Event_Resized();
}

void Window1::Event_Moved()
{
    dockDrawers();
}

void Window1::Event_Resized()
{
    // A window manager may deliver a maximise or a restore as a move at the
    // old size followed by a resize alone (openbox restores so), and a
    // window at the screen's top only changes size: the drawers' heights
    // follow the resize too, or they keep the maximised height below a
    // restored window.
    dockDrawers();
    // Only after the docking: the Food area follows the drawer's bottom edge,
    // so a height given it before the drawer's changed would change again.
    if (Globals::gDetailsOpen && detailsWindow::hasInstance()) {
        QPlainTextEdit& food = detailsWindow::instance().EditField1();
        food.resize(food.width(), windowHeight() - 436);
    }
}

void Window1::dockDrawers()
{
    // A drawer the platform closed on its own is not built again here.
    auto dock = [this](platform::Drawer& drawer) {
        if (drawer.top() != windowTop())
            drawer.setTop(windowTop() + 12);
        drawer.setDrawerHeight(windowHeight() - 25);
    };
    if (Globals::gDetailsOpen && detailsWindow::hasInstance())
        dock(detailsWindow::instance());
    if (Globals::gFilesOpen && fileWindow::hasInstance())
        dock(fileWindow::instance());
}

void Window1::detailsFollowSelection()
{
    if (!Globals::gDetailsOpen)
        return;
    detailsWindow& drawer = detailsWindow::instance();
    const int row = listBox1_->listIndex();
    if (row < 0) {
        drawer.close();
        return;
    }
    // Saved under the label's day before the new day is loaded over it.
    drawer.saveDetails();
    drawer.getDetails();
    if (const std::optional<QDate> date = platform::parseDate(listBox1_->cell(row, DayTableColumns::kDate)))
        drawer.showDate(*date);
}
