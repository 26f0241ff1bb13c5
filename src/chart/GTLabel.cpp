/*
 * Draws one text label at a place given as fractions of the box it is drawn into, with its text
 * size scaled by its resolution.
 */
#include "chart/GTLabel.h"

#include "chart/GTGeneralPurpose.h"
#include "chart/GraphicsContext.h"

namespace {

// Clamps to 0 to 1: 1.4 gives 1 and -0.2 gives 0.
double fractionWithin(double fraction)
{
    return fraction > 1 ? 1.0 : (fraction < 0 ? 0.0 : fraction);
}

} // namespace

GTLabel::GTLabel(double x, double y, const QString& labelText)
{
    Resolution(72);
    myX = x;
    myY = y;
    text = labelText;
    textColor = QColor(0, 0, 0);
    textFont = QStringLiteral("System");
    textSize(12);
}

void GTLabel::x(double fraction)
{
    myX = fractionWithin(fraction);
}

void GTLabel::y(double fraction)
{
    myY = fractionWithin(fraction);
}

void GTLabel::Render(chart::GraphicsContext& g, int x, int y, int w, int h)
{
    g.setTextFont(textFont);
    g.setTextSize(textSize() * GTGeneralPurpose::GTResolutionScaleFactor(myResolution));
    g.setForeColor(textColor);
    // Example: a box at x 50 with width 200 and fraction 0.25 puts the text at 100.
    g.drawText(text, GTGeneralPurpose::toInteger(x + myX * w), GTGeneralPurpose::toInteger(y + myY * h));
}
