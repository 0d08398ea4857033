/*
 * Converts between code page 1252 bytes and Unicode through one 256-entry table built at compile
 * time and a 65536-entry reverse table built on the first call to byteTable. The UTF-8 conversions
 * walk the text one character at a time through utf8::decodeAt and utf8::append.
 */
#include "platform/core/cp1252.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/utf8.h"

namespace cp1252 {
namespace {

// The code page's own characters for 0x80-0x9F; the five bytes it leaves
// undefined keep their C1 control character so they survive a round trip.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::array<char16_t, 256> makeTable() {
    std::array<char16_t, 256> table{};
    // Every byte first maps to the code point of equal value; only 0x80-0x9F are then overwritten.
    for (int byte = 0; byte < 256; ++byte) {
        table[byte] = static_cast<char16_t>(byte);
    }
    for (int i = 0; i < 32; ++i) {
        table[0x80 + i] = kHighControls[i];
    }
    return table;
}

constexpr std::array<char16_t, 256> kTable = makeTable();

}  // namespace

const char16_t* utf16Table() {
    return kTable.data();
}

char32_t toUnicode(unsigned char byte) {
    return kTable[byte];
}

const std::int16_t* byteTable() {
    static const std::vector<std::int16_t> table = [] {
        std::vector<std::int16_t> bytes(0x10000, -1);
        for (int byte = 0; byte < 256; ++byte) {
            // Entries that no byte maps to stay -1: U+0080 gives -1, because byte 0x80 now maps to
            // U+20AC.
            bytes[kTable[byte]] = static_cast<std::int16_t>(byte);
        }
        return bytes;
    }();
    return table.data();
}

int fromUnicode(char32_t ch) {
    // Characters beyond U+FFFF have no entry and give -1.
    return ch < 0x10000 ? byteTable()[ch] : -1;
}

std::string fromUtf8(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        // A byte that starts no character becomes one '?' and is skipped.
        const std::optional<char32_t> ch = utf8::decodeAt(text, pos);
        // Only a failed decode advances pos here, and only by one byte.
        const int byte = ch ? fromUnicode(*ch) : -1;
        pos += ch ? 0 : 1;
        bytes += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return bytes;
}

std::string toUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char byte : bytes) {
        utf8::append(out, kTable[static_cast<unsigned char>(byte)]);
    }
    return out;
}

}  // namespace cp1252
