#pragma once
// What each choice of the window's preference draws from: the first
// character from the leading firstRange characters of the alphabet, every
// other one from its leading range characters.
#include <cstdint>
#include <string_view>

namespace passwords {

enum Preference { LettersOnly = 0, LettersAndDigits = 1, AllCharacters = 2, DigitsOnly = 3 };

struct CharacterSet {
    std::string_view alphabet;
    std::uint32_t firstRange;
    std::uint32_t range;
};

// Any other index, -1 for no choice among them, draws from the whole table.
CharacterSet characterSetFor(int preference);

}  // namespace passwords
