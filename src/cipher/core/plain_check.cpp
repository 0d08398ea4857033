#include "cipher/core/plain_check.h"

#include <cstdint>

namespace cipher {

namespace {

bool isStrayControl(unsigned char c) {
    return (c < 32 && c != '\t' && c != '\r' && c != '\n') || c == 127;
}

}  // namespace

bool looksLikeText(std::string_view bytes) {
    std::uint64_t controls = 0;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0) {
            return false;
        }
        controls += isStrayControl(byte) ? 1 : 0;
    }
    return controls * 100 <= bytes.size();
}

}  // namespace cipher
