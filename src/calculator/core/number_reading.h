#pragma once
// Reading a calculator number back from text: blanks and control
// characters trimmed at both ends, then an optional sign, digits with an
// optional decimal separator, an optional exponent ("E" or "e", optional
// sign, digits). No thousands separators, no other separator.
#include <string_view>

namespace calculator {

struct NumberReading {
    enum Outcome { Number, NotANumber, OutOfRange };
    Outcome outcome = NotANumber;
    double value = 0;  // Number only; a value too small for a double reads as 0
};

NumberReading ReadNumber(std::string_view text, char decimalSeparator);

}  // namespace calculator
