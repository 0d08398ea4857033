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
    constexpr std::string_view kRefused{"0123456789+-Ee"};
    if (regional.size() == 1 && regional[0] > ' ' && regional[0] < 127 &&
        kRefused.find(regional[0]) == std::string_view::npos) {
        return regional[0];
    }
    return ',';
}

}  // namespace calculator
