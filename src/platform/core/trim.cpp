/*
 * A single template strips characters from both ends while a predicate holds. The two public trims
 * differ only in their predicates.
 */
#include "platform/core/trim.h"

namespace {

template <typename IsTrimmed>
std::string_view trimWhile(std::string_view text, IsTrimmed isTrimmed) {
    while (!text.empty() && isTrimmed(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isTrimmed(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::string_view trimControls(std::string_view text) {
    // Every byte up to 0x20 is stripped. UTF-8 bytes of multi-byte characters are all 0x80 or
    // above, so they are never stripped; DEL (0x7F) is not stripped either.
    return trimWhile(text, [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

std::string_view trimBlanks(std::string_view text) {
    return trimWhile(text, [](char c) { return c == ' ' || c == '\t'; });
}
