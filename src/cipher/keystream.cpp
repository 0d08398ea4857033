#include "cipher/keystream.h"

#include <algorithm>
#include <cstddef>

#include "cipher/generator.h"

// The hot loop is built twice on x86-64 with GCC, once for AVX2, and the
// loader picks the one the processor runs; elsewhere it is built once.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
#define SCRIVANE_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define SCRIVANE_CLONES
#endif

namespace cipher {

namespace {

// Byte block * kLanes + l is keyed by lane l, which jumps kLanes steps per
// block: the lanes are independent, so the compiler runs them side by side.
constexpr std::size_t kLanes = 64;

template <std::size_t G>
struct Lanes {
    alignas(64) std::uint32_t state[G][kLanes];

    explicit Lanes(const std::uint32_t* seeds) {
        for (std::size_t g = 0; g < G; ++g) {
            std::uint32_t seed = seeds[g];
            for (std::size_t l = 0; l < kLanes; ++l) {
                seed = nextSeed(seed);
                state[g][l] = seed;
            }
        }
    }

    std::uint8_t key(std::size_t l) const {
        std::uint32_t k = 0;
        for (std::size_t g = 0; g < G; ++g) {
            k ^= state[g][l];
        }
        return static_cast<std::uint8_t>(k >> 24);  // top bytes XORed alike
    }
};

template <std::size_t G>
[[gnu::always_inline]] inline void xorBlocks(Lanes<G>& lanes, unsigned char* bytes,
                                             std::size_t blocks) {
    const Jump stride = Jump::steps(kLanes);
    for (std::size_t b = 0; b < blocks; ++b, bytes += kLanes) {
        for (std::size_t l = 0; l < kLanes; ++l) {
            bytes[l] ^= lanes.key(l);
        }
        for (std::size_t g = 0; g < G; ++g) {
            for (std::size_t l = 0; l < kLanes; ++l) {
                lanes.state[g][l] = lanes.state[g][l] * stride.multiplier + stride.increment;
            }
        }
    }
}

SCRIVANE_CLONES void xorBlocks1(Lanes<1>& lanes, unsigned char* bytes, std::size_t blocks) {
    xorBlocks(lanes, bytes, blocks);
}

SCRIVANE_CLONES void xorBlocks4(Lanes<4>& lanes, unsigned char* bytes, std::size_t blocks) {
    xorBlocks(lanes, bytes, blocks);
}

template <std::size_t G>
void xorGroup(std::span<unsigned char> bytes, const std::uint32_t* seeds,
              void (*blockLoop)(Lanes<G>&, unsigned char*, std::size_t)) {
    Lanes<G> lanes(seeds);
    const std::size_t blocks = bytes.size() / kLanes;
    blockLoop(lanes, bytes.data(), blocks);
    for (std::size_t i = blocks * kLanes, l = 0; i < bytes.size(); ++i, ++l) {
        bytes[i] ^= lanes.key(l);
    }
}

}  // namespace

void xorKeystreams(std::span<unsigned char> bytes, std::span<const std::uint32_t> seeds) {
    if (bytes.empty()) {
        return;
    }
    while (seeds.size() >= 4) {
        xorGroup<4>(bytes, seeds.data(), xorBlocks4);
        seeds = seeds.subspan(4);
    }
    for (const std::uint32_t seed : seeds) {
        xorGroup<1>(bytes, &seed, xorBlocks1);
    }
}

std::uint32_t xorKeystream(std::span<unsigned char> bytes, std::uint32_t seed) {
    xorKeystreams(bytes, std::span(&seed, 1));
    return Jump::steps(bytes.size()).apply(seed);
}

}  // namespace cipher
