#include "platform/Interaction.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// Every window type shares the bits of a plain window; a menu, a tool tip or
// a splash screen on screen is never taken for the window a dialog stands over.
TEST(DialogParent, NeverAMenuOrAnotherPassingWindow)
{
    const struct {
        const char* what;
        Qt::WindowType type;
        bool withMainWindow;
    } cases[] = {
        {"a menu alone", Qt::Popup, false},
        {"a menu over the main window", Qt::Popup, true},
        {"a tool tip alone", Qt::ToolTip, false},
        {"a splash screen beside the main window", Qt::SplashScreen, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        QMainWindow main;
        if (row.withMainWindow) {
            main.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        }
        QWidget passing(nullptr, row.type);
        passing.resize(120, 80);
        passing.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&passing));
        passing.activateWindow();
        QApplication::processEvents();
        EXPECT_EQ(platform::dialogParent(), row.withMainWindow ? &main : nullptr);
    }
}

TEST(DialogParent, AMenuShownAsAPopupIsPassedOver)
{
    QMainWindow main;
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    QMenu menu(&main);
    menu.addAction(QStringLiteral("Item"));
    menu.popup(main.geometry().center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    EXPECT_EQ(platform::dialogParent(), &main);
    menu.close();
}

// A message that comes before any window is on screen waits for the first
// one on the event loop, asleep, and stands over it as soon as it shows: the
// wait is given far longer than the window takes, and a timer halfway through
// it tells whether the window's showing or the end of the wait ended it.
TEST(MessageParent, WaitsForTheFirstWindowWithoutSpinning)
{
    ASSERT_EQ(platform::dialogParent(), nullptr);
    QMainWindow main;
    QTimer::singleShot(400, &main, [&main] { main.show(); });
    bool waitedOut = false;
    QTimer halfway;
    halfway.setSingleShot(true);
    halfway.setTimerType(Qt::PreciseTimer);
    halfway.callOnTimeout([&waitedOut] { waitedOut = true; });
    halfway.start(30000);
    int turns = 0;
    const QMetaObject::Connection counting
        = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [&turns] { ++turns; });
    QElapsedTimer clock;
    clock.start();
    QWidget* parent = platform::messageParent(60000);
    QObject::disconnect(counting);
    EXPECT_EQ(parent, &main);
    EXPECT_GE(clock.elapsed(), 350);
    EXPECT_FALSE(waitedOut);
    // Asleep, the event loop turns once for each thing that happens; a loop
    // of its own that keeps asking would turn thousands of times in 400 ms.
    EXPECT_LT(turns, 200);
}

TEST(MessageParent, WithoutAnyWindowItStandsAloneAfterTheWait)
{
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(platform::messageParent(200), nullptr);
    EXPECT_GE(clock.elapsed(), 190);
}

// A message names files and texts of the person's own: markup in them shows
// as typed and loads nothing.
TEST(DesktopMessages, ShowTheirTextAsPlainText)
{
    QMainWindow main;
    main.show();
    const QString text = u"Quillbook could not save \"<img src=/dev/zero>.csv\"."_qs;
    const auto formatOfNextBox = [&text](const std::function<void(platform::DesktopInteraction&)>& show) {
        Qt::TextFormat format = Qt::AutoText;
        QString shown;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            format = box->textFormat();
            shown = box->text();
            box->reject();
        });
        platform::DesktopInteraction desktop;
        show(desktop);
        EXPECT_EQ(shown, text);
        return format;
    };
    EXPECT_EQ(formatOfNextBox([&text](auto& desktop) { desktop.showMessage(text); }), Qt::PlainText);
    EXPECT_EQ(formatOfNextBox([&text](auto& desktop) { EXPECT_FALSE(desktop.askQuitAnyway(text)); }), Qt::PlainText);
}

// A window beside the main one prints: its page-setup and print dialogs
// stand over it, one after the other, and it is the active window again
// once they have closed, whether they were confirmed or cancelled. Between
// one dialog and the next, no window is active until the window manager
// gives the focus back; the main window must not take the next dialog then.
TEST(DesktopPrinting, DialogsStandOverTheWindowThatAskedAndLeaveItInFront)
{
    QMainWindow main;
    main.show();
    QWidget team(nullptr, Qt::Window);
    team.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&team));
    team.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&team));

    std::vector<QWidget*> parents;
    const auto answerNextDialog = [&parents](bool confirm) {
        QTimer::singleShot(0, [&parents, confirm] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            parents.push_back(dialog->parentWidget());
            confirm ? dialog->accept() : dialog->reject();
        });
    };
    // The focus on its way back from a closed dialog, as on a desktop.
    const auto noWindowActiveYet = [] { QApplication::setActiveWindow(nullptr); };
    platform::DesktopInteraction desktop;
    platform::PageSetup setup;
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
        parents.clear();
        answerNextDialog(confirm);
        EXPECT_EQ(desktop.runPageSetup(setup), confirm);
        noWindowActiveYet();
        answerNextDialog(confirm);
        const bool printed = desktop.runPrintDialog(&setup) != nullptr;
        EXPECT_EQ(printed, confirm);
        noWindowActiveYet();
        answerNextDialog(false);
        EXPECT_EQ(desktop.runPrintToPdfDialog(&setup, QStringLiteral("schedule.pdf")), nullptr);
        noWindowActiveYet();
        EXPECT_EQ(parents, (std::vector<QWidget*>{&team, &team, &team}));
        EXPECT_TRUE(QTest::qWaitForWindowActive(&team));
    }
}
