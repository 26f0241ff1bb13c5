/*
 * Turns readings into average text with one digit after the point: a row's average is taken from
 * its readings themselves, and a column's from a sum and count already gathered. A row with
 * nothing to average gives empty text, a column gives "00.0".
 */
#include "averages/Averages.h"

#include "platform/NumberText.h"

#include <cmath>

namespace Averages {

QString rowAverageText(std::span<const double> readings)
{
    double sum = 0;
    int count = 0;
    for (const double reading : readings) {
        // Zero and negative readings count as blank and are left out of both the sum and the
        // count, so readings 6, 0, 8 average to 7.0, not 4.7.
        if (reading > 0) {
            sum += reading;
            ++count;
        }
    }
    if (count == 0)
        return {};
    const double average = sum / count;
    QString text;
    // A whole number's default text has no ".": it keeps all its digits.
    if (std::floor(average) == average && std::fabs(average) < 1e15)
        text = QString::number(qint64(average)) + QStringLiteral(".0");
    else if (platform::numberText(average).contains(u'.'))
        text = platform::formatNumber(average, u"##.#");
    else
        text = platform::numberText(average) + QStringLiteral(".0");
    if (text.endsWith(u'.'))
        text += u'0';
    return text;
}

QString columnAverageText(double sum, int count, QStringView mask)
{
    // A sum that is zero, negative or not a number fails "sum > 0", so it shows "00.0", as does a
    // count of zero or less.
    if (!(sum > 0) || count <= 0)
        return QStringLiteral("00.0");
    QString text = platform::formatNumber(sum / count, mask);
    if (text.endsWith(u'.'))
        text += u'0';
    return text;
}

} // namespace Averages
