/*
 * Compares code page 1252 text without regard to case. AnsiUpper maps each byte to its capital,
 * and SameTextIgnoringCase compares two strings byte by byte through it.
 */
#include "editor/core/ansi_case.h"

#include <algorithm>

unsigned char AnsiUpper(unsigned char byte) {
    if (byte >= 'a' && byte <= 'z') {
        return static_cast<unsigned char>(byte - 32);
    }
    // à..þ sit 32 above À..Þ; ÷ (0xF7) has no case.
    if (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7) {
        return static_cast<unsigned char>(byte - 32);
    }
    // These four lower-case letters lie outside the a-z and 0xE0-0xFE runs, so each capital is
    // given one by one; for example 0xFF goes to 0x9F.
    switch (byte) {
        case 0x9A:  // š
            return 0x8A;
        case 0x9C:  // œ
            return 0x8C;
        case 0x9E:  // ž
            return 0x8E;
        case 0xFF:  // ÿ
            return 0x9F;
        default:
            return byte;
    }
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
    // The four-iterator std::equal returns false when the lengths differ, so a prefix of the other
    // string never counts as equal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return AnsiUpper(static_cast<unsigned char>(x)) == AnsiUpper(static_cast<unsigned char>(y));
    });
}
