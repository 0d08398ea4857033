#pragma once
// The printable form of enciphered bytes: three bytes to four characters
// from ";" (value 0) to "z" (value 63), no header, no line breaks.
#include <cstddef>
#include <string>
#include <string_view>

namespace cipher {

inline constexpr char kAlphabetFirst = ';';

// L bytes become L + ceil(L / 3) characters.
constexpr std::size_t packedLength(std::size_t bytes) {
    return bytes + (bytes + 2) / 3;
}

// M characters become (M - 1) - (M - 1) div 4 bytes, none when M < 2; a
// (4k + 1)th character is never read.
constexpr std::size_t unpackedLength(std::size_t chars) {
    return chars < 2 ? 0 : (chars - 1) - (chars - 1) / 4;
}

// Writes the packedLength(bytes.size()) characters of bytes, which start a
// group, at out.
void packInto(std::string_view bytes, char* out);

// Writes bytes [first, first + count) of the unpacked form of chars at out;
// first is a multiple of 3, and so is count unless the range runs to the end. Any characters
// unpack, those outside the alphabet by the same formulas, their value c - 59 then being negative
// and divided with truncation toward zero.
void unpackRange(std::string_view chars, std::size_t first, std::size_t count, char* out);

// Whether chars are exactly what packing some bytes writes: only characters
// of the alphabet, a length not of the form 4k + 1, and a last partial
// group whose key holds no top bits beyond its bytes'. Two different such
// strings never unpack to the same bytes.
bool isCanonicalPacking(std::string_view chars);

std::string packPrintable(std::string_view bytes);
std::string unpackPrintable(std::string_view chars);

}  // namespace cipher
