#include "calculator/core/number_reading.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/core/trim.h"

namespace calculator {
namespace {

// Past this, an exponent's size no longer matters: every double is nearer.
constexpr long kExponentCap = 100000;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Scans the accepted form; `canonical` gets it with "." as separator, and
// `order` the decimal order of its first non-zero digit (value = 0.d… × 10^order),
// capped well beyond the double range.
bool scan(std::string_view text, char separator, std::string& canonical, long& order) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        canonical += text[at++] == '-' ? "-" : "";
    }
    long integerDigits = 0;
    long leadingZeros = 0;  // zeros before the first non-zero digit
    bool nonZero = false;
    bool afterSeparator = false;
    std::size_t digits = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (isDigit(c)) {
            ++digits;
            nonZero = nonZero || c != '0';
            leadingZeros += nonZero ? 0 : 1;
            integerDigits += afterSeparator ? 0 : 1;
            canonical += c;
        } else if (c == separator && !afterSeparator) {
            afterSeparator = true;
            canonical += '.';
        } else {
            break;
        }
    }
    if (digits == 0) {
        return false;
    }
    long exponent = 0;
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        canonical += text[at++];
        bool negative = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            negative = text[at] == '-';
            canonical += text[at++];
        }
        const std::size_t start = at;
        for (; at < text.size() && isDigit(text[at]); ++at) {
            exponent = std::min(exponent * 10 + (text[at] - '0'), kExponentCap);
            canonical += text[at];
        }
        if (at == start) {
            return false;
        }
        exponent = negative ? -exponent : exponent;
    }
    order = integerDigits - leadingZeros + exponent;
    return at == text.size();
}

}  // namespace

NumberReading ReadNumber(std::string_view text, char decimalSeparator) {
    std::string canonical;
    long order = 0;
    if (!scan(trimControls(text), decimalSeparator, canonical, order)) {
        return {};
    }
    double value = 0;
    const char* first = canonical.data();
    const char* last = first + canonical.size();
    const auto result = std::from_chars(first, last, value);
    if (result.ptr != last || result.ec == std::errc::invalid_argument) {
        return {};
    }
    if (result.ec == std::errc() && std::isfinite(value)) {
        return {NumberReading::Number, value};
    }
    // Out of range one way or the other: a value of at least 0.1 overflows,
    // a smaller one underflows to zero.
    if (order > 0) {
        return {NumberReading::OutOfRange, 0};
    }
    return {NumberReading::Number, canonical.front() == '-' ? -0.0 : 0.0};
}

}  // namespace calculator
