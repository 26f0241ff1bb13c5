/*
 * Small helpers shared by the chart: scaling by resolution over 72 dots per inch, clearing the day
 * and month name lists, and rounding doubles to clamped ints. They also build colours from clamped
 * channels and draw random integers, either from a seeded generator or from a source set through
 * setRandomSource. tickCount turns steady-clock time into sixtieths of a second.
 */
#include "chart/GTGeneralPurpose.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <random>
#include <utility>

namespace GTGeneralPurpose {

double GTResolutionScaleFactor(int resolution)
{
    return double(resolution) / 72.0;
}

void GTResetDateNames()
{
    GTDayNames.clear();
    GTMonthNames.clear();
}

// NaN gives 0. Rounding is half away from zero (2.5 gives 3, −2.5 gives −3), and results clamp to
// the int range, so infinities become the limits.
int toInteger(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = std::round(value);
    if (rounded >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(rounded);
}

namespace {

int channel(double value)
{
    const int converted = toInteger(value);
    return converted < 0 ? 0 : (converted > 255 ? 255 : converted);
}

std::function<int(int, int)>& replacementSource()
{
    static std::function<int(int, int)> source;
    return source;
}

std::mt19937& seededGenerator()
{
    // A default-seeded generator would give every run, and every segment made
    // in the same way, the same colours.
    static std::mt19937 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(),
                           unsigned(std::chrono::steady_clock::now().time_since_epoch().count())};
        return std::mt19937(seed);
    }();
    return generator;
}

} // namespace

QColor colorFrom(double red, double green, double blue)
{
    return QColor(channel(red), channel(green), channel(blue));
}

int randomInRange(int minimum, int maximum)
{
    // Both bounds are inclusive and are swapped when reversed: (5, 1) draws from 1 to 5.
    if (maximum < minimum)
        std::swap(minimum, maximum);
    if (const auto& source = replacementSource())
        return source(minimum, maximum);
    return std::uniform_int_distribution<int>(minimum, maximum)(seededGenerator());
}

void setRandomSource(std::function<int(int minimum, int maximum)> source)
{
    // Setting an empty function hands drawing back to the seeded generator.
    replacementSource() = std::move(source);
}

long long tickCount()
{
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    // For example, 1500 ms gives 90.
    return std::chrono::duration_cast<std::chrono::milliseconds>(since).count() * 60 / 1000;
}

} // namespace GTGeneralPurpose
