/*
 * Exercises the App singleton through its effects: Apple events answered by ID, the fixed message
 * for an unhandled failure, quitting that closes every window, a single About box, Help items tied
 * to the site address, and saving the main window when quit comes before it is shown. Dialogs,
 * exits and opened URLs are read back from scripted(), and each window's lifetime is checked
 * through hasInstance().
 */
#include "app/App.h"
#include "mainwindow/Window1.h"
#include "shell/AboutWindow.h"
#include "shell/MenuBar1.h"
#include "shell/Site.h"

#include "support/ScriptedInteraction.h"

#include "platform/Folders.h"
#include "platform/MenuCommands.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

using testsupport::scripted;

TEST(App, AppleEventsAreAnsweredByTheirID)
{
    App& app = App::instance();
    // IDs are matched case by case: lowercase rapp is not answered and shows nothing, while
    // uppercase RAPP is.
    EXPECT_FALSE(app.Event_HandleAppleEvent("aevt", "rapp"));
    EXPECT_TRUE(scripted().messages.isEmpty());
    EXPECT_TRUE(app.Event_HandleAppleEvent("aevt", "odoc"));
    EXPECT_TRUE(app.Event_HandleAppleEvent("aevt", "RAPP"));
    EXPECT_FALSE(app.isQuitting());
    // Quit is chosen by the ID alone, whatever the event class. The call still returns false, yet
    // the app is then quitting with one exit code of 0.
    EXPECT_FALSE(app.Event_HandleAppleEvent("xxxx", "quit"));
    EXPECT_TRUE(app.isQuitting());
    EXPECT_EQ(scripted().exitCodes, std::vector<int>{0});
}

TEST(App, UnhandledFailureShowsTheFixedMessage)
{
    EXPECT_FALSE(App::instance().Event_UnhandledException("boom"));
    EXPECT_EQ(scripted().messages,
              QStringList{"An error has occured. You should quit Quillbook now to save your data."});
}

TEST(App, QuitClosesEveryWindowBeforeLeavingTheLoop)
{
    Window1& window = Window1::instance();
    window.show();
    AboutWindow::instance();
    App::instance().quit();
    EXPECT_FALSE(Window1::hasInstance());
    EXPECT_FALSE(AboutWindow::hasInstance());
    EXPECT_EQ(scripted().exitCodes, std::vector<int>{0});
    // Closing the main window asks to quit again; that changes nothing.
    App::instance().quit();
    // Still one exit code: a quit while already quitting records no second exit.
    EXPECT_EQ(scripted().exitCodes.size(), 1u);
}

TEST(App, ClosingTheMainWindowQuits)
{
    App& app = App::instance();
    Window1::instance().close();
    EXPECT_TRUE(app.isQuitting());
    EXPECT_EQ(scripted().exitCodes, std::vector<int>{0});
}

TEST(App, AboutTwiceLeavesOneAboutBox)
{
    App& app = App::instance();
    // The double negative asserts that dispatching the About command returned true.
    EXPECT_FALSE(platform::menuCommands().dispatch("FileAboutBrackenly", nullptr) == false);
    AboutWindow* first = &AboutWindow::instance();
    app.FileAboutBrackenly_Action();
    // A second About action hands back the same window rather than building another.
    EXPECT_EQ(&AboutWindow::instance(), first);
    int aboutBoxes = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<AboutWindow*>(widget) && widget->isVisible())
            ++aboutBoxes;
    EXPECT_EQ(aboutBoxes, 1);
    EXPECT_EQ(first->windowTitle(), "About Quillbook");
    EXPECT_EQ(first->size(), QSize(224, 209));
    EXPECT_EQ(first->StaticText1().text(), "Quillbook");
    EXPECT_EQ(first->StaticText2().text(), "v1.8.4");
    ASSERT_TRUE(first->Canvas1().backdrop());
    EXPECT_EQ(first->Canvas1().backdrop()->transparent(), 1);
    EXPECT_EQ(first->Canvas1().geometry(), QRect(83, 32, 59, 68));
    first->close();
    EXPECT_FALSE(AboutWindow::hasInstance());
    // Once closed, instance() builds a fresh About window on demand.
    EXPECT_NE(&AboutWindow::instance(), nullptr);
}

TEST(App, HelpItemsOpenTheMakersPagesWhenTheBuildNamesItsSite)
{
    Site::setAddress(QStringLiteral("https://www.quillbook.test/"));
    App::instance();
    MenuBar1& bar = MenuBar1::instance();
    bar.updateMenuItems(nullptr);
    EXPECT_TRUE(bar.item("HelpUsersGuide")->isEnabled());
    EXPECT_TRUE(bar.item("HelpSupportForum")->isEnabled());
    bar.item("HelpUsersGuide")->trigger();
    bar.item("HelpSupportForum")->trigger();
    ASSERT_EQ(scripted().openedUrls.size(), 2u);
    // The guide's address is the site address with docs/QuillbookGuide.pdf appended; for the forum
    // only the prefix is checked.
    EXPECT_EQ(scripted().openedUrls[0], QUrl("https://www.quillbook.test/docs/QuillbookGuide.pdf"));
    EXPECT_TRUE(scripted().openedUrls[1].toString().startsWith("https://www.quillbook.test/"));
}

TEST(App, WithoutASiteTheHelpItemsAreDisabledAndOpenNothing)
{
    // No address is set in this case, so both items stay disabled, and dispatching their commands
    // directly still opens nothing.
    App::instance();
    MenuBar1& bar = MenuBar1::instance();
    bar.updateMenuItems(nullptr);
    EXPECT_FALSE(bar.item("HelpUsersGuide")->isEnabled());
    EXPECT_FALSE(bar.item("HelpSupportForum")->isEnabled());
    platform::menuCommands().dispatch("HelpUsersGuide", nullptr);
    platform::menuCommands().dispatch("HelpSupportForum", nullptr);
    EXPECT_TRUE(scripted().openedUrls.empty());
}

TEST(App, QuitDuringTheHiddenStartStillClosesAndSavesTheMainWindow)
{
    // Event_Open leaves the main window hidden; quitting at that point must still destroy it and
    // write BKYWindowData.
    App::instance().Event_Open();
    ASSERT_FALSE(Window1::instance().isVisible());
    App::instance().quit();
    EXPECT_FALSE(Window1::hasInstance());
    EXPECT_TRUE(QFileInfo::exists(platform::Folders::dataFile("BKYWindowData")));
}
