#pragma once
// The integer readings of the program, each written once: the fields' "read
// as an integer" and the plain decimal and hexadecimal forms the settings
// file uses. Each gives nullopt for text that is not one, or does not fit.
#include <cstdint>
#include <optional>
#include <string_view>

// Optional "+" or "-", then decimal digits; nothing before or after.
std::optional<std::int32_t> readDecimal32(std::string_view text);
std::optional<std::int64_t> readDecimal64(std::string_view text);

// One to eight hexadecimal digits (either case), taken as the 32 bits of a
// two's-complement value.
std::optional<std::int32_t> readHex32(std::string_view digits);

// A field's number: after any leading blanks, either a decimal as
// readDecimal32 takes it, or "$", "x", "X" or "0x" followed by readHex32's
// digits; nothing may follow.
std::optional<std::int32_t> readInteger(std::string_view text);
