#pragma once

class QRect;
class QWidget;

namespace platform {

enum class Side { Left, Right };

struct SidePlacement {
    Side side;
    int left;
    int width;
};

// Where a panel `width` wide stands beside a window's frame, within `area`
// (the available part of the window's screen): on `side` while that side
// has room for it, else on the other side when that one has. A panel that
// can give up a strip of empty margin, down to `narrowest` wide, next takes
// the room there is on `side`, then on the other side, so that it covers
// nothing of the window. With room on neither, it is moved in over the
// window's edge so that the whole panel stays on the screen, on `side`
// unless the other side has so much more room that the panel would cover
// less than half as much of the window there. Keeping the side it has stops
// a panel jumping from side to side as the window moves.
SidePlacement placeBeside(const QRect& frame, int width, const QRect& area, Side side, int narrowest = 0);

// Places a window so that its frame stands centred on the main screen.
void centreOnMainScreen(QWidget& window);
// Places a sheet as it drops from its parent's title bar: centred over the
// parent, at its top.
void placeAsSheet(QWidget& sheet, const QWidget& parent);

} // namespace platform
