/*
 * Rotate-then-add hash: bytes 1, 2 with 7 bits give (1 << 7) + 2 = 130.
 */
#include "cipher/core/hash.h"

#include <bit>

namespace cipher {

std::uint32_t hashRotating(std::string_view bytes, int bits) {
    std::uint32_t h = 0;
    for (const char c : bytes) {
        h = std::rotl(h, bits) + static_cast<unsigned char>(c);
    }
    return h;
}

}  // namespace cipher
