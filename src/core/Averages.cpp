#include "core/Averages.h"

#include "platform/NumberText.h"

#include <cmath>

namespace Averages {

std::optional<double> rowAverage(std::span<const double> readings)
{
    double sum = 0;
    int count = 0;
    // Adding 0 for a cell that is no reading leaves the sum exactly as it
    // was and spares a branch that empty cells make hard to foresee.
    for (const double reading : readings) {
        sum += reading > 0 ? reading : 0.0;
        count += reading > 0;
    }
    if (count == 0)
        return std::nullopt;
    return sum / count;
}

QString rowAverageText(std::span<const double> readings)
{
    const std::optional<double> average = rowAverage(readings);
    return average ? rowAverageText(*average) : QString();
}

QString rowAverageText(double average)
{
    // A whole number's default text has no ".": it keeps all its digits.
    if (std::floor(average) == average) {
        const QString whole = platform::numberText(average);
        if (!whole.contains(u'.'))
            return whole + QStringLiteral(".0");
    } else if (average < 1e15) {
        // For a positive fraction "##.#" is the one-decimal text without a
        // leading "0", and the "0" dropped after the point comes back by the
        // rule for a text ending in "."; spelled out here because a table of
        // a hundred thousand days needs as many at every start.
        QString text = QString::number(average, 'f', 1);
        if (text.startsWith(u"0."))
            text.remove(0, 1);
        return text;
    }
    QString text = platform::formatNumber(average, u"##.#");
    if (text.endsWith(u'.'))
        text += u'0';
    return text;
}

QString columnAverageText(double sum, int count, QStringView mask)
{
    if (!(sum > 0) || count <= 0)
        return QStringLiteral("00.0");
    QString text = platform::formatNumber(sum / count, mask);
    if (text.endsWith(u'.'))
        text += u'0';
    return text;
}

std::optional<QString> columnAverageTextWithin(double low, double high, int count, QStringView mask)
{
    // The mean of a sum rounds to its text without ever going back as the
    // sum grows, so a text that both ends give is the text of every sum between.
    QString text = columnAverageText(low, count, mask);
    if (text != columnAverageText(high, count, mask))
        return std::nullopt;
    return text;
}

} // namespace Averages
