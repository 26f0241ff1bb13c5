#pragma once

// Shared by the chart tests: a recording scope with fixed font metrics (text
// height = size, ascent = 3/4 size, each character size / 2 wide), and short
// ways to read what a drawing recorded.
#include "chart/GTAxis.h"
#include "chart/GTGeneralPurpose.h"
#include "chart/GTSeries.h"
#include "chart/RecordingContext.h"
#include "core/Globals.h"
#include "support/Printers.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

inline void PrintTo(const QColor& color, std::ostream* out)
{
    *out << "(" << color.red() << ", " << color.green() << ", " << color.blue() << ")";
}
inline void PrintTo(const QPoint& p, std::ostream* out) { *out << "(" << p.x() << ", " << p.y() << ")"; }

namespace charttest {

using Kind = chart::RecordedOperation::Kind;

struct Line {
    int x1, y1, x2, y2;
    bool operator==(const Line&) const = default;
};
inline void PrintTo(const Line& l, std::ostream* out)
{
    *out << "(" << l.x1 << ", " << l.y1 << ")-(" << l.x2 << ", " << l.y2 << ")";
}

struct Text {
    QString text;
    int x, y;
    bool operator==(const Text&) const = default;
};
inline void PrintTo(const Text& t, std::ostream* out)
{
    *out << '"' << t.text.toStdString() << "\" at (" << t.x << ", " << t.y << ")";
}

inline std::vector<Line> lines(const chart::RecordingContext& g)
{
    std::vector<Line> found;
    for (const auto& op : g.operations(Kind::Line))
        found.push_back({op.x, op.y, op.x2, op.y2});
    return found;
}

inline std::vector<Text> texts(const chart::RecordingContext& g)
{
    std::vector<Text> found;
    for (const auto& op : g.operations(Kind::Text))
        found.push_back({op.text, op.x, op.y});
    return found;
}

// Every test of drawing records: pictures made during it record too, and
// the shared flag and the random source start as the program starts them.
class RecordingTest : public ::testing::Test {
protected:
    void SetUp() override { Globals::gPrintingOn = false; }
    void TearDown() override
    {
        Globals::gPrintingOn = false;
        GTGeneralPurpose::setRandomSource({});
    }
    chart::RecordingContext::PictureScope recordingPictures;
};

// Opens the protected operations of an axis to tests.
class OpenAxis : public GTAxis {
public:
    using GTAxis::GTAxis;
    using GTAxis::figureIncrement;
    using GTAxis::formatTickLabel;
    using GTAxis::renderXAxis;
    using GTAxis::renderYAxis;
};

// A line series whose axes are hidden, so a pass draws only the backdrop and the data.
inline std::shared_ptr<GTSeries> seriesWithoutAxes()
{
    auto series = std::make_shared<GTSeries>(0);
    series->XAxis()->visible(false);
    series->YAxis()->visible(false);
    return series;
}

} // namespace charttest
