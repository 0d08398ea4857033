#pragma once
// The program's pseudo-random generator: a 32-bit linear congruential
// generator whose whole state is one seed. Enciphered texts depend on it bit
// for bit. Passwords never come from it: its seeds can be guessed.
#include <cstdint>

namespace cipher {

inline constexpr std::uint32_t kMultiplier = 134775813u;  // 0x08088405
inline constexpr std::uint32_t kIncrement = 1u;

// The seed after one step.
constexpr std::uint32_t nextSeed(std::uint32_t seed) {
    return seed * kMultiplier + kIncrement;
}

// Advances seed one step and returns a value in 0 .. n - 1 (0 when n is 0).
std::uint32_t randomBelow(std::uint32_t& seed, std::uint32_t n);

// Milliseconds since midnight of the given UTC time of day.
std::uint32_t seedFromClock(int hour, int minute, int second, int millisecond);

// The generator stepped k times is itself an affine map of the seed, so any
// number of steps costs O(log k) to jump over.
struct Jump {
    std::uint32_t multiplier = 1;
    std::uint32_t increment = 0;

    constexpr std::uint32_t apply(std::uint32_t seed) const {
        return seed * multiplier + increment;
    }
    static Jump steps(std::uint64_t count);
};

}  // namespace cipher
