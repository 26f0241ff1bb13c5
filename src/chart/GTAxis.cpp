/*
 * Holds one chart axis's settings and turns them into tick steps and tick labels. The constructor
 * sets defaults, giving a horizontal title only to type 2. figureIncrement derives the automatic
 * or manual-count step from the range and pixel length; tickSteps then replaces that step with the
 * manual increment whenever manualStepInUse allows. formatTickLabel picks label text by tick type.
 */
#include "chart/GTAxis.h"

#include "chart/GTCustomTickFormatter.h"
#include "chart/GTDataPoint.h"
#include "chart/GTGeneralPurpose.h"
#include "chart/MissingObjectError.h"
#include "platform/Dates.h"
#include "platform/NumberText.h"

#include <cmath>
#include <limits>

GTAxis::GTAxis(int type)
{
    Resolution(72);
    myType = type;
    textColor = QColor(0, 0, 0);
    textFont = QStringLiteral("System");
    textSize(12);
    visible(true);
    ticksVisible = true;
    tickLabelsVisible(true);
    tickSpacing(3);
    majorTickSize(4);
    tickLabelFormat(QStringLiteral("-#.0#"));
    myTitleIsHorizontal = type == 2;
    baseLinePenSize(1);
    baseLineColor(QColor(0, 0, 0));
}

void GTAxis::tickIncrement(double value)
{
    myTickIncrement = value;
    myTickIncrementIsSet = true;
}

void GTAxis::SetRange(double minimum, double maximum)
{
    myMin = minimum;
    myMax = maximum;
}

void GTAxis::CustomFormatter(std::shared_ptr<GTCustomTickFormatter> formatter)
{
    myCustomFormatter = std::move(formatter);
    // The formatter stays stored if tickType later switches away from 99.
    myTickType = 99;
}

void GTAxis::TickValues(const std::vector<std::shared_ptr<GTDataPoint>>& points)
{
    // Every point is checked before any is kept, so a refused list leaves the previous tick values
    // in place.
    for (const auto& point : points)
        if (!point)
            throw chart::MissingObjectError("GTAxis.TickValues: the list holds no point at some position");
    myTickValues = points;
}

void GTAxis::tickCount(int value)
{
    myTickCount = value;
    myManualTickCount = true;
}

double GTAxis::scaleFactor() const
{
    return GTGeneralPurpose::GTResolutionScaleFactor(myResolution);
}

void GTAxis::figureIncrement(double first, double second, int pixels,
                             double& tickStep, int& tickCount, double& valueScale) const
{
    const double range = std::fabs(first - second);
    // Equal ends give one tick, step 1 and a zero scale, whatever is set manually.
    if (range == 0) {
        tickStep = 1.0;
        tickCount = 1;
        valueScale = 0.0;
        return;
    }
    // A length of nothing takes no ticks but the first.
    valueScale = pixels > 0 ? double(pixels) / range : 0.0;
    // A manual count keeps both ends: 5 ticks over a range of 8 step by 8 / 4 = 2; fewer than 3
    // take the whole range as one step.
    if (myManualTickCount) {
        tickCount = myTickCount;
        tickStep = myTickCount >= 3 ? range / double(myTickCount - 1) : range;
        return;
    }
    if (pixels <= 0) {
        tickCount = 0;
        tickStep = std::numeric_limits<double>::infinity();
        return;
    }
    // One tick per 20 pixels: 200 pixels over a range of 10 give 10 ticks 1 apart.
    tickCount = pixels / 20;
    tickStep = (range / double(pixels)) * 20.0;
}

bool GTAxis::manualStepInUse() const
{
    if (!myTickIncrementIsSet)
        return false;
    const double step = myTickIncrement;
    if (!std::isfinite(step) || step <= 0)
        return false;
    // A step tiny against the range would make the loops run for ever in practice.
    return !(myMax > myMin) || (myMax - myMin) / step <= kMostManualTicks;
}

double GTAxis::steppedTickStep(int length) const
{
    double step = 0;
    double scale = 0;
    tickSteps(length, step, scale);
    return step;
}

void GTAxis::tickSteps(int length, double& tickStep, double& valueScale) const
{
    int tickCount = 0;
    // figureIncrement uses the absolute difference, so passing the maximum before the minimum
    // gives the same step.
    figureIncrement(myMax, myMin, length, tickStep, tickCount, valueScale);
    if (manualStepInUse())
        tickStep = myTickIncrement;
}

QString GTAxis::numberLabel(double value) const
{
    const QString text = platform::formatNumber(value, myTickLabelFormat);
    // The mask writes zero as ".0", and a horizontal axis shows what stands
    // before the "." alone, which is nothing at all.
    for (const QChar c : text)
        if (c.isDigit() && c != u'0')
            return text;
    // Text with a nonzero digit is kept as written; otherwise any '0' or '.' makes it "0", "-.0"
    // included.
    return text.contains(u'0') || text.contains(u'.') ? QStringLiteral("0") : text;
}

QString GTAxis::closingTickLabel() const
{
    // A right-hand axis labels its top with the mask whatever the tick type.
    if (myType != 2 && onRight)
        return numberLabel(myMax);
    return formatTickLabel(myMax);
}

QString GTAxis::formatTickLabel(double value) const
{
    switch (myTickType) {
    case 0:
        return numberLabel(value);
    case 1:
        // Types 1 to 4 read the value as a count of seconds.
        return platform::shortDate(platform::dateTimeFromTotalSeconds(value).date());
    case 2:
        return platform::shortTime(platform::dateTimeFromTotalSeconds(value).time());
    case 3:
        return platform::longDate(platform::dateTimeFromTotalSeconds(value).date());
    case 4:
        return platform::longTime(platform::dateTimeFromTotalSeconds(value).time());
    case 5:
        // Percent multiplies first, so 0.25 is masked as 25 before the sign is added.
        return platform::formatNumber(value * 100, u"###.00") + QLatin1Char('%');
    case 99:
        return myCustomFormatter ? myCustomFormatter->FormatValue(value) : QString();
    default:
        return QString();
    }
}
