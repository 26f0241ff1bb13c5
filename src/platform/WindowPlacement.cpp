#include "platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <tuple>

namespace platform {

namespace {
Side otherSide(Side side)
{
    return side == Side::Left ? Side::Right : Side::Left;
}

// The width two spans from `left` over `width` share.
int sharedWidth(int left1, int width1, int left2, int width2)
{
    return std::max(0, std::min(left1 + width1, left2 + width2) - std::max(left1, left2));
}

// One way of sharing the panels out between the sides, and what it costs,
// in the order it counts.
struct Arrangement {
    std::vector<SidePlacement> places;
    int overlap = 0;
    int covered = 0;
    bool narrowed = false;
    int across = 0;

    bool changesSides() const { return across > 1; }

    bool betterThan(const Arrangement& other) const
    {
        const bool changes = changesSides();
        const bool otherChanges = other.changesSides();
        return std::tie(overlap, covered, changes, narrowed, across)
            < std::tie(other.overlap, other.covered, otherChanges, other.narrowed, other.across);
    }
};

int narrowestOf(const PanelWidths& panel)
{
    return panel.narrowest > 0 ? std::min(panel.narrowest, panel.width) : panel.width;
}

// Stands the panels `stack` (from the window outwards) at one side.
void stackAt(Side side, const std::vector<size_t>& stack, const std::vector<PanelWidths>& panels, const QRect& frame,
             const QRect& area, Arrangement& arrangement)
{
    const int room = side == Side::Left ? frame.left() - area.left() : area.right() - frame.right();
    int full = 0;
    int narrowest = 0;
    std::vector<int> widths;
    for (size_t panel : stack) {
        full += panels[panel].width;
        narrowest += narrowestOf(panels[panel]);
        widths.push_back(panels[panel].width);
    }
    // Where the panel against the window starts, and the stack runs outwards from it.
    int inner = side == Side::Left ? frame.left() : frame.right() + 1;
    if (full > room && narrowest <= room) {
        arrangement.narrowed = true;
        int spare = room - narrowest;
        for (size_t i = 0; i < stack.size(); ++i) {
            const int narrow = narrowestOf(panels[stack[i]]);
            widths[i] = narrow + std::min(spare, panels[stack[i]].width - narrow);
            spare -= widths[i] - narrow;
        }
    } else if (full > room) {
        // Over the window's edge, against the screen's, as narrow as the
        // panels go, so that they cover as little of the window as they can;
        // a stack wider than the whole area keeps its left edge on the screen.
        arrangement.narrowed = narrowest < full;
        for (size_t i = 0; i < stack.size(); ++i)
            widths[i] = narrowestOf(panels[stack[i]]);
        inner = side == Side::Left ? area.left() + narrowest : std::max(area.right() + 1 - narrowest, area.left());
    }
    for (size_t i = 0; i < stack.size(); ++i) {
        const int left = side == Side::Left ? inner - widths[i] : inner;
        arrangement.places[stack[i]] = {side, left, widths[i]};
        inner = side == Side::Left ? left : left + widths[i];
    }
}

// The arrangement in which the panels whose bits are set in `across` go across.
Arrangement arrange(const QRect& frame, const QRect& area, const std::vector<PanelWidths>& panels, unsigned across)
{
    const size_t count = panels.size();
    // The first panel's bit is the highest, so that it goes across last.
    const auto goesAcross = [&](size_t panel) { return (across >> (count - 1 - panel)) & 1u; };
    Arrangement arrangement;
    arrangement.places.resize(count);
    for (const Side side : {Side::Left, Side::Right}) {
        std::vector<size_t> stack;
        for (const bool acrossToHere : {false, true})
            for (size_t panel = 0; panel < count; ++panel)
                if (bool(goesAcross(panel)) == acrossToHere
                    && (acrossToHere ? otherSide(panels[panel].ownSide) : panels[panel].ownSide) == side)
                    stack.push_back(panel);
        stackAt(side, stack, panels, frame, area, arrangement);
    }
    for (size_t panel = 0; panel < count; ++panel) {
        const SidePlacement& place = arrangement.places[panel];
        arrangement.across += int(goesAcross(panel));
        arrangement.covered += sharedWidth(place.left, place.width, frame.left(), frame.width());
        for (size_t later = panel + 1; later < count; ++later) {
            const SidePlacement& next = arrangement.places[later];
            arrangement.overlap += sharedWidth(place.left, place.width, next.left, next.width);
        }
    }
    return arrangement;
}
} // namespace

std::vector<SidePlacement> placeDrawers(const QRect& frame, const QRect& area, const std::vector<PanelWidths>& panels)
{
    // A window has a drawer or two: every way of sharing them out is tried.
    Arrangement best = arrange(frame, area, panels, 0);
    for (unsigned across = 1; across < (1u << panels.size()); ++across) {
        Arrangement candidate = arrange(frame, area, panels, across);
        if (candidate.betterThan(best))
            best = std::move(candidate);
    }
    return best.places;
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

std::optional<QRect> areaHoldingTitleBar(const QRect& titleBar)
{
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        if (area.intersected(titleBar).width() >= kTitleBarGrip)
            return area;
    }
    return std::nullopt;
}

std::optional<QRect> mainScreenArea()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return std::nullopt;
}

QRect fittedInto(const QRect& frame, const QRect& area, const QSize& smallest)
{
    const int width = std::max(std::min(frame.width(), area.width()), smallest.width());
    const int height = std::max(std::min(frame.height(), area.height()), smallest.height());
    const int left = std::max(std::min(frame.left(), area.right() + 1 - width), area.left());
    const int top = std::max(std::min(frame.top(), area.bottom() + 1 - height), area.top());
    return {left, top, width, height};
}

void placeAsSheet(QWidget& sheet, const QWidget& parent)
{
    const QRect frame = parent.geometry();
    sheet.move(frame.x() + (frame.width() - sheet.width()) / 2, frame.y());
}

} // namespace platform
