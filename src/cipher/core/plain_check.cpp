#include "cipher/core/plain_check.h"

#include <algorithm>
#include <cstdint>

namespace cipher {

namespace {

// 1 for a control byte other than tab, CR and LF (zero included), else 0;
// bitwise operators only, so the loop below runs many bytes at a time.
unsigned char isStrayControl(unsigned char b) {
    const auto bit = [](bool v) { return static_cast<unsigned char>(v); };
    return static_cast<unsigned char>(
        (bit(b < 32) & bit(b != '\t') & bit(b != '\r') & bit(b != '\n')) | bit(b == 127));
}

}  // namespace

bool looksLikeText(std::string_view bytes) {
    // Counted a block at a time in bytes, with no early exit.
    constexpr std::size_t kBlock = 240;  // a whole number of vectors, within a byte
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::uint64_t controls = 0;
    unsigned char zero = 0;
    for (std::size_t start = 0; start < bytes.size(); start += kBlock) {
        const std::size_t count = std::min(kBlock, bytes.size() - start);
        unsigned char blockControls = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const unsigned char b = data[start + i];
            blockControls = static_cast<unsigned char>(blockControls + isStrayControl(b));
            zero |= static_cast<unsigned char>(b == 0);
        }
        controls += blockControls;
    }
    return zero == 0 && controls * 100 <= bytes.size();
}

}  // namespace cipher
