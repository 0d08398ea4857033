#include "cipher/core/packing.h"

#include <algorithm>

#include "cipher/core/packing_avx2.h"

namespace cipher {

namespace {

constexpr std::size_t kBlock = 8;  // groups the wide loops take at once

unsigned byteAt(std::string_view s, std::size_t i) {
    return static_cast<unsigned char>(s[i]);
}

char printable(unsigned value) {
    return static_cast<char>(value + kAlphabetFirst);
}

// A group of `count` bytes (1 to 3): their low six bits, then their top two
// bits, the first byte's highest.
void packGroup(const unsigned (&b)[3], std::size_t count, char* out) {
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = printable(b[i] & 63u);
    }
    out[count] = printable((b[0] >> 6) * 16 + (b[1] >> 6) * 4 + (b[2] >> 6));
}

int valueOf(unsigned char c) {
    return static_cast<int>(c) - kAlphabetFirst;
}

char decodeByte(unsigned char c, int highBits) {
    return static_cast<char>((valueOf(c) | (highBits * 64)) & 0xFF);
}

void unpackGroup(const char* data, unsigned char keyChar, std::size_t count, char* out) {
    const int v = valueOf(keyChar);
    const int high[3] = {(v / 16) & 3, (v / 4) & 3, v & 3};
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = decodeByte(static_cast<unsigned char>(data[i]), high[i]);
    }
}

void unpackFullGroups(const char* chars, std::size_t groups, char* out) {
    std::size_t g = 0;
    while (g < groups) {
        g += avx2::unpackGroups(chars + 4 * g, groups - g,
                                reinterpret_cast<unsigned char*>(out + 3 * g));
        // What the wide loop left: a block with an outsider, or the tail.
        for (const std::size_t stop = std::min(groups, g + kBlock); g < stop; ++g) {
            const char* group = chars + 4 * g;
            unpackGroup(group, static_cast<unsigned char>(group[3]), 3, out + 3 * g);
        }
    }
}

}  // namespace

void packInto(std::string_view bytes, char* out) {
    const std::size_t full = bytes.size() / 3;
    std::size_t g =
        avx2::packGroups(reinterpret_cast<const unsigned char*>(bytes.data()), full, out);
    for (; g < full; ++g) {
        const std::size_t i = 3 * g;
        packGroup({byteAt(bytes, i), byteAt(bytes, i + 1), byteAt(bytes, i + 2)}, 3, out + 4 * g);
    }
    if (const std::size_t rest = bytes.size() - 3 * full; rest > 0) {
        const std::size_t i = 3 * full;
        packGroup({byteAt(bytes, i), rest > 1 ? byteAt(bytes, i + 1) : 0u, 0u}, rest,
                  out + 4 * full);
    }
}

void unpackRange(std::string_view chars, std::size_t first, std::size_t count, char* out) {
    const std::size_t total = unpackedLength(chars.size());
    const std::size_t end = std::min(total, first + count);
    if (first >= end) {
        return;
    }
    const std::size_t firstGroup = first / 3;
    const std::size_t fullEnd = std::min(end, total / 3 * 3);
    if (fullEnd > first) {
        unpackFullGroups(chars.data() + 4 * firstGroup, (fullEnd - first) / 3, out);
    }
    // A last partial group takes its top bits from the text's last character.
    if (end > fullEnd) {
        unpackGroup(chars.data() + 4 * (fullEnd / 3), static_cast<unsigned char>(chars.back()),
                    end - fullEnd, out + (fullEnd - first));
    }
}

bool isCanonicalPacking(std::string_view chars) {
    const std::size_t rest = chars.size() % 4;
    if (rest == 1) {
        return false;
    }
    // Byte arithmetic and no early exit, so the loop runs wide: a character
    // of the alphabet minus ";" has its top two bits clear.
    unsigned char topBits = 0;
    for (const char c : chars) {
        topBits |= static_cast<unsigned char>(static_cast<unsigned char>(c) - kAlphabetFirst);
    }
    const bool outside = (topBits & 0xC0) != 0;
    if (outside || rest == 0) {
        return !outside;
    }
    // One byte fills the key's top two bits, two bytes its top four.
    const int unused = rest == 2 ? 15 : 3;
    return (valueOf(static_cast<unsigned char>(chars.back())) & unused) == 0;
}

std::string packPrintable(std::string_view bytes) {
    std::string out(packedLength(bytes.size()), '\0');
    packInto(bytes, out.data());
    return out;
}

std::string unpackPrintable(std::string_view chars) {
    std::string out(unpackedLength(chars.size()), '\0');
    unpackRange(chars, 0, out.size(), out.data());
    return out;
}

}  // namespace cipher
