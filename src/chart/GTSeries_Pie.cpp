// Pie series: one slice per point, sized by its first X value.
#include "chart/GTSeries.h"

#include "chart/GTColorTableProvider.h"
#include "chart/GTDataPoint.h"
#include "chart/GTGeneralPurpose.h"
#include "chart/GraphicsContext.h"
#include "chart/Shape.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using GTGeneralPurpose::toInteger;

void GTSeries::renderPie(chart::GraphicsContext& g, int left, int top, int width, int height)
{
    if (width == 0 || height == 0)
        return;
    // The centre is rounded to a whole pixel, half the box's width and height from its top-left
    // corner.
    const int cx = toInteger(left + width / 2.0);
    const int cy = toInteger(top + height / 2.0);
    // The smaller side sets the diameter so the pie fits the box, and labels sit at three quarters
    // of the radius. For example 300 by 200 gives a diameter of 200 and a label radius of 75.
    const int diameter = std::min(width, height);
    const double labelRadius = 0.75 * (diameter / 2.0);
    double sum = 0;
    for (const auto& point : myDataPoints)
        sum += point->XValue();
    // Values that sum to nothing (or to no number) have no slices to draw.
    if (sum == 0 || !std::isfinite(sum))
        return;

    double start = 0;
    double labelAngle = 0;
    for (std::size_t i = 0; i < myDataPoints.size(); ++i) {
        const double v = myDataPoints[i]->XValue();
        // The slice's share of a full turn, in radians. For example values 1 and 3 sum to 4,
        // giving pi/2 and 3pi/2.
        const double a = v / sum * (2 * std::numbers::pi);
        // Every label stands half the first slice past its own slice's start.
        if (i == 0)
            labelAngle = a / 2;
        const int labelX = toInteger(cx + labelRadius * std::cos(labelAngle));
        const int labelY = toInteger(cy + labelRadius * std::sin(labelAngle));

        // The arc starts at the running angle. drawShape centres it on (cx, cy).
        chart::Shape slice = chart::Shape::arc(diameter, diameter, start, a);
        // Slices take the colour table provider's colour for their index when one is set, and
        // segmentColor otherwise.
        if (myColorTableProvider) {
            slice.fillColor = myColorTableProvider->ColorForIndex(int(i));
            slice.borderColor = myColorTableProvider->ColorForIndex(int(i));
        } else {
            slice.fillColor = segmentColor(int(i));
            slice.borderColor = slice.fillColor;
        }
        g.drawShape(slice, cx, cy);

        if (dataLabelsVisible) {
            g.setForeColor(myPenColor);
            g.setTextFont(textFont);
            g.setTextSize(float(textSize * GTGeneralPurpose::GTResolutionScaleFactor(Resolution())));
            // The value is written with one decimal place, the text's left end and baseline at the
            // label point.
            g.drawText(platform::formatNumber(v, u"#.0"), labelX, labelY);
        }
        // Each slice begins where the previous one ended.
        start = start + a;
        labelAngle = labelAngle + a;
    }
}
