/*
 * Builds a password one character at a time: the first comes from the first firstRange alphabet
 * entries, each later one from the first range entries, each index drawn by uniformBelow.
 */
#include "passwords/core/password_draw.h"

namespace passwords {

std::string drawPassword(int length, const CharacterSet& set, RandomSource& source) {
    std::string password;
    for (int i = 0; i < length; ++i) {
        // With kDigits (9, 10), the first character is one of 1 to 9, and later ones may also be
        // 0.
        const std::uint32_t range = i == 0 ? set.firstRange : set.range;
        password += set.alphabet[uniformBelow(source, range)];
    }
    return password;
}

}  // namespace passwords
