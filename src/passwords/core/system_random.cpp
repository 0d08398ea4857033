/*
 * Hands out 32-bit words from a 64-word block filled from the system's random bytes, refilling
 * only once every word has been used.
 */
#include "passwords/core/system_random.h"

#include <stdexcept>

#include "platform/core/random_bytes.h"

namespace passwords {

std::uint32_t SystemRandom::next() {
    // used_ starts at the block size, so the first call fills the block before any word is read.
    if (used_ == block_.size()) {
        refill();
    }
    return block_[used_++];
}

void SystemRandom::refill() {
    auto* bytes = reinterpret_cast<unsigned char*>(block_.data());
    if (!systemRandomBytes({bytes, sizeof block_})) {
        throw std::runtime_error("Le système ne fournit pas de nombres aléatoires");
    }
    // Reset only after a successful fill; a throw leaves used_ at the end, so the next call tries
    // the system again.
    used_ = 0;
}

}  // namespace passwords
