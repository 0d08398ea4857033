/*
 * Writes the header in its fixed 49-byte layout and reads it back. The two limits are stored as
 * little-endian 32-bit words. readHeader checks only the format byte and leaves the limits for
 * callers to judge.
 */
#include "cipher/core/secure_header.h"

#include <algorithm>
#include <cstdint>

namespace cipher::secure {

namespace {

// The limits sit at byte 1 and the salt at byte 9, and the nonce at 25 ends at 49; the
// static_assert ties these offsets to kHeaderSize.
constexpr std::size_t kLimitsAt = 1;
constexpr std::size_t kSaltAt = kLimitsAt + 8;
constexpr std::size_t kNonceAt = kSaltAt + kSaltSize;
static_assert(kNonceAt + kNonceSize == kHeaderSize);

void put32(std::uint32_t value, unsigned char* out) {
    for (int i = 0; i < 4; ++i) {
        out[i] = static_cast<unsigned char>(value >> (8 * i));
    }
}

std::uint32_t get32(const unsigned char* in) {
    std::uint32_t value = 0;
    // Bytes are read from the highest index down, so {1, 0, 0, 0} gives 1, the inverse of put32.
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | in[i];
    }
    return value;
}

}  // namespace

void writeHeader(const Header& header, unsigned char* out) {
    out[0] = kFormat;
    put32(header.limits.operations, out + kLimitsAt);
    put32(header.limits.memoryKiB, out + kLimitsAt + 4);
    std::copy(header.salt.begin(), header.salt.end(), out + kSaltAt);
    std::copy(header.nonce.begin(), header.nonce.end(), out + kNonceAt);
}

std::optional<Header> readHeader(const unsigned char* bytes) {
    if (bytes[0] != kFormat) {
        return std::nullopt;
    }
    Header header;
    header.limits = {get32(bytes + kLimitsAt), get32(bytes + kLimitsAt + 4)};
    std::copy(bytes + kSaltAt, bytes + kSaltAt + kSaltSize, header.salt.begin());
    std::copy(bytes + kNonceAt, bytes + kNonceAt + kNonceSize, header.nonce.begin());
    return header;
}

}  // namespace cipher::secure
