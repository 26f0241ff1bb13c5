/*
 * Converts between doubles and text the same way in every locale. numberText writes the shortest
 * form that reads back exactly. numberOf measures the leading number with leadingNumberLength,
 * copies it into a char buffer for std::from_chars, and calls decimalMagnitude only to settle
 * out-of-range results. formatNumber prints the rounded absolute value and lays it into the
 * prefix, digit slots and suffix that parseMask takes from the mask.
 */
#include "platform/NumberText.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace platform {

QString numberText(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    // Plain decimals read better than exponents for anything a logbook holds.
    if (std::fabs(value) < 1e21)
        return QString::number(value, 'f', QLocale::FloatingPointShortest);
    // From 1e21 on, plain decimals would run to 22 digits or more, so the exponent form is used,
    // as in 1e+21.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Length of the leading number of text starting at start, or 0 when none.
qsizetype leadingNumberLength(QStringView text, qsizetype start)
{
    // Traced on "-.5e3x" from 0: the sign, no integer digits, the point with one fraction digit,
    // then "e3", for a length of 5; "." or "-" alone gives 0.
    qsizetype i = start;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && isDigit(text[i])) { ++i; ++digits; }
    if (i < n && text[i] == u'.') {
        qsizetype j = i + 1;
        qsizetype fraction = 0;
        while (j < n && isDigit(text[j])) { ++j; ++fraction; }
        if (digits + fraction > 0) { i = j; digits += fraction; }
    }
    if (digits == 0)
        return 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        // An exponent counts only with a digit after it, so "2e+" reads as "2".
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j])) ++j;
            i = j;
        }
    }
    return i - start;
}

// Where the first significant digit stands: positive for numbers of 1 or more.
long long decimalMagnitude(const char* first, const char* last)
{
    // Counts integer digits from the first nonzero one, or else leading zeros after the point,
    // then adds the exponent: "12.5e3" gives 2+3=5 and "0.00123e5" gives -2+5=3; only the sign of
    // the result is used.
    long long position = 0;   // digits before the point, counted from the first nonzero one
    bool seenNonzero = false;
    bool afterPoint = false;
    long long leadingFractionZeros = 0;
    const char* p = first;
    for (; p != last && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') { afterPoint = true; continue; }
        if (*p < '0' || *p > '9') continue;
        if (*p != '0') seenNonzero = true;
        if (!afterPoint && seenNonzero) ++position;
        if (afterPoint && !seenNonzero) ++leadingFractionZeros;
    }
    long long exponent = 0;
    if (p != last) {
        ++p;
        bool negativeExponent = false;
        if (p != last && (*p == '-' || *p == '+')) { negativeExponent = *p == '-'; ++p; }
        // Reading stops once the exponent passes 100000, which bounds it without changing its
        // sign.
        for (; p != last && exponent < 100000; ++p)
            exponent = exponent * 10 + (*p - '0');
        if (negativeExponent) exponent = -exponent;
    }
    return (position > 0 ? position : -leadingFractionZeros) + exponent;
}

} // namespace

double numberOf(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    const qsizetype length = leadingNumberLength(text, start);
    if (length == 0)
        return 0.0;

    char small[64];
    std::string large;
    char* buffer = small;
    // Numbers of 64 characters or more use a heap buffer; each character is ASCII, since
    // leadingNumberLength accepts only digits, signs, points and e.
    if (length >= qsizetype(sizeof small)) {
        large.resize(size_t(length));
        buffer = large.data();
    }
    qsizetype begin = 0;
    if (text[start] == u'+')
        begin = 1;  // from_chars takes no plus sign
    for (qsizetype k = begin; k < length; ++k)
        buffer[k - begin] = char(text[start + k].unicode());
    const char* first = buffer;
    const char* last = buffer + (length - begin);

    double value = 0.0;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    // Traced: "1e400" has magnitude 401 and gives the largest double; "-1e-400" has -399 and gives
    // -0.0.
    if (result.ec == std::errc::result_out_of_range) {
        // Too large saturates instead of becoming infinite; too small is zero.
        const bool negative = *first == '-';
        if (decimalMagnitude(first, last) > 0)
            return negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
        return negative ? -0.0 : 0.0;
    }
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0.0;
    return value;
}

namespace {

struct Mask {
    QString prefix;
    QString suffix;
    int requiredIntegerDigits = 0;
    bool hasPoint = false;
    QString fraction;        // the "#" and "0" after the point, in order
    bool plusSign = false;
};

// Traced on "$#,##0.0# kg": prefix "$", one required integer digit, a point, fraction "0#", suffix
// " kg". Commas are dropped, so no grouping appears; in the suffix "#" and "0" are copied
// literally, and a sign anywhere in the mask is removed.
Mask parseMask(QStringView mask)
{
    Mask parsed;
    enum { Prefix, Integer, Fraction, Suffix } where = Prefix;
    for (QChar c : mask) {
        const bool placeholder = c == u'#' || c == u'0';
        if (c == u'+') { parsed.plusSign = true; continue; }
        if (c == u'-') continue;  // negative numbers always show their sign
        if (where == Prefix && (placeholder || c == u'.'))
            where = Integer;
        if (where == Integer) {
            if (c == u'0') { ++parsed.requiredIntegerDigits; continue; }
            if (c == u'#' || c == u',') continue;
            if (c == u'.') { parsed.hasPoint = true; where = Fraction; continue; }
            where = Suffix;
        } else if (where == Fraction) {
            if (placeholder) { parsed.fraction += c; continue; }
            where = Suffix;
        }
        if (where == Prefix) parsed.prefix += c;
        else parsed.suffix += c;
    }
    return parsed;
}

} // namespace

QString formatNumber(double value, QStringView maskText)
{
    if (!std::isfinite(value))
        return QString::number(value);
    const Mask mask = parseMask(maskText);
    const int decimals = mask.hasPoint ? int(mask.fraction.size()) : 0;

    QString digits = QString::number(std::fabs(value), 'f', decimals);
    QString integerPart = digits;
    QString fractionPart;
    if (const auto point = digits.indexOf(u'.'); point >= 0) {
        integerPart = digits.left(point);
        fractionPart = digits.mid(point + 1);
    }
    bool roundsToZero = true;
    for (QChar c : digits)
        if (c >= u'1' && c <= u'9') roundsToZero = false;
    // A value that rounds to all zeros loses its sign: -0.04 with "#.#" prints ".".
    const bool negative = value < 0 && !roundsToZero;

    if (integerPart == u"0")
        integerPart.clear();
    while (integerPart.size() < mask.requiredIntegerDigits)
        integerPart.prepend(u'0');
    // Optional fraction digits drop their trailing zeros, right to left.
    qsizetype keep = fractionPart.size();
    // fractionPart has exactly as many digits as mask.fraction, so both indices hold; 2.5 with
    // "#.##" formats "50", its last "0" drops, and "2.5" remains.
    while (keep > 0 && mask.fraction[keep - 1] == u'#' && fractionPart[keep - 1] == u'0')
        --keep;
    fractionPart.truncate(keep);

    // The sign follows the prefix: -3 with "$#" gives "$-3".
    QString text = mask.prefix;
    if (negative)
        text += u'-';
    else if (mask.plusSign)
        text += u'+';
    text += integerPart;
    if (mask.hasPoint) {
        text += u'.';
        text += fractionPart;
    }
    text += mask.suffix;
    return text;
}

} // namespace platform
