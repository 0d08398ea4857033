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

std::string packPrintable(std::string_view bytes);

// Any characters unpack, those outside the alphabet by the same formulas.
std::string unpackPrintable(std::string_view chars);

}  // namespace cipher
