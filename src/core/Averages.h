#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

// The texts of the day averages and of the averages row.
namespace Averages {

// A day's Average: the mean of its positive readings with one decimal place
// ("6.0", "6.5", "125.0"), or the empty text when it has none, so that a day
// whose readings were all cleared keeps no stale Average.
QString rowAverageText(std::span<const double> readings);
// The two halves of it: the mean of the positive readings, if any, and its text.
std::optional<double> rowAverage(std::span<const double> readings);
QString rowAverageText(double average);

// A label of the averages row: sum / count in the mask ("##.#", or "###.#"
// for the weight), "0" appended to a text ending in "."; "00.0" when the
// column had no positive value.
QString columnAverageText(double sum, int count, QStringView mask);
// The same text for a sum known only to lie between low and high: the text
// every sum between them gives, or nothing when they give different texts.
std::optional<QString> columnAverageTextWithin(double low, double high, int count, QStringView mask);

} // namespace Averages
