#include "cipher/core/large_string.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace cipher {

std::string largeBuffer(std::size_t capacity) {
    std::string s;
    s.reserve(capacity);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    if (capacity >= 2 * kHugePage) {
        const auto start = reinterpret_cast<std::uintptr_t>(s.data());
        const std::uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
        // Only advice: when it is refused the pages are simply small.
        madvise(reinterpret_cast<void*>(aligned), capacity - (aligned - start), MADV_HUGEPAGE);
    }
#endif
    return s;
}

}  // namespace cipher
