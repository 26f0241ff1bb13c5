#include "platform/WindowPlacement.h"

#include "support/Printers.h"

#include <QRect>

#include <gtest/gtest.h>

using platform::Side;

namespace {
// A 1280 x 1024 screen; the frames are 750 wide, as the main window's.
const QRect screen(0, 0, 1280, 1024);

QRect frameAt(int left)
{
    return QRect(left, 100, 750, 560);
}

// Where one panel stands beside the frame, the window's only drawer.
platform::SidePlacement placeAlone(const QRect& frame, int width, const QRect& area, Side side, int narrowest = 0)
{
    return platform::placeDrawers(frame, area, {{side, width, narrowest}}).front();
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
        const platform::SidePlacement place = placeAlone(c.frame, c.width, c.area, c.side);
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
        {"short of the narrowest on both: over the window at its narrowest", QRect(259, 100, 762, 560),
         Side::Right, Side::Right, 1020, 260},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::SidePlacement place = placeAlone(c.frame, 276, screen, c.side, 260);
        EXPECT_EQ(place.side, c.expectedSide);
        EXPECT_EQ(place.left, c.expectedLeft);
        EXPECT_EQ(place.width, c.expectedWidth);
    }
}

// Both of a window's drawers placed at once: a resources drawer 170 wide
// that belongs at the left and cannot narrow, and a details drawer 276 wide
// that belongs at the right and may narrow to 260, beside a frame 746 wide.
// Either order of the two gives the same places.
TEST(WindowPlacement, TwoDrawersShareTheRoomBesideTheWindow)
{
    using platform::PanelWidths;
    using platform::SidePlacement;
    const PanelWidths resources{Side::Left, 170, 172};
    const PanelWidths details{Side::Right, 276, 260};
    struct Case {
        const char* what;
        int frameLeft;
        QRect area;
        SidePlacement expectedResources;
        SidePlacement expectedDetails;
    };
    // On the 1280 screen the frame leaves `frameLeft` at its left and 534 - frameLeft at its right.
    const Case cases[] = {
        {"own sides, room at the left to the last pixel", 170, screen, {Side::Left, 0, 170}, {Side::Right, 916, 276}},
        {"own sides, room at the right to the last pixel", 258, screen, {Side::Left, 88, 170},
         {Side::Right, 1004, 276}},
        {"one pixel short at the right: details narrowed", 259, screen, {Side::Left, 89, 170},
         {Side::Right, 1005, 275}},
        {"centred: details narrowed", 267, screen, {Side::Left, 97, 170}, {Side::Right, 1013, 267}},
        {"room for the details at the left only: both across", 300, screen, {Side::Right, 1046, 170},
         {Side::Left, 24, 276}},
        {"both at the left, details outside", 512, screen, {Side::Left, 342, 170}, {Side::Left, 66, 276}},
        {"both at the left to the last pixel", 446, screen, {Side::Left, 276, 170}, {Side::Left, 0, 276}},
        {"both at the left, the outer narrowed", 445, screen, {Side::Left, 275, 170}, {Side::Left, 0, 275}},
        {"both at the right, resources outside", 0, screen, {Side::Right, 1022, 170}, {Side::Right, 746, 276}},
        {"the frame past the screen's left edge", -50, screen, {Side::Right, 972, 170}, {Side::Right, 696, 276}},
        // 120 at the left, 414 at the right: resources 50 over the window at its own side;
        // both at the right, at their narrowest against the screen's edge, 16 over it.
        // 460 at the left, 274 at the right of a wider screen.
        {"one across at full width before narrowing", 460, QRect(0, 0, 1480, 1024), {Side::Left, 290, 170},
         {Side::Left, 14, 276}},
        // 300 at the left, 270 at the right: changing sides would fit at full widths.
        {"narrowed at their own sides before changing sides", 300, QRect(0, 0, 1316, 1024), {Side::Left, 130, 170},
         {Side::Right, 1046, 270}},
        {"no room: both at the right, least over", 120, screen, {Side::Right, 1110, 170},
         {Side::Right, 850, 260}},
        // 400 at the left, 134 at the right: at their narrowest 126 over at their own sides, 30
        // both at the left, 36 across.
        {"no room: both at the left, least over", 400, screen, {Side::Left, 260, 170}, {Side::Left, 0, 260}},
        // 420 at the left, 114 at the right: 146 over at their own sides, 10 both at the left, 56 across.
        {"no room: both at the left, 10 over", 420, screen, {Side::Left, 260, 170}, {Side::Left, 0, 260}},
        {"a window as wide as the screen: own sides at its edges", 0, QRect(0, 0, 746, 1024), {Side::Left, 0, 170},
         {Side::Right, 486, 260}},
        {"a second screen to the right, under a panel", 1280 + 1000, QRect(1280, 24, 1920, 1056),
         {Side::Left, 2110, 170}, {Side::Left, 1834, 276}},
        {"a screen to the left", -1280 + 10, QRect(-1280, 0, 1280, 1024), {Side::Right, -248, 170},
         {Side::Right, -524, 276}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect frame(c.frameLeft, 100, 746, 560);
        const std::vector<SidePlacement> places = platform::placeDrawers(frame, c.area, {resources, details});
        ASSERT_EQ(places.size(), 2u);
        const std::vector<SidePlacement> swapped = platform::placeDrawers(frame, c.area, {details, resources});
        ASSERT_EQ(swapped.size(), 2u);
        for (const auto& [place, expected] : {std::pair{places[0], c.expectedResources},
                                              std::pair{swapped[1], c.expectedResources},
                                              std::pair{places[1], c.expectedDetails},
                                              std::pair{swapped[0], c.expectedDetails}}) {
            EXPECT_EQ(place.side, expected.side);
            EXPECT_EQ(place.left, expected.left);
            EXPECT_EQ(place.width, expected.width);
        }
    }
}
