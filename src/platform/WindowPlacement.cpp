#include "platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {
Side otherSide(Side side)
{
    return side == Side::Left ? Side::Right : Side::Left;
}
} // namespace

SidePlacement placeBeside(const QRect& frame, int width, const QRect& area, Side side)
{
    const auto room = [&](Side at) {
        return at == Side::Left ? frame.left() - area.left() : area.right() - frame.right();
    };
    if (room(side) < width) {
        const Side other = otherSide(side);
        // With room on neither side, a few pixels more across the window are
        // no reason to jump over it (and onto a panel on that side): the
        // panel goes across only to stand over the window by less than half
        // as much there.
        const int overHere = width - room(side);
        const int overThere = width - room(other);
        if (room(other) >= width || 2 * overThere < overHere)
            side = other;
    }
    const int left = side == Side::Left ? frame.left() - width : frame.right() + 1;
    // A panel wider than the whole area keeps its left edge on the screen.
    return {side, std::max(std::min(left, area.right() + 1 - width), area.left())};
}

void centreOnMainScreen(QWidget& window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize size = window.size();
    window.move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

void placeAsSheet(QWidget& sheet, const QWidget& parent)
{
    const QRect frame = parent.geometry();
    sheet.move(frame.x() + (frame.width() - sheet.width()) / 2, frame.y());
}

} // namespace platform
