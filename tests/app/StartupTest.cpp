/*
 * Checks that Event_Open creates the main window hidden with Timer1 in mode 1, and that the timer
 * firing later shows it at 746 by 490.
 */
#include "app/App.h"
#include "core/Globals.h"
#include "mainwindow/Window1.h"
#include "shell/FileTypes1.h"

#include "support/ScriptedInteraction.h"

#include <QTest>

#include <gtest/gtest.h>

TEST(Startup, MainWindowStaysHiddenUntilItsTimerFires)
{
    FileTypes1::initialise();
    App::instance().Event_Open();
    ASSERT_TRUE(Window1::hasInstance());
    Window1& window = Window1::instance();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.Timer1().mode(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isVisible(); }, 10000));
    EXPECT_EQ(window.windowWidth(), 746);
    EXPECT_EQ(window.windowHeight(), 490);
}
