/*
 * Bounds and derives the secure key. acceptableLimits must pass before deriveKey, which starts
 * libsodium and runs Argon2id into a Key whose destructor zeroes its bytes.
 */
#include "cipher/core/secure_key.h"

#include <sodium.h>

#include <stdexcept>

#include "cipher/core/wipe.h"

namespace cipher::secure {

namespace {

static_assert(kSaltSize == crypto_pwhash_SALTBYTES);

constexpr std::uint64_t kMaxMemoryKiB = std::uint64_t{1} << 20;  // 1 GiB
// The work ceiling is 4 × 2 × 262144 = 2097152 KiB-passes, so at the 1 GiB cap (1048576 KiB) at
// most 2 passes are accepted, and at the default memory at most 8.
constexpr std::uint64_t kMaxWork =
    4 * std::uint64_t{kDefaultLimits.operations} * kDefaultLimits.memoryKiB;

}  // namespace

bool acceptableLimits(const Limits& limits) {
    // memoryKiB is widened first, so multiplying by 1024 cannot wrap before it is compared with
    // the minimum.
    const std::uint64_t memoryBytes = std::uint64_t{limits.memoryKiB} * 1024;
    return limits.operations >= crypto_pwhash_OPSLIMIT_MIN &&
           memoryBytes >= crypto_pwhash_MEMLIMIT_MIN && limits.memoryKiB <= kMaxMemoryKiB &&
           std::uint64_t{limits.operations} * limits.memoryKiB <= kMaxWork;
}

Key::~Key() {
    wipeBytes(bytes_.data(), bytes_.size());
}

void startSodium() {
    // The function-local static runs sodium_init only on the first call; its outcome is kept, so
    // after a failure every later call throws again.
    static const bool started = sodium_init() >= 0;
    if (!started) {
        throw std::runtime_error("La bibliothèque de chiffrement ne peut pas démarrer");
    }
}

void deriveKey(std::string_view password, const std::array<unsigned char, kSaltSize>& salt,
               const Limits& limits, Key& key) {
    startSodium();
    // The memory is passed in bytes; the acceptable-limits cap of 1 GiB keeps this product small.
    if (crypto_pwhash(key.data(), kKeySize, password.data(), password.size(), salt.data(),
                      limits.operations, std::size_t{limits.memoryKiB} * 1024,
                      crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("Mémoire insuffisante pour dériver la clé du mot de passe");
    }
}

}  // namespace cipher::secure
