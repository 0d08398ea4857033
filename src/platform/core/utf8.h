#pragma once
// UTF-8, the form of paths, captions and the settings file: one strict
// decoder and one encoder for the whole program.
#include <optional>
#include <string>
#include <string_view>

namespace utf8 {

// The character at pos, which then moves past it. Overlong forms,
// surrogates, values beyond U+10FFFF and cut sequences are refused:
// nullopt, and pos stays where it was.
std::optional<char32_t> decodeAt(std::string_view text, std::size_t& pos);

// Every character of a text; nullopt when any part is not UTF-8.
std::optional<std::u32string> decode(std::string_view text);
bool isValid(std::string_view text);

// One character appended in UTF-8 (a value decodeAt would refuse becomes
// U+FFFD).
void append(std::string& out, char32_t ch);
std::string encode(char32_t ch);

// The first `count` characters of a valid UTF-8 text.
std::string_view prefix(std::string_view text, std::size_t count);

}  // namespace utf8
