/*
 * Advises the kernel to back a large buffer with huge pages, from the first 2 MiB boundary inside
 * the buffer to its end. On other systems the function does nothing.
 */
#include "platform/core/huge_pages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

void preferHugePages([[maybe_unused]] void* data, [[maybe_unused]] std::size_t size) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    // At least two huge pages are required, so that more than one full huge page still remains
    // after rounding the start up.
    if (size >= 2 * kHugePage) {
        const auto start = reinterpret_cast<std::uintptr_t>(data);
        // Rounds the start up to the next 2 MiB boundary: for example, 0x1234000 becomes
        // 0x1400000, and the advised length shrinks by 0x1CC000.
        const std::uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
        // When it is refused the pages are simply small.
        madvise(reinterpret_cast<void*>(aligned), size - (aligned - start), MADV_HUGEPAGE);
    }
#endif
}
