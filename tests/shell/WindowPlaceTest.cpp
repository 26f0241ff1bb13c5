// Where the main window opens from the place its geometry file keeps, on a
// screen of 1280 x 1024: always where a person can reach it, whatever the
// file holds, and what it saves at quit is a place the next start takes as
// it stands.
#include "app/App.h"
#include "mainwindow/Window1.h"

#include "support/DataFiles.h"
#include "support/DayTableFixture.h"
#include "support/Printers.h"
#include "support/WidgetTests.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <optional>

#include <gtest/gtest.h>

using testsupport::dataFileBytesNamed;
using testsupport::writeDataFile;

namespace {
const QRect screenArea(0, 0, 1280, 1024);
const QString windowData = QStringLiteral("BKYWindowData");

QRect placeOf(const Window1& window)
{
    return {window.windowLeft(), window.windowTop(), window.windowWidth(), window.windowHeight()};
}

// Shows the window as the program's start does and waits until the window
// system has it on the screen (where its frame is judged once more).
void showOnScreen(Window1& window)
{
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
}

// A start of the program with this geometry file, up to the window standing
// on the screen.
Window1& startWith(const QByteArray& file)
{
    writeDataFile(windowData, file);
    Window1& window = Window1::instance();
    showOnScreen(window);
    return window;
}

// The geometry file as the last quit left it: four whole numbers in decimal
// digits, one a line; nothing when it is not so.
std::optional<QRect> savedPlace()
{
    const QStringList lines = QString::fromLatin1(dataFileBytesNamed(windowData)).split(u'\n');
    static const QRegularExpression wholeNumber(QStringLiteral("^-?[0-9]{1,9}$"));
    if (lines.size() != 5 || !lines[4].isEmpty())
        return std::nullopt;
    for (int line = 0; line < 4; ++line)
        if (!wholeNumber.match(lines[line]).hasMatch())
            return std::nullopt;
    return QRect(lines[0].toInt(), lines[1].toInt(), lines[2].toInt(), lines[3].toInt());
}

// Where a person reaches the window: its whole frame within the screen's
// available area (or, for a place kept as the person left it, at least
// 50 px of its title bar), under the open handler's limits.
void expectWithinReach(const Window1& window, bool whole = true)
{
    const QRect frame = window.frameGeometry();
    if (whole) {
        EXPECT_TRUE(screenArea.contains(frame)) << testing::PrintToString(frame);
    } else {
        const QRect titleBar(frame.left(), frame.top(), frame.width(), 1);
        EXPECT_GE(screenArea.intersected(titleBar).width(), 50) << testing::PrintToString(frame);
    }
    EXPECT_GE(window.windowTop(), 50);
    EXPECT_GE(window.windowLeft(), 0);
    EXPECT_EQ(window.windowWidth(), 746);
}

struct SavedPlace {
    const char* name;
    QByteArray file;
    // Parts of the place that must come out as stated; the rest is free
    // within the screen.
    std::optional<int> left;
    std::optional<int> top;
    std::optional<int> height;
    // A place kept as it stands though part of the frame is off the screen.
    bool partlyOff = false;
};

const SavedPlace savedPlaces[] = {
    {"on the screen", "130\n140\n746\n600\n", 130, 140, 600},
    {"at the top left", "0\n50\n746\n490\n", 0, 50, 490},
    {"above and left of the screen", "-40\n20\n746\n500\n", 0, 50, 500},
    {"left of the screen, under its top", "-20\n10\n746\n490\n", 0, 50, 490},
    {"on the right edge, a grip of the title bar showing", "1180\n300\n746\n490\n", 1180, 300, 490, true},
    {"reaching below the screen's bottom", "200\n700\n746\n600\n", 200, 700, 600, true},
    {"on a screen right of this one, gone", "3000\n200\n746\n600\n", std::nullopt, 200, 600},
    {"on a screen below this one, gone", "100\n1500\n746\n600\n", 100, std::nullopt, 600},
    {"huge", "99999999999999999999\n99999999999999999999\n99999999999999999999\n99999999999999999999\n",
     std::nullopt, 50, std::nullopt},
    {"eleven nines", "99999999999\n99999999999\n99999999999\n99999999999\n", std::nullopt, 50, std::nullopt},
    {"negative", "-99999999999\n-99999999999\n-99999999999\n-99999999999\n", 0, 50, 490},
    {"1e300", "1e300\n1e300\n1e300\n1e300\n", std::nullopt, 50, std::nullopt},
    {"-1e300", "-1e300\n-1e300\n-1e300\n-1e300\n", 0, 50, 490},
    {"not numbers", "nan\ninf\n-inf\nwindow\n", 0, 50, 490},
    {"two lines", "200\n300\n", 200, 300, 490},
    {"text and a fraction", "abc\n\n900\n10.6\n", 0, 50, 490},
    {"larger than the screen", "100\n80\n746\n2000\n", 100, 50, std::nullopt},
    {"as tall as the screen", "100\n60\n746\n1024\n", 100, 50, std::nullopt},
    // What a quit while maximised saved before: the maximised window of a
    // window manager's 1280 x 1024 screen (1,005 px under the title bar, the
    // content 921 of them), which the top limit of 50 pushes off the bottom.
    {"saved while maximised", "0\n19\n746\n921\n", std::nullopt, 50, std::nullopt},
};

void PrintTo(const SavedPlace& saved, std::ostream* out)
{
    *out << saved.name;
}

class WindowPlace : public testing::TestWithParam<SavedPlace> {};
} // namespace

TEST(WindowPlaceScreen, IsTheAreaTheseTestsStandOn)
{
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    EXPECT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), screenArea);
}

TEST_P(WindowPlace, OpensWithinReachAndSavesAPlaceTheNextStartKeeps)
{
    const SavedPlace& saved = GetParam();
    writeDataFile(windowData, saved.file);
    // The place the open handler gives, before the window system has the
    // window (the offscreen one, like a window manager, may then keep a
    // frame's edge on the screen).
    Window1& window = Window1::instance();
    const QRect opened = placeOf(window);
    if (saved.left) {
        EXPECT_EQ(opened.left(), *saved.left);
    }
    if (saved.top) {
        EXPECT_EQ(opened.top(), *saved.top);
    }
    if (saved.height) {
        EXPECT_EQ(opened.height(), *saved.height);
    }
    showOnScreen(window);
    expectWithinReach(window, !saved.partlyOff);
    if (!saved.height) {
        // Too tall a window is made as tall as the screen lets it, not
        // shrunk to its smallest.
        EXPECT_GT(window.frameGeometry().bottom(), screenArea.bottom() - 20)
            << testing::PrintToString(window.frameGeometry());
    }
    const QRect shown = placeOf(window);

    App::instance().quit();
    const std::optional<QRect> place = savedPlace();
    ASSERT_TRUE(place) << dataFileBytesNamed(windowData).toStdString();
    EXPECT_EQ(*place, shown);

    // The next start stands where this one did, and saves the same again.
    Window1& next = Window1::instance();
    EXPECT_EQ(placeOf(next), shown);
    showOnScreen(next);
    EXPECT_EQ(placeOf(next), shown);
    testsupport::closeWindow(next);
    EXPECT_EQ(savedPlace(), shown);
}

INSTANTIATE_TEST_SUITE_P(SavedPlaces, WindowPlace, testing::ValuesIn(savedPlaces),
                         [](const testing::TestParamInfo<SavedPlace>& info) {
                             return QString::fromLatin1(info.param.name)
                                 .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"))
                                 .toStdString();
                         });

TEST(WindowPlaceRuns, FrameComesBackWhereItWasLeft)
{
    Window1& first = startWith({});
    first.setWindowLeft(130);
    first.setWindowTop(140);
    first.setWindowHeight(600);
    const QRect frame = placeOf(first);
    EXPECT_EQ(frame, QRect(130, 140, 746, 600));

    // Several runs in a row: the window must not creep by its title bar.
    for (int run = 0; run < 3; ++run) {
        testsupport::closeWindow(Window1::instance());
        Window1& next = startWith(dataFileBytesNamed(windowData));
        EXPECT_EQ(placeOf(next), frame);
    }
    EXPECT_EQ(dataFileBytesNamed(windowData), QByteArray("130\n140\n746\n600\n"));
}

// The frame a window manager puts round the window is known only once the
// window is on the screen: a window whose content fits under the top limit
// but whose frame then runs past the screen's bottom is made to fit.
TEST(WindowPlaceFrame, AFrameRunningPastTheBottomOnceShownIsMadeToFit)
{
    Window1& first = startWith({});
    const int chrome = first.height() - first.windowHeight();
    const int frame = first.frameGeometry().height() - first.height();
    ASSERT_GT(frame, 0) << "the offscreen platform gives windows a frame";
    testsupport::closeWindow(first);

    // Under the top limit of 50 the content and its toolbar fill the screen
    // to its bottom edge; the frame below runs past it.
    const int fillsTheScreen = screenArea.height() - 50 - chrome;
    writeDataFile(windowData, QByteArray("100\n50\n746\n") + QByteArray::number(fillsTheScreen) + "\n");
    Window1& window = Window1::instance();
    EXPECT_EQ(placeOf(window), QRect(100, 50, 746, fillsTheScreen));
    showOnScreen(window);
    expectWithinReach(window);
    EXPECT_EQ(window.windowLeft(), 100);
    EXPECT_EQ(window.frameGeometry().bottom(), screenArea.bottom());
}

// A window quit while maximised comes back at the place and size it had
// before, not maximised; one maximised from an out-of-reach start comes back
// where the start brought it.
TEST(WindowPlaceMaximised, QuitWhileMaximisedOpensAtThePlaceBefore)
{
    const struct {
        QByteArray file;
        std::optional<QRect> before;
    } starts[] = {
        {"130\n140\n746\n600\n", QRect(130, 140, 746, 600)},
        {"3000\n200\n746\n32000\n", std::nullopt},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(start.file.toStdString());
        Window1& window = startWith(start.file);
        const QRect before = placeOf(window);
        if (start.before) {
            EXPECT_EQ(before, *start.before);
        }
        window.showMaximized();
        QApplication::processEvents();
        ASSERT_TRUE(window.isMaximized());
        ASSERT_NE(placeOf(window), before);

        testsupport::closeWindow(window);
        EXPECT_EQ(savedPlace(), before);
        Window1& next = startWith(dataFileBytesNamed(windowData));
        EXPECT_FALSE(next.isMaximized());
        EXPECT_EQ(placeOf(next), before);
        expectWithinReach(next);
        testsupport::closeWindow(next);
    }
}

// Moved out of reach while running (a window manager lets a window go almost
// wholly off the screen), the window saves a place within reach.
TEST(WindowPlaceMoved, AWindowMovedOffTheScreenSavesAPlaceWithinReach)
{
    Window1& window = startWith("130\n140\n746\n600\n");
    window.setWindowLeft(1270);
    QApplication::processEvents();
    App::instance().quit();
    const std::optional<QRect> place = savedPlace();
    ASSERT_TRUE(place);
    EXPECT_EQ(place->top(), 140);
    EXPECT_EQ(place->height(), 600);
    Window1& next = startWith(dataFileBytesNamed(windowData));
    EXPECT_EQ(placeOf(next), *place);
    expectWithinReach(next);
}
