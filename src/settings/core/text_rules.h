#pragma once
// Small text rules shared by the settings file and the property encoding.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace settings {

// ASCII case-insensitive equality and ordering; names in the settings file
// are ASCII identifiers, so no locale is involved.
bool sameName(std::string_view a, std::string_view b);
bool nameLess(std::string_view a, std::string_view b);

// Removes spaces and tabs at both ends (the settings file's blanks).
std::string_view trimBlanks(std::string_view text);

// Removes every character up to and including the space at both ends
// (blanks and control characters).
std::string trimControls(std::string_view text);

// True when the bytes are well-formed UTF-8.
bool isValidUtf8(std::string_view bytes);

// Number of UTF-8 characters; a prefix of at most `count` characters.
std::string_view utf8Prefix(std::string_view text, std::size_t count);

// The pieces one after the other (GCC 12 warns falsely on chains of "+").
std::string concat(std::initializer_list<std::string_view> pieces);

// One character in UTF-8, and the first character of a UTF-8 text (nullopt
// for empty or malformed text).
std::string utf8Encode(char32_t code);
std::optional<char32_t> firstCodePoint(std::string_view text);

}  // namespace settings
