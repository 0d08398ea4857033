#pragma once
// The secure version's key: Argon2id over the password's code page 1252
// bytes and a random salt. Its cost is stored with every text, so a later
// release can raise it and still read the texts written today.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace cipher::secure {

struct Limits {
    std::uint32_t operations = 0;  // passes over the memory
    std::uint32_t memoryKiB = 0;
    bool operator==(const Limits&) const = default;
};

// About half a second and 256 MiB per password tried, on the machine the
// program was developed on.
inline constexpr Limits kDefaultLimits{2, 256 * 1024};

// Limits a text may claim: at least what Argon2id allows, at most 1 GiB
// and four times the default work (memory times passes). Anything beyond
// is refused before any memory is taken, so an edited header cannot stall
// or exhaust the machine.
bool acceptableLimits(const Limits& limits);

inline constexpr std::size_t kSaltSize = 16;
inline constexpr std::size_t kKeySize = 32;

// A derived key, wiped when it goes.
class Key {
  public:
    Key() = default;
    ~Key();
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;

    unsigned char* data() { return bytes_.data(); }
    const unsigned char* data() const { return bytes_.data(); }

  private:
    std::array<unsigned char, kKeySize> bytes_{};
};

// Derives the key into key; the limits must be acceptable. Throws
// std::runtime_error when the memory cannot be had.
void deriveKey(std::string_view password, const std::array<unsigned char, kSaltSize>& salt,
               const Limits& limits, Key& key);

// Starts the library once; throws std::runtime_error when it cannot.
void startSodium();

}  // namespace cipher::secure
