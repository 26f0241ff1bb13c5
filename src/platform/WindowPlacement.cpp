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

SidePlacement placeBeside(const QRect& frame, int width, const QRect& area, Side side, int narrowest)
{
    const auto room = [&](Side at) {
        return at == Side::Left ? frame.left() - area.left() : area.right() - frame.right();
    };
    const auto beside = [&](Side at, int panelWidth) {
        return SidePlacement{at, at == Side::Left ? frame.left() - panelWidth : frame.right() + 1, panelWidth};
    };
    const Side other = otherSide(side);
    if (room(side) >= width)
        return beside(side, width);
    if (room(other) >= width)
        return beside(other, width);
    narrowest = std::min(narrowest, width);
    if (narrowest > 0) {
        if (room(side) >= narrowest)
            return beside(side, room(side));
        if (room(other) >= narrowest)
            return beside(other, room(other));
    }
    // With room on neither side, a few pixels more across the window are no
    // reason to jump over it (and onto a panel on that side): the panel goes
    // across only to stand over the window by less than half as much there.
    const int overHere = width - room(side);
    const int overThere = width - room(other);
    if (2 * overThere < overHere)
        side = other;
    const int left = side == Side::Left ? frame.left() - width : frame.right() + 1;
    // A panel wider than the whole area keeps its left edge on the screen.
    return {side, std::max(std::min(left, area.right() + 1 - width), area.left()), width};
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
