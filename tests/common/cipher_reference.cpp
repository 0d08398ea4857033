/*
 * Computes the legacy cipher one byte and one generator step at a time. Enciphering runs one XOR
 * pass for each salt of the version, each seeded afresh from the password and that salt, then
 * packs the bytes into printable characters. Deciphering unpacks first, then runs the same passes
 * in reverse salt order.
 */
#include "cipher_reference.h"

#include <algorithm>
#include <ranges>

#include "cipher/core/generator.h"
#include "cipher/core/salts.h"

namespace cipher::reference {

// `randomBelow` advances `seed` once per byte; the seed left after the last byte is returned.
std::uint32_t xorPass(std::string& bytes, std::uint32_t seed) {
    for (char& c : bytes) {
        c = static_cast<char>(static_cast<unsigned char>(c) ^ randomBelow(seed, 256));
    }
    return seed;
}

// Each group of up to three bytes gives one character per byte from its low six bits plus 59. A
// last character holds the top two bits of each byte at bit 4, 2 and 0, also plus 59. Four bytes
// give 4 + 2 = 6 characters.
std::string packPrintable(std::string_view bytes) {
    const std::size_t size = bytes.size();
    std::string out(size + (size + 2) / 3, '\0');
    std::size_t o = 0;
    for (std::size_t i = 0; i < size; i += 3) {
        unsigned top = 0;
        const std::size_t count = std::min<std::size_t>(3, size - i);
        for (std::size_t j = 0; j < count; ++j) {
            const unsigned b = static_cast<unsigned char>(bytes[i + j]);
            out[o++] = static_cast<char>((b & 63) + 59);
            top += (b >> 6) << (4 - 2 * j);
        }
        out[o++] = static_cast<char>(top + 59);
    }
    return out;
}

// The byte count is the characters minus one in four of them. For six characters, (6 - 1) - (5 /
// 4) = 4 bytes. Zero or one character gives no bytes.
std::string unpackPrintable(std::string_view chars) {
    const long m = static_cast<long>(chars.size());
    const long size = (m - 1) - ((m - 1) / 4);
    if (size <= 0) {
        return {};
    }
    const auto code = [&](long position) {  // 1-based, as the algorithm counts
        return static_cast<long>(static_cast<unsigned char>(chars[position - 1]));
    };
    std::string out;
    long p = 1, k = 0, v = 0;
    for (long i = 1; i <= size; ++i) {
        long high = 0;
        // At the first byte of a group, `k` moves to that group's top-bits character, clamped to
        // the last character for a short group. For six characters, `k` is 4, then 6.
        if (i % 3 == 1) {
            k = std::min(k + 4, m);
            v = code(k) - 59;
            high = (v / 16) & 3;
        } else if (i % 3 == 2) {
            high = (v / 4) & 3;
        } else {
            high = v & 3;
        }
        out += static_cast<char>(((code(p) - 59) | (high * 64)) & 0xFF);
        // After a group's third byte, `p` skips its top-bits character.
        p += (i % 3 == 0) ? 2 : 1;
    }
    return out;
}

namespace {

// Every pass starts from a seed made of the password and its own salt, not from the seed the
// previous pass left.
void runPasses(std::string& bytes, std::string_view password, auto&& salts) {
    for (const Salt& salt : salts) {
        xorPass(bytes, saltedSeed(password, salt));
    }
}

}  // namespace

std::string encipher(std::string_view text, std::string_view password, int version) {
    std::string bytes(text);
    runPasses(bytes, password, versionSalts(version));
    return packPrintable(bytes);
}

std::string decipher(std::string_view packed, std::string_view password, int version) {
    std::string bytes = unpackPrintable(packed);
    runPasses(bytes, password, versionSalts(version) | std::views::reverse);
    return bytes;
}

}  // namespace cipher::reference
