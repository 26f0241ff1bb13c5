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
        if (room(other) >= width || room(other) > room(side))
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
