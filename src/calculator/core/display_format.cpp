/*
 * Turns a double into display text: its exact decimal expansion is rounded half up, then written
 * in fixed notation or, for very large or small magnitudes, as a mantissa and E exponent. A
 * Decimal's value is 0.digits × 10^exponent, which both writers and FormatTwoDecimals index into.
 */
#include "calculator/core/display_format.h"

#include <algorithm>
#include <cmath>

#include "calculator/core/exact_decimal.h"

namespace calculator {
namespace {

constexpr double kTwoDecimalsLimit = 1e18;  // from here on, the general format
constexpr int kTwoDecimalsGeneralDigits = 15;

std::string nonFiniteText(double value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    return value < 0 ? "-INF" : "INF";
}

// The digits from `from` (0-based) on, as many as `count`, completed with
// zeros past the last digit.
std::string digitsPadded(const std::string& digits, int from, int count) {
    std::string out;
    for (int i = from; i < from + count; ++i) {
        out += i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0';
    }
    return out;
}

std::string fixedText(const Decimal& d, char separator) {
    const int count = static_cast<int>(d.digits.size());
    // E.g. digits "5" with exponent -1 give "0", the separator, one zero, then "5".
    if (d.exponent <= 0) {
        return std::string("0") + separator +
               std::string(static_cast<std::size_t>(-d.exponent), '0') + d.digits;
    }
    // Integer places beyond the kept digits are zeros: digits "12" with exponent 4 give 1200.
    std::string text = digitsPadded(d.digits, 0, d.exponent);
    if (count > d.exponent) {
        text += separator;
        text += d.digits.substr(static_cast<std::size_t>(d.exponent));
    }
    return text;
}

std::string scientificText(const Decimal& d, char separator) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) {
        text += separator;
        text += d.digits.substr(1);
    }
    // E.g. digits "123" with exponent 5 give 1, the separator, 23, then E4.
    return text + "E" + std::to_string(d.exponent - 1);
}

}  // namespace

std::string FormatDisplayNumber(double value, int precision, char decimalSeparator) {
    if (!std::isfinite(value)) {
        return nonFiniteText(value);
    }
    if (value == 0) {
        return "0";
    }
    precision = std::max(precision, 1);
    const Decimal d = roundHalfUp(exactDecimal(value), precision);
    // E.g. 12345 rounded to 3 digits has exponent 5 > 3 and is written in E form; exponent -3, as
    // for 0.0001, is still fixed, -4 is not.
    const bool fixed = d.exponent >= -3 && d.exponent <= precision;
    const std::string text =
        fixed ? fixedText(d, decimalSeparator) : scientificText(d, decimalSeparator);
    return d.negative ? "-" + text : text;
}

std::string FormatTwoDecimals(double value, char decimalSeparator) {
    if (!std::isfinite(value) || std::fabs(value) >= kTwoDecimalsLimit) {
        return FormatDisplayNumber(value, kTwoDecimalsGeneralDigits, decimalSeparator);
    }
    const Decimal exact = exactDecimal(value);
    // Rounding at the second decimal keeps exponent + 2 digits.
    const Decimal d = roundHalfUp(exact, exact.exponent + 2);
    // E.g. digits "314" with exponent 1 give "3", the separator, "14"; digits "5" with exponent -1
    // give "0", the separator, "05".
    const int integerDigits = std::max(d.exponent, 0);
    std::string text = integerDigits == 0 ? "0" : digitsPadded(d.digits, 0, integerDigits);
    text += decimalSeparator;
    // Decimal j (0 or 1) is digit exponent + j; places before the first
    // digit are zeros.
    for (int j = 0; j < 2; ++j) {
        const int at = d.exponent + j;
        text += at >= 0 && at < static_cast<int>(d.digits.size())
                    ? d.digits[static_cast<std::size_t>(at)]
                    : '0';
    }
    // When rounding leaves no digits the sign is dropped, so the text never reads as a negative
    // zero.
    const bool zero = d.digits.empty();
    return d.negative && !zero ? "-" + text : text;
}

}  // namespace calculator
