#include "calculator/core/exact_decimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace calculator {
namespace {

// More than the 767 significant digits the longest double has, so the
// scientific form below is exact and only pads with zeros.
constexpr int kExactPrecision = 780;

void dropTrailingZeros(std::string& digits) {
    const std::size_t last = digits.find_last_not_of('0');
    digits.erase(last == std::string::npos ? 0 : last + 1);
}

}  // namespace

Decimal exactDecimal(double value) {
    Decimal decimal;
    decimal.negative = std::signbit(value);
    if (value == 0 || !std::isfinite(value)) {
        return decimal;
    }
    std::array<char, kExactPrecision + 32> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                      std::chars_format::scientific, kExactPrecision);
    const std::string_view text(buffer.data(),
                                static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t e = text.find('e');
    for (const char c : text.substr(0, e)) {
        if (c != '.') {
            decimal.digits += c;
        }
    }
    dropTrailingZeros(decimal.digits);
    decimal.exponent = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
    return decimal;
}

Decimal roundHalfUp(const Decimal& decimal, int keep) {
    Decimal rounded{decimal.negative, {}, decimal.exponent};
    const int count = static_cast<int>(decimal.digits.size());
    if (keep >= count) {
        rounded.digits = decimal.digits;
        return rounded;
    }
    // A first dropped digit of 5 or more rounds up: the value is exact, so
    // a 5 is a tie or more.
    const bool up = keep >= 0 && decimal.digits[static_cast<std::size_t>(keep)] >= '5';
    if (keep <= 0) {
        if (up) {
            rounded.digits.assign(1, '1');
            rounded.exponent = decimal.exponent + 1;
        }
        return rounded;
    }
    rounded.digits = decimal.digits.substr(0, static_cast<std::size_t>(keep));
    if (up) {
        std::size_t at = rounded.digits.size();
        while (at > 0 && rounded.digits[at - 1] == '9') {
            rounded.digits[--at] = '0';
        }
        if (at == 0) {  // all nines: 10…0, whose zeros are dropped below
            rounded.digits.assign(1, '1');
            ++rounded.exponent;
        } else {
            ++rounded.digits[at - 1];
        }
    }
    dropTrailingZeros(rounded.digits);
    return rounded;
}

}  // namespace calculator
