/*
 * Converts long double values to and from the settings file's text. formatGeneral rounds the value
 * through toDecimal into a digit string and an exponent, then writes fixed or scientific text.
 * parseFloatText turns every "." into the user's separator, checks the form with canonical, which
 * writes the separator back as ".", and reads the result with from_chars. fitsFloatType checks the
 * range of each property type.
 */
#include "settings/core/float_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace settings {
namespace {

// Example: 123.45 is digits "12345" with exponent 3.
struct Decimal {
    bool negative = false;
    std::string digits;  // d1 d2 ... dn, d1 not 0, no trailing zeros
    int exponent = 0;    // value = 0.d1d2...dn × 10^exponent
};

// Scientific form with precision - 1 fraction digits gives precision significant digits, already
// rounded. Example: 0.00125 at 15 digits gives "1.25000000000000e-03", so the digits are "125"
// after trimming and the exponent is -3 + 1 = -2. Callers pass only finite nonzero values, so the
// first digit is not 0.
Decimal toDecimal(long double value, int precision) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, precision - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    Decimal decimal;
    decimal.negative = text.front() == '-';
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c >= '0' && c <= '9')
            decimal.digits += c;
    }
    decimal.exponent = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
    // At least one digit is kept.
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0')
        decimal.digits.pop_back();
    return decimal;
}

// Example: digits "125" with exponent -2 give "0", then ".", then two zeros and the digits, making
// "0.00125". Digits "15" with exponent 4 give "1500" with no point.
std::string fixedText(const Decimal& d) {
    std::string text = d.negative ? "-" : "";
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent <= 0) {
        text += "0";
    } else {
        text += d.digits.substr(0, static_cast<std::size_t>(std::min(d.exponent, count)));
        if (d.exponent > count)
            text.append(static_cast<std::size_t>(d.exponent - count), '0');
    }
    if (count > d.exponent) {
        text += ".";
        if (d.exponent < 0)
            text.append(static_cast<std::size_t>(-d.exponent), '0');
        text += d.digits.substr(static_cast<std::size_t>(std::max(d.exponent, 0)));
    }
    return text;
}

// The exponent is lowered by one because Decimal counts from 0.d1. Example: 1.5e-5 is digits "15"
// with exponent -4, written "1.5E-5".
std::string scientificText(const Decimal& d) {
    std::string text = d.negative ? "-" : "";
    text += d.digits.substr(0, 1);
    if (d.digits.size() > 1)
        text.append(".").append(d.digits, 1);
    return text + "E" + std::to_string(d.exponent - 1);
}

// Consumes a run of digits; returns how many.
std::size_t skipDigits(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        ++at;
    return at - start;
}

// The text with "." as separator, when it follows the accepted form.
std::optional<std::string> canonical(std::string_view text, std::string_view separator) {
    std::string out;
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        out += text[at++];
    std::size_t start = at;
    std::size_t digits = skipDigits(text, at);
    out += text.substr(start, at - start);
    if (!separator.empty() && text.substr(at, separator.size()) == separator) {
        at += separator.size();
        start = at;
        digits += skipDigits(text, at);
        out.append(".").append(text.substr(start, at - start));
    }
    if (digits == 0)
        return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        out += text[at++];
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            out += text[at++];
        start = at;
        if (skipDigits(text, at) == 0)
            return std::nullopt;
        out += text.substr(start, at - start);
    }
    if (at != text.size())
        return std::nullopt;
    return out;
}

}  // namespace

// A value outside the listed types falls back to 15 digits.
int significantDigits(TFloatType type) {
    switch (type) {
        case TFloatType::ftSingle:
            return 7;
        case TFloatType::ftDouble:
            return 15;
        case TFloatType::ftExtended:
        case TFloatType::ftComp:
            return 18;
        case TFloatType::ftCurr:
            return 19;
    }
    return 15;
}

std::string formatGeneral(long double value, TFloatType type) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";
    const int precision = significantDigits(type);
    const Decimal decimal = toDecimal(value, precision);
    // Example at 15 digits: 0.0001 has exponent -3 and is written "0.0001", while 0.00001 has
    // exponent -4 and is written "1E-5". 1e14 has exponent 15 and is written in full, while 1e15
    // has exponent 16 and is written "1E15".
    if (decimal.exponent >= -3 && decimal.exponent <= precision)
        return fixedText(decimal);
    return scientificText(decimal);
}

std::optional<long double> parseFloatText(std::string_view text,
                                          std::string_view decimalSeparator) {
    // Because "." is replaced first, both "1.5" and "1,5" are accepted when the separator is ",".
    std::string local;
    for (char c : text) {
        if (c == '.') {
            local += decimalSeparator;
        } else {
            local += c;
        }
    }
    const auto form = canonical(local, decimalSeparator);
    if (!form)
        return std::nullopt;
    std::string_view digits = *form;
    // from_chars accepts no "+", so the sign is removed. Overflow shows up as an error code, and
    // non-finite results are refused as well.
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    long double value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A comp must stay strictly below 2^63 in magnitude, so -2^63 itself is refused. The currency
// bound is the largest 64-bit integer divided by 10000. An extended value only has to be finite.
bool fitsFloatType(long double value, TFloatType type) {
    const long double magnitude = std::fabs(value);
    switch (type) {
        case TFloatType::ftSingle:
            return magnitude <= std::numeric_limits<float>::max();
        case TFloatType::ftDouble:
            return magnitude <= std::numeric_limits<double>::max();
        case TFloatType::ftExtended:
            return std::isfinite(value);
        case TFloatType::ftComp:
            return magnitude < 0x1p63L;
        case TFloatType::ftCurr:
            return magnitude <= 922337203685477.5807L;
    }
    return false;
}

}  // namespace settings
