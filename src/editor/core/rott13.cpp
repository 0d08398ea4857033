/*
 * Moves each letter a-z or A-Z 13 places within its own case, wrapping round; other bytes pass
 * through.
 */
#include "editor/core/rott13.h"

namespace {

char rotate(char c) {
    for (char base : {'a', 'A'}) {
        if (c >= base && c < base + 26) {
            // For example, 'x' is 23 past 'a', and (23+13)%26 = 10 gives 'k'.
            return static_cast<char>(base + (c - base + 13) % 26);
        }
    }
    return c;
}

}  // namespace

std::string Rot13Text(std::string_view text) {
    std::string result(text.size(), '\0');
    for (size_t i = 0; i < text.size(); ++i) {
        result[i] = rotate(text[i]);
    }
    return result;
}
