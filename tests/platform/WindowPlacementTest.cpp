#include "platform/WindowPlacement.h"

#include "support/Printers.h"

#include <QRect>

#include <gtest/gtest.h>

using platform::placeBeside;
using platform::Side;

namespace {
// A 1280 x 1024 screen; the frames are 750 wide, as the main window's.
const QRect screen(0, 0, 1280, 1024);

QRect frameAt(int left)
{
    return QRect(left, 100, 750, 560);
}
} // namespace

TEST(WindowPlacement, APanelBesideAWindowStaysOnTheScreen)
{
    struct Case {
        const char* what;
        QRect frame;
        int width;
        QRect area;
        Side side;
        Side expectedSide;
        int expectedLeft;
    };
    const Case cases[] = {
        {"room on its side", frameAt(265), 170, screen, Side::Left, Side::Left, 95},
        {"room on both sides: its own", frameAt(265), 170, screen, Side::Right, Side::Right, 1015},
        {"room to the last pixel", frameAt(1280 - 750 - 170), 170, screen, Side::Right, Side::Right, 1110},
        {"one pixel short: the other side", frameAt(1280 - 750 - 169), 170, screen, Side::Right, Side::Left, 191},
        {"moved 200 right: the other side", frameAt(465), 276, screen, Side::Right, Side::Left, 189},
        {"at the left edge: the other side", frameAt(20), 170, screen, Side::Left, Side::Right, 770},
        {"the frame past the screen's edge", frameAt(700), 276, screen, Side::Right, Side::Left, 424},
        // Centred on this screen the frame leaves 265 on each side.
        {"room on neither, a tie: its own, moved in", frameAt(265), 276, screen, Side::Right, Side::Right, 1004},
        {"room on neither, a tie on the left", frameAt(265), 276, screen, Side::Left, Side::Left, 0},
        // 268 on the right, 260 on the left: 8 over the window here, 16 there.
        {"room on neither, less over at its own side: its own", QRect(260, 100, 752, 560), 276, screen, Side::Right,
         Side::Right, 1004},
        // 260 on the right, 268 on the left: 16 over the window here, 8 there.
        {"room on neither, less over across: across", QRect(268, 100, 752, 560), 276, screen, Side::Right,
         Side::Left, 0},
        {"room on neither, at a small screen's edge: across", QRect(274, 100, 750, 560), 276,
         QRect(0, 0, 1024, 768), Side::Right, Side::Left, 0},
        {"a screen to the right, under a panel", QRect(1300, 124, 700, 500), 276, QRect(1280, 24, 1024, 744),
         Side::Left, Side::Right, 2000},
        {"wider than the screen: its left edge on it", QRect(50, 0, 100, 100), 300, QRect(0, 0, 200, 200),
         Side::Right, Side::Right, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::SidePlacement place = placeBeside(c.frame, c.width, c.area, c.side);
        EXPECT_EQ(place.side, c.expectedSide);
        EXPECT_EQ(place.left, c.expectedLeft);
        EXPECT_EQ(place.width, c.width);
    }
}

// A panel that may narrow takes the room beside the window, its own side
// first, before it stands over the window.
TEST(WindowPlacement, APanelNarrowsToTheRoomBeforeItCoversTheWindow)
{
    struct Case {
        const char* what;
        QRect frame;
        Side side;
        Side expectedSide;
        int expectedLeft;
        int expectedWidth;
    };
    // Panels 276 wide that may narrow to 260. Centred, the frame leaves 265 a side.
    const Case cases[] = {
        {"room for all of it: no narrowing", frameAt(100), Side::Right, Side::Right, 850, 276},
        {"room for all of it across: across, whole", frameAt(465), Side::Right, Side::Left, 189, 276},
        {"centred: its own side, narrowed", frameAt(265), Side::Right, Side::Right, 1015, 265},
        {"centred, on the left", frameAt(265), Side::Left, Side::Left, 0, 265},
        {"too narrow here, enough there", frameAt(272), Side::Right, Side::Left, 0, 272},
        {"down to the narrowest", frameAt(260), Side::Left, Side::Left, 0, 260},
        {"short of the narrowest on both: over the window, whole", QRect(259, 100, 762, 560), Side::Right,
         Side::Right, 1004, 276},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::SidePlacement place = placeBeside(c.frame, 276, screen, c.side, 260);
        EXPECT_EQ(place.side, c.expectedSide);
        EXPECT_EQ(place.left, c.expectedLeft);
        EXPECT_EQ(place.width, c.expectedWidth);
    }
}
