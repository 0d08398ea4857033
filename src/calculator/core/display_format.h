#pragma once
// The calculator's number texts: the display's general format and the
// two-decimal result of the calculator window, both with the user's
// decimal separator.
#include <string>

namespace calculator {

// General format with `precision` significant digits (at least 1): fixed
// notation for 0.0001 <= |v| < 10^precision, else "1,5E-7" form; halves
// of the exact binary value round up; "0" for zero, never "-0".
// Infinities and NaN give "INF", "-INF" and "NAN".
std::string FormatDisplayNumber(double value, int precision, char decimalSeparator);

// The "0.00" pattern: two decimals, halves away from zero, no thousands
// separators, never "-0,00"; from 10^18 on, the general format with 15 digits.
std::string FormatTwoDecimals(double value, char decimalSeparator);

}  // namespace calculator
