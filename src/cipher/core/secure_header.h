#pragma once
// The header that opens every secure text, before the sealed bytes: what a
// later release needs to derive the same key and open the seal. It is
// itself sealed as associated data, so changing it is detected too.
//
// byte 0       format, 1: Argon2id, then XChaCha20-Poly1305
// bytes 1-4    Argon2id passes, little-endian
// bytes 5-8    Argon2id memory in KiB, little-endian
// bytes 9-24   the password's salt
// bytes 25-48  the seal's nonce
#include <array>
#include <cstddef>
#include <optional>

#include "cipher/core/secure_key.h"

namespace cipher::secure {

inline constexpr unsigned char kFormat = 1;
inline constexpr std::size_t kNonceSize = 24;
inline constexpr std::size_t kHeaderSize = 1 + 4 + 4 + kSaltSize + kNonceSize;

struct Header {
    Limits limits;
    std::array<unsigned char, kSaltSize> salt{};
    std::array<unsigned char, kNonceSize> nonce{};
};

// Writes kHeaderSize bytes at out.
void writeHeader(const Header& header, unsigned char* out);
// Reads kHeaderSize bytes; nothing when the format is not one this release
// knows.
std::optional<Header> readHeader(const unsigned char* bytes);

}  // namespace cipher::secure
