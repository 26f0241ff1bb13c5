#pragma once

// Keys and clicks as a person gives them to the lists of the real windows.
#include "platform/ListBox.h"
#include "records/InfoWindow.h"
#include "support/DataFiles.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace testsupport {

// Typed where the keyboard focus is; <Esc>, <Return>, <Tab>, <ShiftTab>,
// <Up>, <Down>, <Left>, <Right>, <SelectAll>, <Backspace> and <Alt5> are
// keys, every other character is typed as it is.
inline void pressKeys(const QString& keys)
{
    static const QRegularExpression token(QStringLiteral("<(\\w+)>|."));
    static const std::pair<const char16_t*, std::pair<Qt::Key, Qt::KeyboardModifiers>> named[] = {
        {u"Esc", {Qt::Key_Escape, {}}},        {u"Return", {Qt::Key_Return, {}}},
        {u"Tab", {Qt::Key_Tab, {}}},           {u"ShiftTab", {Qt::Key_Backtab, Qt::ShiftModifier}},
        {u"Up", {Qt::Key_Up, {}}},             {u"Down", {Qt::Key_Down, {}}},
        {u"Left", {Qt::Key_Left, {}}},         {u"Right", {Qt::Key_Right, {}}},
        {u"SelectAll", {Qt::Key_A, Qt::ControlModifier}}, {u"Backspace", {Qt::Key_Backspace, {}}},
        {u"Alt5", {Qt::Key_5, Qt::AltModifier}},
    };
    for (auto it = token.globalMatch(keys); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "before " << match.captured(0).toStdString();
        const QString key = match.captured(1);
        if (key.isEmpty()) {
            QTest::keyClicks(focus, match.captured(0));
            continue;
        }
        const auto found = std::find_if(std::begin(named), std::end(named),
                                        [&key](const auto& entry) { return key == entry.first; });
        ASSERT_NE(found, std::end(named)) << "no key " << key.toStdString();
        QTest::keyClick(focus, found->second.first, found->second.second);
    }
}

// The focused control by the name the window gives it, or of the nearest
// control that holds it (a tab panel's bar); "editor" while a cell's editor
// of the list has it.
inline QString focusName(const platform::ListBox& list)
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus == list.activeCell())
        return QStringLiteral("editor");
    while (focus && (focus->objectName().isEmpty() || focus->objectName().startsWith(u"qt_")))
        focus = focus->parentWidget();
    return focus ? focus->objectName() : QStringLiteral("nothing");
}

inline void clickCell(platform::ListBox& list, int row, int column, Qt::KeyboardModifiers modifiers = {})
{
    const QPoint at = list.visualRect(list.model()->index(row, column)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, at);
    QApplication::processEvents();
}

// Team/Meds shown on a tab (0 the contacts, 1 the schedule), its schedule
// read from a file of one medication: "Insulin", "10 u", "8am".
inline InfoWindow& openTeamMeds(int tab)
{
    writeDataFile(QStringLiteral("BKYMedications"), "Insulin@#@10 u@#@8am\n");
    InfoWindow& window = InfoWindow::instance();
    window.show();
    window.activateWindow();
    window.TabPanel1().setCurrentIndex(tab);
    QApplication::processEvents();
    return window;
}

} // namespace testsupport
