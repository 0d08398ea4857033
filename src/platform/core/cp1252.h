#pragma once
// Code page 1252, the byte form of every document.
#include <cstdint>
#include <string>
#include <string_view>

namespace cp1252 {

// The Unicode character a byte stands for. The five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to U+0081… so that
// every byte survives a round trip.
char32_t toUnicode(unsigned char byte);

// The same mapping as a table of 256 UTF-16 units, for bulk conversion.
const char16_t* utf16Table();

// The byte of a Unicode character, or -1 when the code page has none.
int fromUnicode(char32_t ch);

// The same for every UTF-16 unit, as a table of 65536 entries.
const std::int16_t* byteTable();

// UTF-8 text to code page 1252 bytes; characters without a byte become '?'.
std::string fromUtf8(std::string_view utf8);

// Code page 1252 bytes to UTF-8.
std::string toUtf8(std::string_view bytes);

}  // namespace cp1252
