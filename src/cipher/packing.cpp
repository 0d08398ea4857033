#include "cipher/packing.h"

namespace cipher {

namespace {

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

// Characters outside the alphabet give a negative value; division then
// truncates toward zero, as stored texts were decoded.
int valueOf(unsigned char c) {
    return static_cast<int>(c) - kAlphabetFirst;
}

unsigned char decodeByte(unsigned char c, int highBits) {
    return static_cast<unsigned char>((valueOf(c) | (highBits * 64)) & 0xFF);
}

void unpackGroup(const char* data, unsigned char keyChar, std::size_t count, char* out) {
    const int v = valueOf(keyChar);
    const int high[3] = {(v / 16) & 3, (v / 4) & 3, v & 3};
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = static_cast<char>(decodeByte(static_cast<unsigned char>(data[i]), high[i]));
    }
}

}  // namespace

std::string packPrintable(std::string_view bytes) {
    std::string out(packedLength(bytes.size()), '\0');
    char* o = out.data();
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3, o += 4) {
        packGroup({byteAt(bytes, i), byteAt(bytes, i + 1), byteAt(bytes, i + 2)}, 3, o);
    }
    if (const std::size_t rest = bytes.size() - i; rest > 0) {
        packGroup({byteAt(bytes, i), rest > 1 ? byteAt(bytes, i + 1) : 0u, 0u}, rest, o);
    }
    return out;
}

std::string unpackPrintable(std::string_view chars) {
    const std::size_t size = unpackedLength(chars.size());
    std::string out(size, '\0');
    const std::size_t full = size / 3;
    for (std::size_t g = 0; g < full; ++g) {
        const char* group = chars.data() + 4 * g;
        unpackGroup(group, static_cast<unsigned char>(group[3]), 3, out.data() + 3 * g);
    }
    // A last partial group takes its top bits from the text's last character.
    if (const std::size_t rest = size - 3 * full; rest > 0) {
        unpackGroup(chars.data() + 4 * full, static_cast<unsigned char>(chars.back()), rest,
                    out.data() + 3 * full);
    }
    return out;
}

}  // namespace cipher
