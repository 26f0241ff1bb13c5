/*
 * Checks the layout and behaviour of the `Window1` singleton: child geometries and initial texts,
 * a resize rule that lets only the height change, the clamping of the frame position on open,
 * toolbar order, captions, pictures and missing tips, and `Timer1` switching the average lights.
 * Every test works on the same `Window1::instance()`, so state set by one test stays for the next.
 * That includes visibility, size, position and `Globals::gShowIndicators`.
 */
#include "core/Globals.h"
#include "mainwindow/AutoButton.h"
#include "mainwindow/Window1.h"
#include "shell/Toolbar1.h"

#include "support/BundlePictures.h"
#include "support/Printers.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>
#include <QWindow>

#include <gtest/gtest.h>

TEST(Window1Layout, ControlsStandAtTheirPlaces)
{
    Window1& window = Window1::instance();
    // Each rectangle is x, y, width, height relative to the parent. `PushButton1` at y −149 with
    // height 20 ends at −129, which is above its parent's top edge.
    const struct { const char* name; QRect geometry; } controls[] = {
        {"TabPanel1", {170, 305, 556, 161}}, {"JournalFld", {228, 343, 469, 101}},
        {"AutoButton13", {185, 342, 32, 36}}, {"AutoButton14", {182, 380, 39, 39}},
        {"AutoButton15", {183, 415, 39, 33}}, {"ListBox1", {0, 25, 746, 259}},
        {"StaticText1", {114, 285, 36, 20}}, {"StaticText6", {472, 285, 37, 20}},
        {"Canvas2", {0, 0, 746, 26}}, {"StaticText13", {105, 3, 100, 20}}, {"StaticText15", {393, 3, 100, 20}},
        {"Separator9", {74, 0, 16, 26}}, {"Separator14", {650, 0, 16, 26}},
        {"StaticText16", {666, 285, 61, 20}}, {"StaticText20", {650, 3, 100, 20}},
        {"StaticText22", {614, 285, 39, 20}}, {"StaticText23", {545, 285, 36, 20}},
        {"Canvas4", {86, 289, 15, 15}}, {"Canvas11", {590, 289, 15, 15}},
        {"Separator1", {150, 289, 8, 11}}, {"Separator6", {510, 290, 8, 11}}, {"Separator8", {654, 289, 8, 11}},
        {"PushButton1", {514, -149, 80, 20}}, {"CalendarControl1", {19, 323, 135, 143}},
        {"BevelButton1", {6, 289, 30, 22}}, {"BevelButton2", {32, 289, 30, 22}},
    };
    for (const auto& control : controls) {
        // `findChild` matches by object name and searches all descendants, not only direct
        // children.
        auto* widget = window.findChild<QWidget*>(control.name);
        ASSERT_NE(widget, nullptr) << control.name;
        EXPECT_EQ(widget->geometry(), control.geometry) << control.name;
    }
    EXPECT_EQ(window.windowTitle(), "Quillbook");
    EXPECT_FALSE(window.PushButton1().isEnabled());
    EXPECT_EQ(window.PushButton1().text(), "Details");
    EXPECT_EQ(window.StaticText1().text(), "00.0");
    EXPECT_EQ(window.StaticText16().text(), "000");
    EXPECT_EQ(window.StaticText13().text(), "Breakfast");
    EXPECT_EQ(window.Timer1().period(), 50);
    EXPECT_EQ(window.Timer1().mode(), 0);
    EXPECT_EQ(window.TabPanel1().tabText(0), "Journal");
    EXPECT_EQ(window.ListBox1().columnCount(), 20);
    EXPECT_EQ(window.ListBox1().heading(7), "Before Bed");
    // Of the 20 columns, only the first ten take any width; columns 10 to 19 are collapsed to 0.
    for (int column = 10; column < 20; ++column)
        EXPECT_EQ(window.ListBox1().columnWidthActual(column), 0) << column;
    EXPECT_EQ(window.ListBox1().columnWidthActual(0), 82);
    EXPECT_EQ(window.AutoButton13().toolTip(), "Add date to journal");
    EXPECT_TRUE(window.AutoButton14().enabledIcon);
}

TEST(Window1Layout, SizeLimitsAndTheResizeRule)
{
    Window1& window = Window1::instance();
    window.show();
    // The content area is 746 by 490, the same width as `ListBox1` and `Canvas2`.
    EXPECT_EQ(window.windowWidth(), 746);
    EXPECT_EQ(window.windowHeight(), 490);
    // Raising the height from 490 to 700 adds 210, and that whole amount goes to `TabPanel1` (161
    // to 371) and `JournalFld` (101 to 311). `ListBox1` stays at 259.
    window.setWindowHeight(700);
    EXPECT_EQ(window.windowHeight(), 700);
    EXPECT_EQ(window.TabPanel1().height(), 161 + 210);
    EXPECT_EQ(window.JournalFld().height(), 101 + 210);
    EXPECT_EQ(window.ListBox1().height(), 259);
    window.setWindowWidth(900);
    // The width setter is ignored, so the width stays at 746.
    EXPECT_EQ(window.windowWidth(), 746);
    // The window itself, as the window manager sees it, has a fixed width:
    // neither dragging its edge nor maximising it widens it.
    const int frameWidth = window.width();
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_EQ(window.windowHandle()->minimumWidth(), frameWidth);
    EXPECT_EQ(window.windowHandle()->maximumWidth(), frameWidth);
    // Asking for 1200 is clamped back to the frame width.
    window.resize(1200, window.height());
    EXPECT_EQ(window.width(), frameWidth);
    EXPECT_EQ(window.windowWidth(), 746);
    // 490 acts as the minimum height: asking for 100 gives 490, and `TabPanel1` shrinks back to
    // its original 161.
    window.setWindowHeight(100);
    EXPECT_EQ(window.windowHeight(), 490);
    EXPECT_EQ(window.TabPanel1().height(), 161);
}

TEST(Window1Layout, WindowFrameRoundTripsAndOpenClampsTopAndLeft)
{
    Window1& window = Window1::instance();
    // Position set before `show` must read back unchanged afterwards.
    window.setWindowLeft(120);
    window.setWindowTop(80);
    window.show();
    EXPECT_EQ(window.windowLeft(), 120);
    EXPECT_EQ(window.windowTop(), 80);
    window.setWindowLeft(-40);
    window.setWindowTop(20);
    // `Event_Open` clamps the position: left −40 becomes 0 and top 20 becomes 50, so these are the
    // smallest values it allows.
    window.Event_Open();
    EXPECT_EQ(window.windowLeft(), 0);
    EXPECT_EQ(window.windowTop(), 50);
}

TEST(Window1Layout, ToolbarItemsInOrder)
{
    Toolbar1& toolbar = Window1::instance().Toolbar11();
    // `itemNames` gives the object names in toolbar order. `ToolItem1` sits second, with the
    // caption "Untitled".
    EXPECT_EQ(toolbar.itemNames(), (QStringList{"ResourcesBtn", "ToolItem1", "HeadingsBtn", "LogsBtn", "TeamMedBtn",
                                                "GraphBtn", "DailyBtn"}));
    QStringList captions;
    for (QAction* action : toolbar.actions())
        captions << action->text();
    EXPECT_EQ(captions, (QStringList{"Resources", "Untitled", "Headings", "Logs", "Team/Meds", "Graph", "Daily"}));
    EXPECT_TRUE(toolbar.ResourcesBtn->isEnabled());
}

// Each item shows the picture of its own file, and no tip: its help tag is empty.
TEST(Window1Layout, ToolbarItemsShowTheirPicturesAndNoTips)
{
    Window1& window = Window1::instance();
    window.show();
    Toolbar1& toolbar = window.Toolbar11();
    const struct { const char* item; const char* file; } pictures[] = {
        {"ResourcesBtn", "folderFiles.png"}, {"HeadingsBtn", "gear48.png"}, {"LogsBtn", "log.png"},
        {"TeamMedBtn", "firstAid.png"},      {"GraphBtn", "graphIcon.png"}, {"DailyBtn", "iCal.png"},
    };
    for (const auto& picture : pictures) {
        QAction* item = toolbar.item(QString::fromLatin1(picture.item));
        ASSERT_NE(item, nullptr) << picture.item;
        // `file` is the bundled picture. The icon is rendered at that picture's own size, so no
        // scaling changes its pixels before the comparison.
        const QImage file = testsupport::bundlePicture(QString::fromLatin1(picture.file));
        ASSERT_FALSE(file.isNull()) << picture.file;
        EXPECT_EQ(item->icon().pixmap(file.size()).toImage().convertToFormat(QImage::Format_ARGB32), file)
            << picture.item;

        QWidget* button = toolbar.widgetForAction(item);
        ASSERT_NE(button, nullptr) << picture.item;
        // Sends a synthetic tooltip request at (5, 5) inside the item's button, with the matching
        // global position, the way a hover would.
        QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(button, &hover);
        EXPECT_FALSE(QToolTip::isVisible()) << picture.item << " shows " << QToolTip::text().toStdString();
        // Hides any tip so the next item starts with none showing.
        QToolTip::hideText();
    }
    // `ToolItem1` has no picture at all.
    EXPECT_TRUE(toolbar.item(QStringLiteral("ToolItem1"))->icon().isNull());
}

TEST(Window1Layout, TimerShowsOrHidesTheAverageLights)
{
    Window1& window = Window1::instance();
    // With indicators on, one timer tick shows `Canvas4` through `Canvas11`.
    window.Timer1_Action();
    EXPECT_TRUE(window.isVisible());
    for (int number = 4; number <= 11; ++number)
        EXPECT_TRUE(window.Canvas(number).isVisible()) << number;
    // Turning `gShowIndicators` off makes the next tick hide all eight. The flag is not restored
    // afterwards.
    Globals::gShowIndicators = false;
    window.Timer1_Action();
    for (int number = 4; number <= 11; ++number)
        EXPECT_FALSE(window.Canvas(number).isVisible()) << number;
}
