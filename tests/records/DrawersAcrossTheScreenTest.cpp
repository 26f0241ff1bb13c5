// The main window's two drawers at every place of the window across a screen
// 1280 wide (this program's offscreen screen): where they stand depends on
// where the window is alone, never on the order they opened in or the way
// the window came there. Their tops and heights follow the window as it is
// maximised, restored and resized.
#include "records/detailsWindow.h"
#include "records/fileWindow.h"

#include "records/DrawerTesting.h"
#include "support/DayTableFixture.h"
#include "support/Printers.h"

#include <QWindow>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <tuple>

#include <gtest/gtest.h>

using testsupport::clickToolbar;

namespace {

const QRect wideScreen(0, 0, 1280, 800);
// The resources drawer's list reaches to two pixels of its right edge, so it
// never narrows; the details drawer's first-aid button ends at 258, and four
// pixels of margin stay beyond it.
const int resourcesNarrowest = 170;
const int detailsNarrowest = 262;

// A drawer's place across the screen.
struct Span {
    int left;
    int width;
    int end() const { return left + width; }
    bool operator==(const Span&) const = default;
};

struct Places {
    Span resources;
    Span details;
    bool operator==(const Places&) const = default;
};

void PrintTo(const Places& places, std::ostream* out)
{
    *out << "resources " << places.resources.left << ".." << places.resources.end() << ", details "
         << places.details.left << ".." << places.details.end();
}

Span spanOf(const QWidget& drawer)
{
    return {drawer.frameGeometry().left(), drawer.frameGeometry().width()};
}

Places placesNow()
{
    return {spanOf(fileWindow::instance()), spanOf(detailsWindow::instance())};
}

bool overlap(Span a, Span b)
{
    return a.left < b.end() && b.left < a.end();
}

// Worked out from the rooms beside the frame alone: both drawers fit beside
// the window, each at least as wide as its narrowest, one at each side
// (either way round) or both at one side.
bool roomForBoth(int roomLeft, int roomRight)
{
    const int both = resourcesNarrowest + detailsNarrowest;
    return (roomLeft >= resourcesNarrowest && roomRight >= detailsNarrowest)
        || (roomLeft >= detailsNarrowest && roomRight >= resourcesNarrowest) || roomLeft >= both || roomRight >= both;
}

enum class Order { ResourcesFirst, DailyFirst };

const char* nameOf(Order order)
{
    return order == Order::ResourcesFirst ? "Resources, then Daily" : "Daily, then Resources";
}

void openBoth(Window1& window, Order order)
{
    if (order == Order::ResourcesFirst) {
        clickToolbar(window, QStringLiteral("ResourcesBtn"));
        clickToolbar(window, QStringLiteral("DailyBtn"));
    } else {
        clickToolbar(window, QStringLiteral("DailyBtn"));
        clickToolbar(window, QStringLiteral("ResourcesBtn"));
    }
}

void closeBoth(Window1& window)
{
    clickToolbar(window, QStringLiteral("ResourcesBtn"));
    clickToolbar(window, QStringLiteral("DailyBtn"));
}

void moveFrameTo(Window1& window, int left)
{
    window.move(left, 100);
    QApplication::processEvents();
    // The offscreen platform puts a frame moved past the screen's left edge
    // a little short of where it was asked to go; a second move corrects it.
    if (const int short_ = window.frameGeometry().left() - left; short_ != 0) {
        window.move(left - short_, 100);
        QApplication::processEvents();
    }
}

// The frame's left edges tried: every 20 pixels from the screen's left edge
// to its right edge, at that edge, a little past either, and centred (where
// one drawer at each side, either way round, fits only narrowed).
std::vector<int> frameLefts(int frameWidth)
{
    const int atTheRightEdge = wideScreen.right() + 1 - frameWidth;
    std::vector<int> lefts{-40, -20};
    for (int left = 0; left < atTheRightEdge; left += 20)
        lefts.push_back(left);
    lefts.insert(lefts.end(), {atTheRightEdge, atTheRightEdge + 20, atTheRightEdge + 40, atTheRightEdge / 2});
    std::sort(lefts.begin(), lefts.end());
    return lefts;
}

// The drawers' places with both opened with the window already there.
std::map<int, Places> openedThere(Window1& window, Order order)
{
    std::map<int, Places> places;
    for (const int left : frameLefts(window.frameGeometry().width())) {
        moveFrameTo(window, left);
        openBoth(window, order);
        places[left] = placesNow();
        closeBoth(window);
    }
    return places;
}

Window1& mainWindowOnTheWideScreen()
{
    testsupport::writeDayTableFile({testsupport::fileLine("3/1/24", {"5.5"})});
    return testsupport::openMainWindow();
}

// The main window with its frame centred across the screen, both drawers open.
Window1& centredWithBothOpen()
{
    Window1& window = mainWindowOnTheWideScreen();
    moveFrameTo(window, (wideScreen.width() - window.frameGeometry().width()) / 2);
    openBoth(window, Order::ResourcesFirst);
    return window;
}

} // namespace

// Opened with the window anywhere, in either order, both drawers stand
// wholly on the screen and apart, and off the window wherever the room
// beside it takes both, narrowed if need be.
TEST(DrawersAcrossTheScreen, OpenedAnywhereTheyKeepOffTheWindowAndEachOther)
{
    ASSERT_EQ(testsupport::screenArea(), wideScreen) << "ctest gives this program its 1280 wide screen";
    Window1& window = mainWindowOnTheWideScreen();
    const std::map<int, Places> resourcesFirst = openedThere(window, Order::ResourcesFirst);
    const std::map<int, Places> dailyFirst = openedThere(window, Order::DailyFirst);

    int positionsWithRoom = 0;
    for (const auto& [left, places] : resourcesFirst) {
        moveFrameTo(window, left);
        const QRect frame = window.frameGeometry();
        ASSERT_EQ(frame.left(), left);
        SCOPED_TRACE(testing::Message() << "frame " << frame.left() << ".." << frame.right() + 1 << ": "
                                        << testing::PrintToString(places));
        const Span windowSpan{frame.left(), frame.width()};
        for (const Span drawer : {places.resources, places.details}) {
            EXPECT_GE(drawer.left, wideScreen.left());
            EXPECT_LE(drawer.end(), wideScreen.right() + 1);
        }
        EXPECT_FALSE(overlap(places.resources, places.details));
        if (roomForBoth(frame.left() - wideScreen.left(), wideScreen.right() - frame.right())) {
            ++positionsWithRoom;
            EXPECT_FALSE(overlap(places.resources, windowSpan));
            EXPECT_FALSE(overlap(places.details, windowSpan));
        }
        EXPECT_EQ(dailyFirst.at(left), places) << nameOf(Order::DailyFirst);
    }
    // The window leaves room for both at most places on this screen.
    EXPECT_GT(positionsWithRoom, int(resourcesFirst.size()) / 2);
    // Centred, each at its own side, the details drawer narrowed; near the
    // right edge both at the left, the details drawer outside.
    EXPECT_EQ(resourcesFirst.at(260), (Places{{90, 170}, {1010, 270}}));
    EXPECT_EQ(resourcesFirst.at(500), (Places{{330, 170}, {54, 276}}));
}

// Opened elsewhere and then moved, straight from the middle of the screen or
// step by step from either edge, in either order, the drawers stand where
// they stand when opened with the window there.
TEST(DrawersAcrossTheScreen, MovedThereTheyStandAsOpenedThere)
{
    ASSERT_EQ(testsupport::screenArea(), wideScreen) << "ctest gives this program its 1280 wide screen";
    Window1& window = mainWindowOnTheWideScreen();
    const std::map<int, Places> opened = openedThere(window, Order::ResourcesFirst);
    const int centred = (wideScreen.width() - window.frameGeometry().width()) / 2;
    for (const Order order : {Order::ResourcesFirst, Order::DailyFirst}) {
        SCOPED_TRACE(nameOf(order));
        moveFrameTo(window, centred);
        openBoth(window, order);
        for (const auto& [left, places] : opened) {
            moveFrameTo(window, centred);
            moveFrameTo(window, left);
            EXPECT_EQ(placesNow(), places) << "moved from the middle to " << left;
        }
        for (auto step = opened.begin(); step != opened.end(); ++step) {
            moveFrameTo(window, step->first);
            EXPECT_EQ(placesNow(), step->second) << "moved from the left edge to " << step->first;
        }
        for (auto step = opened.rbegin(); step != opened.rend(); ++step) {
            moveFrameTo(window, step->first);
            EXPECT_EQ(placesNow(), step->second) << "moved from the right edge to " << step->first;
        }
        closeBoth(window);
    }
}

namespace {

// The top and height a move of the window gives a drawer: 12 under the
// window's top and 25 short of its height, so that it ends above the
// window's bottom edge and, while the window is on the screen, on the screen.
void expectDockedTo(Window1& window, const platform::Drawer& drawer)
{
    const QRect place = drawer.frameGeometry();
    EXPECT_EQ(place.top(), window.windowTop() + 12);
    EXPECT_EQ(place.height(), window.windowHeight() - 25);
    EXPECT_LE(place.bottom(), window.frameGeometry().bottom());
    EXPECT_LE(place.bottom(), wideScreen.bottom());
}

// The window manager's answer to a change of the window's state comes as
// events: the test waits for the frame it gives.
void waitForFrame(Window1& window, const std::function<bool(const QRect&)>& arrived)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return arrived(window.frameGeometry()); }, 10000))
        << "frame " << testing::PrintToString(window.frameGeometry());
}

// Where one of the details drawer's controls stands: its left edge, width
// and top. Not its height, as the Food area's follows the window's by rules
// of its own.
struct ControlPlace {
    int left;
    int width;
    int top;
    bool operator==(const ControlPlace&) const = default;
};

void PrintTo(const ControlPlace& place, std::ostream* out)
{
    *out << place.left << ".." << place.left + place.width << " from " << place.top;
}

// Each of the details drawer's controls, by name.
std::map<QString, ControlPlace> controlPlaces(const detailsWindow& drawer)
{
    std::map<QString, ControlPlace> places;
    for (const QWidget* control : drawer.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        places[control->objectName()] = {control->x(), control->width(), control->y()};
    return places;
}

} // namespace

// However the window's geometry changes, both drawers take the top and
// height a move gives them, and the Food area the height a change of size
// gives it. Some changes move the window and resize it, some only resize it
// (maximised and restored where its top stays, or made taller), and a
// window manager may deliver a restore as a move at the maximised size
// followed by the resize alone, as openbox does.
TEST(DrawersAcrossTheScreen, TheyFollowTheWindowMaximisedRestoredAndResized)
{
    ASSERT_EQ(testsupport::screenArea(), wideScreen) << "ctest gives this program its 1280 wide screen";
    Window1& window = centredWithBothOpen();
    const int centred = window.frameGeometry().left();
    QRect normalFrame;
    const auto maximise = [&] {
        normalFrame = window.frameGeometry();
        window.showMaximized();
        waitForFrame(window, [](const QRect& frame) { return frame.size() == wideScreen.size(); });
    };
    const auto restore = [&] {
        window.showNormal();
        waitForFrame(window, [&](const QRect& frame) { return frame == normalFrame; });
    };
    const auto moveTo = [&](QPoint place) {
        window.move(place);
        waitForFrame(window, [&](const QRect& frame) { return frame.topLeft() == place; });
    };
    const auto resizeTo = [&](int height) {
        window.setWindowHeight(height);
        QApplication::processEvents();
    };
    struct Step {
        const char* what;
        std::function<void()> take;
    };
    const Step steps[] = {
        {"maximised from the middle of the screen", maximise},
        {"restored there", restore},
        {"moved to the screen's top-left corner", [&] { moveTo({0, 0}); }},
        {"maximised there, where only its size changes", maximise},
        {"restored there", restore},
        {"made taller", [&] { resizeTo(650); }},
        {"made shorter", [&] { resizeTo(490); }},
        {"made tall, as if maximised", [&] { resizeTo(700); }},
        {"moved back while still tall: the first half of openbox's restore", [&] { moveTo({centred, 100}); }},
        {"given back its height alone: the second half", [&] { resizeTo(490); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.take();
        expectDockedTo(window, fileWindow::instance());
        expectDockedTo(window, detailsWindow::instance());
        EXPECT_EQ(detailsWindow::instance().EditField1().height(), window.windowHeight() - 436);
    }
}

namespace {

// The window manager's report of where the window stands and its size (the
// part inside its frame), as the window system delivers it.
void windowManagerReports(Window1& window, const QRect& geometry)
{
    window.windowHandle()->setGeometry(geometry);
    QApplication::processEvents();
}

// The window manager's late answers to the drawers' moves from before the
// window's change: on X11 each tells Qt where the drawer stood when the
// window manager handled that move. They come on their own, or in one batch
// with a report of the window (`geometry`), which Qt takes in whole before
// the program hears of the window's report.
void earlierAnswersArrive(const std::map<const platform::Drawer*, QRect>& earlier, Window1& window,
                          const std::optional<QRect>& geometry = {})
{
    if (geometry)
        window.windowHandle()->setGeometry(*geometry);
    for (const auto& [drawer, place] : earlier)
        drawer->windowHandle()->setGeometry(place);
    QApplication::processEvents();
}

// The orders in which a window manager reports a change of the window from
// `from` to `to`: the reports it sends one by one.
struct ReportOrder {
    const char* what;
    std::function<std::vector<QRect>(const QRect& from, const QRect& to)> reports;
};

const ReportOrder reportOrders[] = {
    {"move first, then the size (openbox's restore)",
     [](const QRect& from, const QRect& to) {
         return std::vector<QRect>{QRect(to.topLeft(), from.size()), to};
     }},
    {"the size first, then the move (openbox's maximise)",
     [](const QRect& from, const QRect& to) {
         return std::vector<QRect>{QRect(from.topLeft(), to.size()), to};
     }},
    {"both in one step", [](const QRect&, const QRect& to) { return std::vector<QRect>{to}; }},
    {"a place a pixel off first, as the frame's borders change, then a late second report of the final place",
     [](const QRect&, const QRect& to) {
         return std::vector<QRect>{to.translated(-1, -1), to};
     }},
};

// Both drawers' rectangles, as they stand.
struct DrawerPlaces {
    QRect resources;
    QRect details;
    bool operator==(const DrawerPlaces&) const = default;
};

void PrintTo(const DrawerPlaces& places, std::ostream* out)
{
    *out << "resources " << testing::PrintToString(places.resources) << ", details "
         << testing::PrintToString(places.details);
}

DrawerPlaces drawerPlacesNow()
{
    return {fileWindow::instance().frameGeometry(), detailsWindow::instance().frameGeometry()};
}

// Each drawer against the window's frame as it finally stands, in values
// worked out from the frame alone: 12 under the window's top, 25 short of
// its height, and the drawer next to the window at each side touching the
// frame, over it nowhere while the room beside it takes both.
void expectStandingBy(Window1& window)
{
    const QRect frame = window.frameGeometry();
    SCOPED_TRACE(testing::Message() << "frame " << testing::PrintToString(frame) << ": "
                                    << testing::PrintToString(drawerPlacesNow()));
    int nearestLeft = wideScreen.left() - 1;
    int nearestRight = wideScreen.right() + 1;
    for (const platform::Drawer* drawer :
         {static_cast<platform::Drawer*>(&fileWindow::instance()), static_cast<platform::Drawer*>(&detailsWindow::instance())}) {
        const QRect place = drawer->frameGeometry();
        EXPECT_EQ(place.top(), window.windowTop() + 12);
        EXPECT_EQ(place.height(), window.windowHeight() - 25);
        EXPECT_FALSE(place.intersects(frame));
        if (place.left() > frame.right())
            nearestRight = std::min(nearestRight, place.left());
        else
            nearestLeft = std::max(nearestLeft, place.right());
    }
    ASSERT_TRUE(roomForBoth(frame.left() - wideScreen.left(), wideScreen.right() - frame.right()));
    // A side with a drawer has it against the frame: no gap, no overlap.
    if (nearestRight <= wideScreen.right()) {
        EXPECT_EQ(nearestRight, frame.right() + 1);
    }
    if (nearestLeft >= wideScreen.left()) {
        EXPECT_EQ(nearestLeft, frame.left() - 1);
    }
    EXPECT_EQ(detailsWindow::instance().EditField1().height(), window.windowHeight() - 436);
}

} // namespace

// However the window manager orders its reports of a maximise or a restore,
// and though its answers to the drawers' earlier moves come in late, each
// drawer ends where a move of the window to its final place puts it,
// measured from the window's final frame: never at the top or height of the
// state the window left, never a pixel over its border or apart from it.
TEST(DrawersAcrossTheScreen, TheyStandByTheWindowsFinalFrameHoweverTheWindowManagerReportsIt)
{
    ASSERT_EQ(testsupport::screenArea(), wideScreen) << "ctest gives this program its 1280 wide screen";
    Window1& window = centredWithBothOpen();
    const int centred = window.frameGeometry().left();
    const QMargins margins(window.geometry().left() - window.frameGeometry().left(),
                           window.geometry().top() - window.frameGeometry().top(),
                           window.frameGeometry().right() - window.geometry().right(),
                           window.frameGeometry().bottom() - window.geometry().bottom());
    // Maximised, the window keeps its width and takes the screen's height,
    // at the screen's left edge.
    const QRect maximised = QRect(wideScreen.left(), wideScreen.top(), window.frameGeometry().width(), wideScreen.height())
                                .marginsRemoved(margins);
    // A move of the window from elsewhere straight to a place: where the drawers then stand.
    const QRect elsewhere = window.geometry().translated(0, 40);
    std::vector<std::pair<const ReportOrder*, bool>> orderAndAnswers;
    for (const bool answersWithTheLastReport : {false, true})
        for (const ReportOrder& order : reportOrders)
            orderAndAnswers.emplace_back(&order, answersWithTheLastReport);
    const auto placesAfterAMoveTo = [&](const QRect& place) {
        windowManagerReports(window, elsewhere);
        windowManagerReports(window, place);
        return drawerPlacesNow();
    };

    // The frame at 90,150 leaves too little room at its left for the
    // resources drawer, so both stand at its right; centred, one stands at
    // each side, the details drawer narrowed.
    for (const int frameLeft : {90, centred}) {
        const QRect normal(QPoint(frameLeft + margins.left(), 150 + margins.top()), window.geometry().size());
        const DrawerPlaces movedToNormal = placesAfterAMoveTo(normal);
        const DrawerPlaces movedToMaximised = placesAfterAMoveTo(maximised);
        for (const auto& [order, answersWithTheLastReport] : orderAndAnswers) {
            SCOPED_TRACE(testing::Message() << "frame at " << frameLeft << ", 150; " << order->what << "; "
                                            << (answersWithTheLastReport ? "the late answers with the last report"
                                                                         : "the late answers on their own"));
            windowManagerReports(window, normal);
            for (const auto& [from, to, expected, what] :
                 {std::tuple{normal, maximised, movedToMaximised, "maximised"},
                  std::tuple{maximised, normal, movedToNormal, "restored"}}) {
                SCOPED_TRACE(what);
                const std::map<const platform::Drawer*, QRect> earlier{
                    {&fileWindow::instance(), fileWindow::instance().geometry()},
                    {&detailsWindow::instance(), detailsWindow::instance().geometry()}};
                const std::vector<QRect> reports = order->reports(from, to);
                for (size_t report = 0; report + 1 < reports.size(); ++report) {
                    windowManagerReports(window, reports[report]);
                    if (!answersWithTheLastReport)
                        earlierAnswersArrive(earlier, window);
                }
                if (answersWithTheLastReport)
                    earlierAnswersArrive(earlier, window, reports.back());
                else
                    windowManagerReports(window, reports.back());
                ASSERT_EQ(window.geometry(), to);
                expectStandingBy(window);
                EXPECT_EQ(drawerPlacesNow(), expected);
            }
        }
    }
}

// Narrowed where the room beside the window is short of its width, the
// details drawer gives up only the empty margin beyond its controls: the
// Food area, locked to the drawer's right and bottom edges, keeps its width
// as every other control keeps its place, also when the window grows taller
// and the Food area follows the drawer's bottom edge. Every control stays
// whole inside the drawer, with the drawer's narrowest margin beyond it.
TEST(DrawersAcrossTheScreen, NarrowedTheDetailsDrawerKeepsItsControlsWhereTheLayoutPutThem)
{
    ASSERT_EQ(testsupport::screenArea(), wideScreen) << "ctest gives this program its 1280 wide screen";
    Window1& window = mainWindowOnTheWideScreen();
    moveFrameTo(window, 0);
    openBoth(window, Order::ResourcesFirst);
    detailsWindow& details = detailsWindow::instance();
    ASSERT_EQ(details.width(), 276);
    const std::map<QString, ControlPlace> atFullWidth = controlPlaces(details);
    const auto expectWholeInside = [&] {
        const QRect inside(0, 0, details.width() - 4, details.height());
        for (const QWidget* control : details.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(inside.contains(control->geometry())) << control->objectName().toStdString();
    };
    const QPlainTextEdit& food = details.EditField1();

    // The room at the right of the frame, and so the drawer's width: from a
    // pixel short of its full width down to its narrowest.
    const int frameWidth = window.frameGeometry().width();
    for (const int room : {275, 265, detailsNarrowest}) {
        SCOPED_TRACE(testing::Message() << room << " pixels at the right of the window");
        moveFrameTo(window, wideScreen.right() + 1 - frameWidth - room);
        ASSERT_EQ(details.width(), room);
        EXPECT_EQ(controlPlaces(details), atFullWidth);
        expectWholeInside();

        const int foodHeight = food.height();
        window.setWindowHeight(600);
        EXPECT_GT(food.height(), foodHeight);
        EXPECT_EQ(controlPlaces(details), atFullWidth);
        expectWholeInside();
        window.setWindowHeight(490);
    }
}
