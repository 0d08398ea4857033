/*
 * Parses integers strictly with std::from_chars: the whole text must form the number, and an
 * overflow gives nullopt instead of a wrapped value.
 */
#include "settings/core/number_text.h"

#include <charconv>

namespace settings {
namespace {

// One leading "+" is dropped because from_chars accepts only "-". Text that is empty, a lone "+"
// or starts with "++" is refused.
template <typename Int>
std::optional<Int> parseSigned(std::string_view text) {
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    Int value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::int32_t> parseInt32(std::string_view text) {
    return parseSigned<std::int32_t>(text);
}

std::optional<std::int64_t> parseInt64(std::string_view text) {
    return parseSigned<std::int64_t>(text);
}

std::optional<std::int32_t> parseProfileNumber(std::string_view text) {
    // "0x" by itself is too short for hex and goes to parseInt32, which refuses it.
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    if (!hex)
        return parseInt32(text);
    const std::string_view digits = text.substr(2);
    std::uint32_t value = 0;
    // Parsed unsigned so that eight hex digits fill all 32 bits: "0xFFFFFFFF" is 4294967295 and
    // converts to -1. A value beyond 32 bits makes from_chars fail, giving nullopt.
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace settings
