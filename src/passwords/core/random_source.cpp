#include "passwords/core/random_source.h"

namespace passwords {

std::uint32_t uniformBelow(RandomSource& source, std::uint32_t n) {
    constexpr std::uint64_t kWords = std::uint64_t{1} << 32;
    // The largest multiple of n that words can reach; the rest would favour
    // the smallest numbers.
    const std::uint64_t limit = kWords - kWords % n;
    for (;;) {
        const std::uint32_t word = source.next();
        if (word < limit) {
            return word % n;
        }
    }
}

}  // namespace passwords
