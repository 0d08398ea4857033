#pragma once
// Which bytes end a word for whole-word searches.
#include <array>

// One flag per byte value: true for everything but 0-9, A-Z and a-z, so
// accented letters separate words too.
using ByteSet = std::array<bool, 256>;

constexpr ByteSet makeNonWordChars() {
    ByteSet set{};
    for (int c = 0; c < 256; ++c) {
        bool word = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        set[static_cast<unsigned>(c)] = !word;
    }
    return set;
}

inline constexpr ByteSet NonWordChars = makeNonWordChars();

constexpr bool isNonWordChar(unsigned char c) {
    return NonWordChars[c];
}
