#include "passwords/core/system_random.h"

#include <cerrno>
#include <stdexcept>

#if defined(__linux__)
#include <sys/random.h>
#else
#include <random>
#endif

namespace passwords {

namespace {

[[maybe_unused]] constexpr const char* kRefused = "Le système ne fournit pas de nombres aléatoires";

}  // namespace

std::uint32_t SystemRandom::next() {
    if (used_ == block_.size()) {
        refill();
    }
    return block_[used_++];
}

#if defined(__linux__)

void SystemRandom::refill() {
    auto* bytes = reinterpret_cast<unsigned char*>(block_.data());
    std::size_t filled = 0;
    const std::size_t size = sizeof block_;
    while (filled < size) {
        const ssize_t got = getrandom(bytes + filled, size - filled, 0);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::runtime_error(kRefused);
        }
        filled += static_cast<std::size_t>(got);
    }
    used_ = 0;
}

#else

// Elsewhere the standard library's device reads the system's own source.
void SystemRandom::refill() {
    std::random_device device;
    for (std::uint32_t& word : block_) {
        word = static_cast<std::uint32_t>(device());
    }
    used_ = 0;
}

#endif

}  // namespace passwords
