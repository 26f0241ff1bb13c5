#pragma once

// What the exchange tests share: the main window, shown, with a day table of
// the test's own.
#include "core/Globals.h"
#include "exchange/archiveWindow.h"
#include "exchange/exportWindow.h"
#include "exchange/importWindow.h"
#include "mainwindow/Window1.h"
#include "platform/Fonts.h"

#include "support/DataFiles.h"
#include "support/DayTableFixture.h"
#include "support/ScriptedInteraction.h"
#include "support/WidgetTests.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace testsupport {

// The day-table report's font as it measures at 72 units per inch, read
// from the font alone.
inline QFontMetrics reportFontMetrics()
{
    QPrinter printer;
    printer.setResolution(72);
    return QFontMetrics(platform::font(QStringLiteral("Verdana"), 12), &printer);
}

class ExchangeTest : public ::testing::Test {
protected:
    void SetUp() override { window = &openMainWindow(); }

    platform::ListBox& list() { return window->ListBox1(); }

    // Days as a loaded table holds them: Averages and sort keys computed.
    void setDays(const std::vector<QStringList>& days)
    {
        list().deleteAllRows();
        for (const QStringList& cells : days)
            list().addRowCells(cells);
        window->doAverages();
        window->doSortColumns();
    }

    void select(std::initializer_list<int> rows)
    {
        list().clearSelection();
        for (const int row : rows)
            list().setSelected(row, true);
    }

    // Columns 0 to 9 of every row.
    std::vector<QStringList> visibleCells()
    {
        std::vector<QStringList> rows;
        for (int row = 0; row < list().rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < 10; ++column)
                cells << list().cell(row, column);
            rows.push_back(cells);
        }
        return rows;
    }

    QString path(const QString& name) { return folder.filePath(name); }

    Window1* window = nullptr;
    QTemporaryDir folder;
};

} // namespace testsupport
