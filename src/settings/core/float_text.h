#pragma once
// Floating-point values as the settings file holds them: the general format
// with "." as decimal point, whatever the user's separator.
#include <optional>
#include <string>
#include <string_view>

#include "settings/core/published.h"

namespace settings {

// Significant digits of each float type: 7, 15, 18, 18, 19.
int significantDigits(TFloatType type);

// Rounded to the type's significant digits, trailing zeros dropped; fixed
// point when the decimal exponent lies in -3..digits, else "1.5E-5" form.
// Infinities and NaN give "INF", "-INF" and "NAN", which never read back.
std::string formatGeneral(long double value, TFloatType type);

// Every "." becomes the user's separator, then the text is read with that
// separator: optional sign, digits with one separator, optional exponent.
// nullopt for anything else, including empty text, infinities and NaN.
std::optional<long double> parseFloatText(std::string_view text, std::string_view decimalSeparator);

// Whether a property of that type can hold the value: a single or a double
// within its range, a comp within 64-bit integers, a currency within its
// 922337203685477.5807.
bool fitsFloatType(long double value, TFloatType type);

}  // namespace settings
