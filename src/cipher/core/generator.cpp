#include "cipher/core/generator.h"

namespace cipher {

std::uint32_t randomBelow(std::uint32_t& seed, std::uint32_t n) {
    seed = nextSeed(seed);
    return static_cast<std::uint32_t>((std::uint64_t{seed} * n) >> 32);
}

std::uint32_t seedFromClock(int hour, int minute, int second, int millisecond) {
    // Unsigned arithmetic: an odd clock value wraps instead of overflowing.
    const auto u = [](int v) { return static_cast<std::uint32_t>(v); };
    return ((u(hour) * 60u + u(minute)) * 60u + u(second)) * 1000u + u(millisecond);
}

namespace {

// The map "first a, then b".
constexpr Jump then(Jump a, Jump b) {
    return {a.multiplier * b.multiplier, a.increment * b.multiplier + b.increment};
}

}  // namespace

Jump Jump::steps(std::uint64_t count) {
    Jump result;
    Jump power{kMultiplier, kIncrement};
    for (; count != 0; count >>= 1) {
        if (count & 1u) {
            result = then(result, power);
        }
        power = then(power, power);
    }
    return result;
}

}  // namespace cipher
