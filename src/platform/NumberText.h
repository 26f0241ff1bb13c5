#pragma once

#include <QString>
#include <QStringView>

// The one conversion between numbers and text that the whole program uses.
namespace platform {

// Shortest text that reads back as the same double: 13 gives "13", 7.5 gives "7.5".
QString numberText(double value);

// The longest leading decimal number of the text, read in the C locale
// (leading blanks skipped, optional sign, digits, ".", digits, exponent).
// 0 when the text does not start with a number; never infinite or NaN.
double numberOf(QStringView text);

// Formats a number with a mask in which "#" is an optional digit, "0" a
// required digit and "." the decimal point; "-" and "+" choose how the sign
// shows, anything else is copied as it stands. Integer digits beyond the mask
// are all kept. So 6 formats as "6." with "##.#", 125 as "125." and 0.5 as ".5".
QString formatNumber(double value, QStringView mask);

} // namespace platform
