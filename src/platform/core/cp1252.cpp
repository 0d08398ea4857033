#include "platform/core/cp1252.h"

#include <array>
#include <cstdint>
#include <vector>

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
    for (int byte = 0; byte < 256; ++byte) {
        table[byte] = static_cast<char16_t>(byte);
    }
    for (int i = 0; i < 32; ++i) {
        table[0x80 + i] = kHighControls[i];
    }
    return table;
}

constexpr std::array<char16_t, 256> kTable = makeTable();

void appendUtf8(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

// Length of the UTF-8 sequence that starts with lead, 0 when lead cannot
// start one.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

// Decodes one character at pos and advances pos; a malformed sequence
// yields U+FFFD and consumes one byte, so nothing is read past the end.
char32_t nextCodePoint(std::string_view utf8, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(utf8[pos]);
    const int length = sequenceLength(lead);
    if (length == 0 || pos + length > utf8.size()) {
        ++pos;
        return 0xFFFD;
    }
    char32_t ch = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(utf8[pos + i]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        ch = (ch << 6) | (next & 0x3F);
    }
    pos += length;
    return ch;
}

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
            bytes[kTable[byte]] = static_cast<std::int16_t>(byte);
        }
        return bytes;
    }();
    return table.data();
}

int fromUnicode(char32_t ch) {
    return ch < 0x10000 ? byteTable()[ch] : -1;
}

std::string fromUtf8(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const int byte = fromUnicode(nextCodePoint(utf8, pos));
        bytes += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return bytes;
}

std::string toUtf8(std::string_view bytes) {
    std::string utf8;
    utf8.reserve(bytes.size() + bytes.size() / 8);
    for (const char byte : bytes) {
        appendUtf8(utf8, kTable[static_cast<unsigned char>(byte)]);
    }
    return utf8;
}

}  // namespace cp1252
