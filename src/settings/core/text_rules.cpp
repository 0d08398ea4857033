/*
 * Compares names case-insensitively by folding only ASCII A to Z, so the bytes of UTF-8 sequences
 * must match exactly, and joins text pieces by appending each one in order.
 */
#include "settings/core/text_rules.h"

#include <algorithm>

namespace settings {
namespace {

// Bytes outside A to Z, including every non-ASCII byte, pass through unchanged.
char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

bool nameLess(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return lower(x) < lower(y); });
}

std::string concat(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (std::string_view piece : pieces)
        text.append(piece);
    return text;
}

}  // namespace settings
