/*
 * Checks PrefsWindow: which keys its threshold fields take, the beep on the rest, the values it
 * opens with from Globals, exact round trips of thresholds through text, and how its changes reach
 * the main window. Threshold and light changes restart the main window's Timer1 in mode 1, and its
 * single firing repaints the cells and re-bands the lights. ShownMainWindow counts those firings.
 * Every way of closing writes the preferences file.
 */
#include "app/App.h"
#include "averages/IndicatorLights.h"
#include "averages/PrefsWindow.h"
#include "core/Globals.h"
#include "core/PreferencesFile.h"
#include "mainwindow/Window1.h"
#include "platform/MenuCommands.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"
#include "shell/PrefsModule.h"

#include "support/DataFiles.h"
#include "support/DayTableFixture.h"
#include "support/Printers.h"
#include "support/ScriptedInteraction.h"
#include "support/WidgetTests.h"

#include <QTest>

#include <gtest/gtest.h>

using testsupport::scripted;

namespace {
// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    // Installs itself as the widget's event filter and returns false, so each paint is counted and
    // still delivered.
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The main window shown, as after the start, with its timer's actions counted.
struct ShownMainWindow {
    Window1& window = Window1::instance();
    int timerActions = 0;

    ShownMainWindow()
    {
        // Runs the timer's action once by hand, as the start would. This happens before the
        // wrapper is installed, so the run is not counted.
        window.Timer1_Action();
        auto original = window.Timer1().onAction;
        // Wraps the action so each firing is counted and then still does its original work.
        window.Timer1().onAction = [this, original] {
            ++timerActions;
            original();
        };
    }
};

QByteArray preferencesBytes()
{
    return testsupport::dataFileBytes(PreferencesFile::fileName());
}
} // namespace

TEST(PrefsWindow, ThresholdFieldsTakeOnlyDigitsPointsAndBackspace)
{
    // Only one-character texts pass: the ASCII digits, the point and backspace (character 8). A
    // digit from another script, the empty text and two characters all fail.
    const struct { QString key; bool taken; } cases[] = {
        {QStringLiteral("0"), true}, {QStringLiteral("5"), true}, {QStringLiteral("9"), true},
        {QStringLiteral("."), true}, {QString(QChar(8)), true},
        {QStringLiteral("-"), false}, {QStringLiteral(","), false}, {QStringLiteral(" "), false},
        {QStringLiteral("a"), false}, {QStringLiteral("e"), false}, {QStringLiteral("\r"), false},
        {QString(QChar(127)), false}, {QString(QChar(0x0661)), false}, {QString(), false},
        {QStringLiteral("12"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrefsWindow::acceptsThresholdKey(c.key), c.taken) << c.key.toStdString();
}

TEST(PrefsWindow, RejectedKeysBeepAndLeaveTheThresholdAlone)
{
    PrefsWindow& preferences = PrefsWindow::instance();
    preferences.show();
    QLineEdit& over = preferences.EditField1();
    over.setFocus();
    over.setCursorPosition(over.text().size());
    ASSERT_EQ(over.text(), QStringLiteral("13"));

    // Arrow and Delete keys go through the same filter, so they beep too.
    const Qt::Key rejected[] = {Qt::Key_Minus, Qt::Key_Comma, Qt::Key_Space, Qt::Key_A, Qt::Key_Return,
                                Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right};
    for (Qt::Key key : rejected)
        QTest::keyClick(&over, key);
    // One beep per rejected key, and the threshold and its global stay at 13.
    EXPECT_EQ(scripted().beeps, int(std::size(rejected)));
    EXPECT_EQ(over.text(), QStringLiteral("13"));
    EXPECT_EQ(Globals::gOver, 13.0);

    // Lone modifiers, focus moves and shortcuts never reach the handler.
    QTest::keyClick(&over, Qt::Key_Shift);
    QTest::keyClick(&over, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(scripted().beeps, int(std::size(rejected)));

    over.setCursorPosition(over.text().size());
    QTest::keyClick(&over, Qt::Key_Backspace);
    // After the second point the text is 1.2.3, yet gOver is 1.2, because the value read stops at
    // that point; points never beep.
    QTest::keyClicks(&over, QStringLiteral(".2.3"));
    EXPECT_EQ(over.text(), QStringLiteral("1.2.3"));
    EXPECT_EQ(Globals::gOver, 1.2);
    EXPECT_EQ(scripted().beeps, int(std::size(rejected)));
}

TEST(PrefsWindow, OpensWithGlobalsOnTheFirstTabWithTheFocusOutOfSight)
{
    // Globals are set before the window exists, so it opens showing them.
    Globals::gUnder = 2.5;
    Globals::gShowIndicators = false;
    Globals::gIncludeMeds = true;
    PrefsWindow& preferences = PrefsWindow::instance();
    preferences.show();
    QApplication::setActiveWindow(&preferences);
    EXPECT_EQ(preferences.EditField1().text(), QStringLiteral("13"));
    EXPECT_EQ(preferences.EditField2().text(), QStringLiteral("9"));
    EXPECT_EQ(preferences.EditField3().text(), QStringLiteral("5"));
    EXPECT_EQ(preferences.EditField4().text(), QStringLiteral("2.5"));
    EXPECT_FALSE(preferences.CheckBox1().isChecked());
    EXPECT_FALSE(preferences.CheckBox2().isChecked());
    EXPECT_TRUE(preferences.CheckBox3().isChecked());
    EXPECT_FALSE(preferences.CheckBox4().isChecked());
    EXPECT_EQ(preferences.TabPanel1().currentIndex(), 0);
    EXPECT_TRUE(preferences.CheckBox1().isVisible());
    EXPECT_FALSE(preferences.CheckBox2().isVisible());
    // The focus starts on EditField5, placed outside the window's rect.
    EXPECT_EQ(preferences.focusWidget(), &preferences.EditField5());
    EXPECT_FALSE(preferences.rect().intersects(preferences.EditField5().geometry()));

    // Keys typed at once go to the field out of sight: nothing changes, nothing beeps.
    QTest::keyClicks(preferences.focusWidget(), QStringLiteral("x7"));
    EXPECT_EQ(scripted().beeps, 0);
    EXPECT_EQ(Globals::gOver, 13.0);

    preferences.TabPanel1().setCurrentIndex(1);
    EXPECT_TRUE(preferences.CheckBox3().isVisible());
    EXPECT_FALSE(preferences.EditField1().isVisible());
}

TEST(PrefsWindow, ShowingAThresholdNeverChangesIt)
{
    // Values such as 0.1+0.2, 1/3 and 5.000000000000001 need every digit in their text, and the
    // comparisons are exact.
    const double values[] = {13, 7.5, 0.1 + 0.2, 1.0 / 3.0, 123456.789, 1e-7, 5.000000000000001, 0};
    for (double value : values) {
        Globals::gCaution = value;
        PrefsWindow& preferences = PrefsWindow::instance();
        EXPECT_EQ(platform::numberOf(preferences.EditField2().text()), value);
        EXPECT_EQ(Globals::gCaution, value);
        testsupport::closeWindow(preferences);
        // Feeding lines() back through readLines must give the same value, so saving and reading
        // lose nothing.
        PreferencesFile::readLines(PreferencesFile::lines());
        EXPECT_EQ(Globals::gCaution, value);
    }
}

// The averages row's lights follow a new threshold with the cells above
// them, so one value never shows two bands.
TEST(PrefsWindow, ThresholdChangeRepaintsTheCellsAndReBandsTheAverageLights)
{
    testsupport::writeDayTableFile({testsupport::fileLine("1/1/26", {"14"})});
    ShownMainWindow main;
    // 14 is above the Over of 13, so the band is TooHigh; column two has no values and so no
    // light.
    ASSERT_EQ(main.window.Canvas4().backdrop(), IndicatorLights::picture(IndicatorBands::TooHigh));
    ASSERT_EQ(main.window.Canvas5().backdrop(), nullptr);
    PaintCounter cells(*main.window.ListBox1().viewport());
    // Lets pending paints settle so the baseline count is stable.
    QTest::qWait(20);
    const int paintsBefore = cells.paints;

    PrefsWindow& preferences = PrefsWindow::instance();
    preferences.show();
    // Clearing the field already counts as a change: gOver becomes 0 and Timer1 starts waiting in
    // mode 1.
    preferences.EditField1().clear();
    EXPECT_EQ(Globals::gOver, 0.0);
    EXPECT_EQ(main.window.Timer1().mode(), 1);
    EXPECT_TRUE(main.window.Timer1().isWaiting());
    QTest::keyClicks(&preferences.EditField1(), QStringLiteral("15"));
    EXPECT_EQ(Globals::gOver, 15.0);

    // Each change started the wait anew; one repaint follows, 50 ms after the last.
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.timerActions == 1; }, 5000));
    QTest::qWait(20);
    EXPECT_TRUE(QTest::qWaitFor([&] { return cells.paints > paintsBefore; }, 5000));
    // Clearing and two keystrokes made three changes but only one firing.
    EXPECT_EQ(main.timerActions, 1);
    // With Over at 15, the cell value 14 and the day average 14 both band High, and the text is
    // unchanged.
    EXPECT_EQ(main.window.Canvas4().backdrop(), IndicatorLights::picture(IndicatorBands::High));
    EXPECT_EQ(main.window.Canvas11().backdrop(), IndicatorLights::picture(IndicatorBands::High));
    EXPECT_EQ(main.window.Canvas5().backdrop(), nullptr);
    EXPECT_TRUE(main.window.Canvas4().isVisible());
    EXPECT_EQ(main.window.StaticText1().text(), QStringLiteral("14.0"));
}

TEST(PrefsWindow, LightSwitchHidesAndShowsTheAverageLights)
{
    testsupport::writeDayTableFile({testsupport::fileLine("1/1/26", {"14"})});
    ShownMainWindow main;
    const platform::PictureRef light = main.window.Canvas11().backdrop();
    ASSERT_NE(light, nullptr);
    PrefsWindow& preferences = PrefsWindow::instance();
    preferences.show();

    // Turning indicators off hides every light canvas, 4 to 11, once the timer fires.
    QTest::mouseClick(&preferences.CheckBox1(), Qt::LeftButton);
    EXPECT_FALSE(Globals::gShowIndicators);
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.timerActions == 1; }, 5000));
    for (int number = 4; number <= 11; ++number)
        EXPECT_FALSE(main.window.Canvas(number).isVisible()) << number;

    preferences.CheckBox1().click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.timerActions == 2; }, 5000));
    EXPECT_TRUE(Globals::gShowIndicators);
    EXPECT_TRUE(main.window.Canvas11().isVisible());
    // Turned back on, the light shows the same picture it had before.
    EXPECT_EQ(main.window.Canvas11().backdrop(), light);
}

TEST(PrefsWindow, PrintOptionsChangeOnlyTheirSettings)
{
    Window1& window = Window1::instance();
    PrefsWindow& preferences = PrefsWindow::instance();
    preferences.show();
    preferences.CheckBox2().click();
    preferences.CheckBox4().click();
    EXPECT_TRUE(Globals::gIncludeExercise);
    EXPECT_FALSE(Globals::gIncludeMeds);
    EXPECT_TRUE(Globals::gIncludeFood);
    // Print options leave the main window alone: its timer is not started.
    EXPECT_FALSE(window.Timer1().isWaiting());
}

TEST(PrefsWindow, EveryWayOfClosingWritesThePreferencesFile)
{
    const struct { const char* name; std::function<void(PrefsWindow&)> close; } ways[] = {
        {"OK", [](PrefsWindow& window) { window.PushButton1().click(); }},
        {"close box", [](PrefsWindow& window) { window.close(); }},
        {"Quit", [](PrefsWindow&) { App::instance().quit(); }},
    };
    double over = 20;
    for (const auto& way : ways) {
        PrefsWindow& preferences = PrefsWindow::instance();
        preferences.show();
        // Each way types a new Over, 21, 22 then 23, so a file left from the previous way cannot
        // pass.
        preferences.EditField1().setText(platform::numberText(++over));
        preferences.CheckBox3().setChecked(true);
        way.close(preferences);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(PrefsWindow::hasInstance()) << way.name;
        // The second line is the Over just typed; the remaining lines are the other settings as
        // they stand.
        EXPECT_EQ(preferencesBytes(), QByteArray("true\n") + platform::numberText(over).toUtf8()
                                          + "\n9\n5\n3\ntrue\nfalse\nfalse\n")
            << way.name;
    }
}

TEST(PrefsWindow, PreferencesMenuItemShowsTheWindow)
{
    App::instance();
    EXPECT_TRUE(platform::menuCommands().dispatch(QStringLiteral("FilePreferences")));
    ASSERT_TRUE(PrefsWindow::hasInstance());
    EXPECT_TRUE(PrefsWindow::instance().isVisible());
    EXPECT_EQ(PrefsWindow::instance().windowTitle(), QStringLiteral("Preferences"));
    EXPECT_EQ(PrefsWindow::instance().size(), QSize(275, 347));
}
