#pragma once

#include <QRect>

#include <optional>
#include <vector>

class QSize;
class QWidget;

namespace platform {

enum class Side { Left, Right };

struct SidePlacement {
    Side side;
    int left;
    int width;
};

// A panel to place beside a window: the window's side it belongs at, the
// width its layout gives it and the narrowest it may become by giving up
// empty margin (0: it keeps its width).
struct PanelWidths {
    Side ownSide;
    int width;
    int narrowest = 0;
};

// Where the panels (a window's drawers) stand beside a window's frame,
// within `area` (the available part of the window's screen): one placement
// for each panel, in the order given. Nothing else goes in, so the same
// frame, area and panels always give the same places, whatever the panels
// or the window did before.
//
// Every panel stays wholly within the area, and no two overlap while the
// area is wide enough for all of them. Panels at one side stand one outside
// the other: those whose own side it is against the window, then those gone
// across. Of all the ways to share the panels out between the two sides,
// the first in this order wins:
// 1. nothing of the window covered, every panel at its own side at its
//    layout's width: where the layout meant it to be;
// 2. nothing covered, full widths, one panel gone across (two at one side):
//    a panel across keeps its shape and only moves, where a narrowed one
//    changes width with every step the window takes;
// 3. nothing covered, some narrowed (down to their narrowest), at their own
//    sides, then with one gone across; a narrowed side gives its room to
//    the panel against the window first;
// 4. nothing covered, the panels changing sides (more than one gone
//    across), at full widths, then narrowed: the last way to keep the
//    window clear, as it leaves no panel where its user looks for it;
// 5. the least of the window covered, then fewest gone across.
// The window comes first because a panel over it hides the controls at its
// edge. A side without room for its panels' narrowest widths stands them at
// the screen's edge at those widths, over the window's edge, so that they
// cover as little of it as they can. Ties go to the earlier panel keeping
// its own side. A panel alone so stands at its own side where there is room
// for it, else at the other side, else narrowed on its own side, then on the
// other, else at its narrowest over the window's edge where it covers least.
std::vector<SidePlacement> placeDrawers(const QRect& frame, const QRect& area, const std::vector<PanelWidths>& panels);

// Places a window so that its frame stands centred on the main screen.
void centreOnMainScreen(QWidget& window);

// The available area of the first screen on which a person can take hold of
// the title bar `titleBar` (a window frame's top strip): where at least
// kTitleBarGrip pixels of its width lie in the area. Nothing when no screen
// shows that much of it.
constexpr int kTitleBarGrip = 50;
std::optional<QRect> areaHoldingTitleBar(const QRect& titleBar);
// The main screen's available area; nothing without a screen.
std::optional<QRect> mainScreenArea();
// `frame` made no wider or taller than `area` (but never smaller than
// `smallest`) and moved the least that puts it inside; a frame that stays
// larger than the area keeps its left and top at the area's.
QRect fittedInto(const QRect& frame, const QRect& area, const QSize& smallest);
// Places a sheet as it drops from its parent's title bar: centred over the
// parent, at its top.
void placeAsSheet(QWidget& sheet, const QWidget& parent);

} // namespace platform
