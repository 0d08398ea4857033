/*
 * Translates typed characters into button kinds, numbered from 1 by position in KeyChars, and
 * picks the separator the keypad accepts. FindKeyButton folds the separator keys, Return and
 * Escape onto their buttons' characters and upper-cases letters before the lookup.
 */
#include "calculator/core/calc_keys.h"

namespace calculator {

char UpperKey(char key) {
    return key >= 'a' && key <= 'z' ? static_cast<char>(key - 'a' + 'A') : key;
}

int FindKeyButton(char key, char decimalSeparator) {
    char c = key;
    if (c == ',' || c == '.' || c == decimalSeparator) {
        c = '.';
    } else if (c == kReturn) {
        c = '=';
    } else if (c == kEscape) {
        c = 'C';
    }
    c = UpperKey(c);
    if (c == 0) {
        return 0;
    }
    const std::size_t at = KeyChars.find(c);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

char ChooseDecimalSeparator(std::string_view regional) {
    if (regional.size() != 1) {
        return ',';
    }
    const char c = regional[0];
    const bool letterOrDigit =
        (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    // A character that is a key of its own, or a sign, would mean two things.
    const bool taken = c != '.' && (KeyChars.find(c) != std::string_view::npos || c == '+' ||
                                    c == '-' || c == '%');
    // E.g. ";" is kept; "/" (a key) or a separator of two bytes gives ","; "." stays allowed,
    // being the separator key itself.
    return c > ' ' && c < 127 && !letterOrDigit && !taken ? c : ',';
}

}  // namespace calculator
