#pragma once

// The main window's drawers as a user reaches them: toolbar clicks, clicks
// on day-table rows and on picture buttons.
#include "mainwindow/Window1.h"
#include "shell/Toolbar1.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTest>

namespace testsupport {

inline void clickToolbar(Window1& window, const QString& item)
{
    QWidget* button = window.Toolbar11().widgetForAction(window.Toolbar11().item(item));
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
}

// The part of the screen windows may take. On the test screen (800 wide)
// the main window leaves room for neither drawer beside it.
inline QRect screenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A click on the row's Average cell, which opens neither an editor nor the date picker.
inline void clickRow(Window1& window, int row, Qt::KeyboardModifiers modifiers = {})
{
    platform::ListBox& list = window.ListBox1();
    const QRect cell = list.visualRect(list.model()->index(row, 8));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, cell.center());
    QApplication::processEvents();
}

// The button is clicked as the person sees it: after its latest repaint.
inline void clickButton(QWidget& button)
{
    QApplication::processEvents();
    QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
    QApplication::processEvents();
}

} // namespace testsupport
