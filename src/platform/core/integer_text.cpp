/*
 * Parses integers from text. One template reads signed decimals of either width, taking the
 * magnitude unsigned and checking it against the type's range. readHex32 reads bare hexadecimal
 * digits as raw 32 bits. readInteger skips leading spaces, chooses hexadecimal or decimal by
 * prefix and hands the rest to one of those two readers.
 */
#include "platform/core/integer_text.h"

#include <array>
#include <charconv>
#include <limits>
#include <type_traits>

namespace {

template <typename Int>
std::optional<Int> readDecimal(std::string_view text) {
    bool negative = false;
    // Only one sign is taken here; the digit check that follows refuses a second sign such as
    // "+-5".
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would take a second sign and leading blanks are not ours.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    // Read the magnitude unsigned so that the most negative value fits.
    using Unsigned = std::make_unsigned_t<Int>;
    Unsigned magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    // For int32 the limit is 2147483647 when positive and 2147483648 when negative, so
    // "-2147483648" is read while "2147483648" is refused.
    const auto limit =
        static_cast<Unsigned>(std::numeric_limits<Int>::max()) + (negative ? 1u : 0u);
    if (magnitude > limit)
        return std::nullopt;
    // Two's-complement negation in the unsigned type, then a defined cast.
    return static_cast<Int>(negative ? Unsigned(0) - magnitude : magnitude);
}

}  // namespace

std::optional<std::int32_t> readDecimal32(std::string_view text) {
    return readDecimal<std::int32_t>(text);
}

std::optional<std::int64_t> readDecimal64(std::string_view text) {
    return readDecimal<std::int64_t>(text);
}

std::optional<std::int32_t> readHex32(std::string_view digits) {
    // The length check refuses nine or more digits even when they are only leading zeros, as in
    // "000000001".
    if (digits.empty() || digits.size() > 8)
        return std::nullopt;
    std::uint32_t value = 0;
    // from_chars in base 16 takes neither "0x" nor a sign, so "-1" or "0x1" in the digits is
    // refused.
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    // The conversion keeps the bits, so "FFFFFFFF" gives -1 and "80000000" gives the most negative
    // value.
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> readInteger(std::string_view text) {
    // Only spaces are skipped, not tabs; nothing after the number is skipped, so a trailing blank
    // makes the reading fail.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(first);
    // "0x" must be listed whole because "0x1F" starts with "0", not "x". "0X" is not a prefix
    // here, so "0X1F" falls to the decimal reader and is refused.
    constexpr std::array<std::string_view, 4> kHexPrefixes = {"0x", "$", "x", "X"};
    for (const std::string_view prefix : kHexPrefixes) {
        if (text.starts_with(prefix))
            return readHex32(text.substr(prefix.size()));
    }
    return readDecimal32(text);
}
