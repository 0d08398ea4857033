#include "passwords/core/character_set.h"

#include "passwords/core/alphabets.h"

namespace passwords {

namespace {

// A password always starts with a letter, or with a digit other than zero.
constexpr CharacterSet kLetters{PasswordAlphabet, 52, 52};
constexpr CharacterSet kLettersAndDigits{PasswordAlphabet, 52, 72};
constexpr CharacterSet kWholeTable{PasswordAlphabet, 52, 99};
constexpr CharacterSet kDigits{DigitAlphabet, 9, 10};

}  // namespace

CharacterSet characterSetFor(int preference) {
    switch (preference) {
        case LettersOnly:
            return kLetters;
        case LettersAndDigits:
            return kLettersAndDigits;
        case DigitsOnly:
            return kDigits;
        default:
            return kWholeTable;
    }
}

}  // namespace passwords
