#pragma once
// The characters passwords are made of. The main table holds the digits
// twice, so that with letters and digits each digit comes out twice as often
// as each letter; digits-only passwords have a table of their own, zero last.
#include <string_view>

namespace passwords {

inline constexpr std::string_view PasswordAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "abcdefghijklmnopqrstuvwxyz"
    "01234567890123456789"
    "~!@#$%^&*()-_=+[]{};:,.<>/?";
inline constexpr std::string_view DigitAlphabet = "1234567890";

static_assert(PasswordAlphabet.size() == 99);
static_assert(DigitAlphabet.size() == 10);

}  // namespace passwords
