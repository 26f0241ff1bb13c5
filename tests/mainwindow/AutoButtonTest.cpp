/*
 * Tests AutoButton by calling its event methods directly and checking two things: the order of its
 * MouseDown, Action and MouseUp callbacks, and which picture backdrop() shows. Each button comes
 * from openedButton, which sets its size, source picture and enabled state before Event_Open.
 * After opening, the button holds three pictures: enabledIcon, which is the source itself, plus
 * pressedIcon and disabledIcon, which are derived at the button's own size. Recorder logs the
 * callbacks so that whole press sequences, given as coordinates, can be compared against an
 * expected list.
 */
#include "mainwindow/AutoButton.h"

#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// A 32 x 36 button whose picture is a dark blue square on white.
platform::PictureRef symbolPicture()
{
    // The picture is 40 by 40, larger than the 32 by 36 button, so the size checks show that the
    // derived pictures are sized to the button. Pixel (10, 10) lies inside the painted square and
    // (1, 1) lies outside it.
    auto picture = platform::Picture::create(40, 40);
    QPainter painter(&picture->image());
    painter.fillRect(8, 8, 10, 10, QColor(20, 40, 160));
    painter.end();
    picture->changed();
    return picture;
}

struct Recorder {
    QStringList events;
    void attach(AutoButton& button)
    {
        // The lambdas capture this, so the Recorder must outlive every event fed to the button it
        // is attached to.
        button.MouseDown = [this] { events << "MouseDown"; };
        button.Action = [this] { events << "Action"; };
        button.MouseUp = [this] { events << "MouseUp"; };
    }
};

// The default argument is evaluated on each call, so every button gets a fresh picture.
std::unique_ptr<AutoButton> openedButton(bool enabled = true, platform::PictureRef picture = symbolPicture())
{
    auto button = std::make_unique<AutoButton>();
    button->setGeometry(0, 0, 32, 36);
    button->setBackdrop(picture);
    button->setButtonEnabled(enabled);
    button->Event_Open();
    return button;
}
} // namespace

TEST(AutoButton, DerivesPressedAndDisabledPicturesAtItsOwnSize)
{
    const auto source = symbolPicture();
    auto button = openedButton(true, source);
    ASSERT_TRUE(button->pressedIcon && button->disabledIcon);
    EXPECT_EQ(button->enabledIcon, source);
    // Opening leaves the source picture with transparent() equal to 1, the same as the two derived
    // pictures.
    EXPECT_EQ(source->transparent(), 1);
    for (const auto& derived : {button->pressedIcon, button->disabledIcon}) {
        EXPECT_EQ(derived->width(), 32);
        EXPECT_EQ(derived->height(), 36);
        EXPECT_EQ(derived->transparent(), 1);
    }
    const QColor symbol(source->pixel(10, 10));
    const QColor pressed(button->pressedIcon->pixel(10, 10));
    // The pressed picture is the source darkened by 0.2 in HSV value with its hue kept; background
    // pixels stay white.
    EXPECT_NEAR(pressed.valueF(), symbol.valueF() - 0.2, 0.01);
    EXPECT_NEAR(pressed.hsvHueF(), symbol.hsvHueF(), 0.01);
    EXPECT_EQ(button->pressedIcon->pixel(1, 1), qRgb(255, 255, 255));

    // The disabled picture keeps the source's colours and adds a mask: grey 125 over the symbol,
    // white elsewhere.
    EXPECT_EQ(button->disabledIcon->pixel(10, 10), source->pixel(10, 10));
    ASSERT_TRUE(button->disabledIcon->hasMask());
    EXPECT_EQ(button->disabledIcon->mask().pixel(10, 10), qRgb(125, 125, 125));
    EXPECT_EQ(button->disabledIcon->mask().pixel(1, 1), qRgb(255, 255, 255));
}

TEST(AutoButton, StockPicturesByType)
{
    AutoButton removeButton;
    removeButton.resize(42, 26);
    // Type 2 takes a stock picture from the resources. Type 4 has no picture, runs the open
    // callback instead, and declines presses.
    removeButton.ButtonType = 2;
    removeButton.Event_Open();
    ASSERT_TRUE(removeButton.backdrop());
    EXPECT_EQ(removeButton.backdrop(), platform::Pictures::fromResources("RemoveButton.tif"));
    EXPECT_TRUE(removeButton.pressedIcon && removeButton.disabledIcon);

    AutoButton none;
    none.ButtonType = 4;
    bool opened = false;
    none.open = [&] { opened = true; };
    none.Event_Open();
    EXPECT_FALSE(none.backdrop());
    EXPECT_FALSE(none.pressedIcon);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(none.Event_MouseDown(5, 5));
}

TEST(AutoButton, PressRules)
{
    const struct {
        const char* name;
        // On a 32-wide, 36-high button, x = 0, x = 32 and y = 37 all count as outside. Releasing
        // on an edge without dragging still fires MouseUp, though without Action. Dragging out and
        // then releasing outside fires only MouseDown.
        std::vector<std::tuple<char, int, int>> mouse;   // d(own), m(ove), u(p)
        QStringList events;
    } cases[] = {
        {"press and release inside", {{'d', 5, 5}, {'u', 5, 5}}, {"MouseDown", "Action", "MouseUp"}},
        {"drag out and release outside", {{'d', 5, 5}, {'m', -3, 5}, {'u', -3, 5}}, {"MouseDown"}},
        {"drag out and back in", {{'d', 5, 5}, {'m', 40, 5}, {'m', 5, 5}, {'u', 5, 5}}, {"MouseDown", "Action", "MouseUp"}},
        {"release on the left edge", {{'d', 5, 5}, {'u', 0, 5}}, {"MouseDown", "MouseUp"}},
        {"release on the right edge", {{'d', 5, 5}, {'u', 32, 5}}, {"MouseDown", "MouseUp"}},
        {"drag below", {{'d', 5, 5}, {'m', 5, 37}, {'u', 5, 37}}, {"MouseDown"}},
    };
    for (const auto& c : cases) {
        auto button = openedButton();
        Recorder recorder;
        recorder.attach(*button);
        for (const auto& [kind, x, y] : c.mouse) {
            if (kind == 'd') button->Event_MouseDown(x, y);
            if (kind == 'm') button->Event_MouseDrag(x, y);
            if (kind == 'u') button->Event_MouseUp(x, y);
        }
        EXPECT_EQ(recorder.events, c.events) << c.name;
    }
}

TEST(AutoButton, PicturesFollowThePress)
{
    auto button = openedButton();
    EXPECT_EQ(button->backdrop(), button->enabledIcon);
    EXPECT_TRUE(button->Event_MouseDown(5, 5));
    EXPECT_EQ(button->backdrop(), button->pressedIcon);
    button->Event_MouseDrag(-1, 5);
    EXPECT_EQ(button->backdrop(), button->enabledIcon);
    button->Event_MouseDrag(0, 5);   // on the edge line nothing changes
    EXPECT_EQ(button->backdrop(), button->enabledIcon);
    button->Event_MouseDrag(1, 1);
    EXPECT_EQ(button->backdrop(), button->pressedIcon);
    button->Event_MouseUp(5, 5);
    EXPECT_EQ(button->backdrop(), button->enabledIcon);
}

TEST(AutoButton, DisabledButtonDeclinesPressesUntilEnabledAndRepainted)
{
    auto button = openedButton(false);
    Recorder recorder;
    recorder.attach(*button);
    EXPECT_EQ(button->backdrop(), button->disabledIcon);
    EXPECT_FALSE(button->Event_MouseDown(5, 5));
    EXPECT_TRUE(recorder.events.isEmpty());

    button->setButtonEnabled(true);
    // The enabled picture does not appear when setButtonEnabled is called, only at the next
    // Event_Paint, which here runs after mePainted is cleared.
    button->mePainted = false;
    button->Event_Paint();
    EXPECT_EQ(button->backdrop(), button->enabledIcon);
    EXPECT_TRUE(button->Event_MouseDown(5, 5));
    button->Event_MouseUp(5, 5);
    EXPECT_EQ(recorder.events, (QStringList{"MouseDown", "Action", "MouseUp"}));
}

TEST(AutoButton, DisabledDuringAPressStillActsAndShowsDisabledAtNextPaint)
{
    auto button = openedButton();
    Recorder recorder;
    recorder.attach(*button);
    button->Event_MouseDown(5, 5);
    // Disabling the button mid-press still lets the release fire Action. The picture stays pressed
    // until the next paint shows the disabled one.
    button->setButtonEnabled(false);
    button->Event_MouseUp(5, 5);
    EXPECT_EQ(recorder.events, (QStringList{"MouseDown", "Action", "MouseUp"}));
    EXPECT_EQ(button->backdrop(), button->pressedIcon);
    button->Event_Paint();
    EXPECT_EQ(button->backdrop(), button->disabledIcon);
}

TEST(AutoButton, ToggleModeKeepsThePressedPictureUntilTheNextPress)
{
    auto button = openedButton();
    button->Toggle = true;
    Recorder recorder;
    recorder.attach(*button);
    button->Event_MouseDown(5, 5);
    button->Event_MouseUp(5, 5);
    EXPECT_TRUE(button->toggleOn);
    EXPECT_EQ(button->backdrop(), button->pressedIcon);
    button->Event_Paint();
    EXPECT_EQ(button->backdrop(), button->pressedIcon);
    // In toggle mode the second press returns false, clears toggleOn and restores the enabled
    // picture. That press fires MouseDown and MouseUp without Action, even though Event_MouseUp is
    // never called.
    EXPECT_FALSE(button->Event_MouseDown(5, 5));
    EXPECT_FALSE(button->toggleOn);
    EXPECT_EQ(button->backdrop(), button->enabledIcon);
    EXPECT_EQ(recorder.events, (QStringList{"MouseDown", "Action", "MouseUp", "MouseDown", "MouseUp"}));
}

TEST(AutoButton, RealClicksReachTheButton)
{
    auto button = openedButton();
    int actions = 0;
    button->Action = [&] { ++actions; };
    button->show();
    // A real mouse click delivered through Qt reaches the button's Action once. Event_KeyDown
    // returns false for a key press.
    QTest::mouseClick(button.get(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(button->Event_KeyDown(QChar('a')));
}
