#pragma once

// Shared by the graph window's tests: a main window whose day table the test
// fills, the graph reached through the toolbar, and readings of what a chart
// draws on a recording context.
#include "chart/GTGraph.h"
#include "chart/RecordingContext.h"
#include "core/Globals.h"
#include "core/HeadingsFile.h"
#include "graphwindow/GrafThingWindow.h"
#include "mainwindow/AutoButton.h"
#include "mainwindow/Window1.h"
#include "shell/Toolbar1.h"

#include "support/DataFiles.h"
#include "support/DayTableFixture.h"
#include "support/ScriptedInteraction.h"
#include "support/WidgetTests.h"

#include <QAction>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

inline void PrintTo(const QColor& color, std::ostream* out)
{
    *out << "(" << color.red() << ", " << color.green() << ", " << color.blue() << ")";
}

namespace graphtest {

using Kind = chart::RecordedOperation::Kind;

// One day of the table: date, the seven readings, Average, Weight.
struct Day {
    QString date;
    QStringList readings;
    QString average;
    QString weight;
};

// A realistic month in mmol/L: every reading taken but a few, a weight most days.
inline std::vector<Day> month()
{
    std::vector<Day> days;
    const double base[] = {5.8, 9.4, 6.2, 10.1, 6.8, 11.2, 7.4};
    for (int d = 0; d < 31; ++d) {
        Day day{QStringLiteral("3/%1/26").arg(d + 1), {}, {}, {}};
        double sum = 0;
        int count = 0;
        for (int i = 0; i < 7; ++i) {
            if ((d * 7 + i) % 17 == 5) {
                day.readings << QString();
                continue;
            }
            const double value = base[i] + 2.5 * std::sin(d * 0.9 + i * 1.7);
            day.readings << QString::number(value, 'f', 1);
            sum += day.readings.last().toDouble();
            ++count;
        }
        day.average = QString::number(sum / count, 'f', 1);
        if (d % 3 != 1)
            day.weight = QString::number(78.4 - d * 0.05 + 0.3 * std::sin(d), 'f', 1);
        days.push_back(day);
    }
    return days;
}

// Every test starts with the main window open on an empty day table; the
// windows go after it.
class GraphWindowTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::openMainWindow(); }

    static platform::ListBox& list() { return Window1::instance().ListBox1(); }

    static void addDays(const std::vector<Day>& days, bool select = true)
    {
        for (const Day& day : days) {
            QStringList cells{day.date};
            for (int i = 0; i < 7; ++i)
                cells << day.readings.value(i);
            cells << day.average << day.weight;
            list().addRowCells(cells);
            if (select)
                list().setSelected(list().rowCount() - 1, true);
        }
    }

    // The graph as the toolbar's Graph item opens it.
    static GrafThingWindow& openGraph()
    {
        Window1::instance().Toolbar11().GraphBtn->trigger();
        QApplication::processEvents();
        return GrafThingWindow::instance();
    }

    static void click(QCheckBox& box)
    {
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, box.height() / 2));
    }
    static void click(AutoButton& button)
    {
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(button.width() / 2, button.height() / 2));
    }

    static QStringList captions(GrafThingWindow& graph)
    {
        QStringList texts;
        for (int box : GrafThingWindow::kPeriodBoxes)
            texts << graph.caption(box);
        return texts;
    }
    static std::vector<int> checkedBoxes(GrafThingWindow& graph)
    {
        std::vector<int> boxes;
        for (int box : GrafThingWindow::kPeriodBoxes)
            if (graph.CheckBox(box).isChecked())
                boxes.push_back(box);
        return boxes;
    }
};

// What one drawing of a chart shows, read from a recording context.
struct Drawn {
    struct Series {
        QColor color;            // of its first shape; invalid for a series without points
        std::vector<double> symbolX;  // plot-box columns of its circles, in order
        std::vector<double> symbolY;
    };
    std::vector<Series> series;
    QRect plot;
    std::vector<chart::RecordedOperation> texts;
    std::vector<chart::RecordedOperation> turned;

    // The text whose baseline stands on the row, left of the plot box.
    QString leftLabelAt(int row) const
    {
        for (const auto& text : texts)
            if (text.y == row && text.x < plot.left())
                return text.text;
        return {};
    }
    const chart::RecordedOperation* text(const QString& wanted) const
    {
        for (const auto& text : texts)
            if (text.text == wanted)
                return &text;
        return nullptr;
    }
    // Texts below the plot box and its bottom label that are not the axis
    // title: the day labels.
    QStringList dayLabels() const
    {
        QStringList found;
        for (const auto& text : texts)
            if (text.y > plot.bottom() + 1 && !text.text.startsWith(u"Date Range"))
                found << text.text;
        return found;
    }
};

inline Drawn draw(const GTGraph& chart, int width = 499, int height = 397)
{
    chart::RecordingContext::PictureScope recording;
    chart::RecordingContext g(width, height);
    const_cast<GTGraph&>(chart).Draw(g);
    Drawn drawn;
    for (const auto& op : g.operations()) {
        if (op.kind == Kind::Picture && op.pictureDepth == 0) {
            if (drawn.series.empty())
                drawn.plot = op.rect();
            Drawn::Series series;
            for (const auto& shape : op.contents) {
                if (!series.color.isValid())
                    series.color = shape.shape.borderColor;
                if (shape.shape.kind == chart::Shape::Kind::Oval) {
                    series.symbolX.push_back(shape.shape.x);
                    series.symbolY.push_back(shape.shape.y);
                }
            }
            drawn.series.push_back(series);
        } else if (op.kind == Kind::Text) {
            drawn.texts.push_back(op);
        } else if (op.kind == Kind::Shape && op.shape.kind == chart::Shape::Kind::Text) {
            drawn.turned.push_back(op);
        }
    }
    return drawn;
}

} // namespace graphtest
