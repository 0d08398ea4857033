#include "cipher/core/keystream.h"

#include <vector>

#include "cipher/core/generator.h"
#include "cipher/core/wipe.h"

// The hot loop is built three times on x86-64 Linux with GCC, also for
// AVX2 and for AVX-512, and the loader picks the widest the processor runs;
// elsewhere it is built once.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
#define SCRIVANE_CLONES __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define SCRIVANE_CLONES
#endif

namespace cipher {

namespace {

// Byte block * kLanes + l is keyed by lane l, which jumps kLanes steps per
// block: the lanes are independent, so the compiler runs them side by side.
constexpr std::size_t kLanes = Keystream::kChunkMultiple;

// The lanes of G generators.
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
        return static_cast<std::uint8_t>(k >> 24);  // top bytes XOR alike
    }
};

template <std::size_t G>
[[gnu::always_inline]] inline void xorBlocksOf(Lanes<G>& shared, unsigned char* bytes,
                                               std::size_t blocks) {
    Lanes<G> lanes = shared;  // a copy the byte stores cannot alias
    const Jump stride = Jump::steps(kLanes);
    for (std::size_t b = 0; b < blocks; ++b, bytes += kLanes) {
        for (std::size_t l = 0; l < kLanes; ++l) {
            bytes[l] ^= lanes.key(l);
        }
        for (std::size_t g = 0; g < G; ++g) {
            for (std::size_t l = 0; l < kLanes; ++l) {
                lanes.state[g][l] = stride.apply(lanes.state[g][l]);
            }
        }
    }
    shared = lanes;
}

SCRIVANE_CLONES void xorBlocks(Lanes<1>& lanes, unsigned char* bytes, std::size_t blocks) {
    xorBlocksOf(lanes, bytes, blocks);
}

SCRIVANE_CLONES void xorBlocks(Lanes<4>& lanes, unsigned char* bytes, std::size_t blocks) {
    xorBlocksOf(lanes, bytes, blocks);
}

template <std::size_t G>
void applyLanes(Lanes<G>& lanes, std::span<unsigned char> bytes) {
    const std::size_t blocks = bytes.size() / kLanes;
    xorBlocks(lanes, bytes.data(), blocks);
    for (std::size_t i = blocks * kLanes, l = 0; i < bytes.size(); ++i, ++l) {
        bytes[i] ^= lanes.key(l);
    }
}

}  // namespace

// Seeds go four to a group, the rest one by one.
struct Keystream::State {
    std::vector<Lanes<4>> quads;
    std::vector<Lanes<1>> singles;
};

Keystream::Keystream(std::span<const std::uint32_t> seeds) : state_(std::make_unique<State>()) {
    for (; seeds.size() >= 4; seeds = seeds.subspan(4)) {
        state_->quads.emplace_back(seeds.data());
    }
    for (const std::uint32_t& seed : seeds) {
        state_->singles.emplace_back(&seed);
    }
}

// The generators' states are keys: they go with the keystream.
Keystream::~Keystream() {
    wipeBytes(state_->quads.data(), state_->quads.size() * sizeof(Lanes<4>));
    wipeBytes(state_->singles.data(), state_->singles.size() * sizeof(Lanes<1>));
}

void Keystream::apply(std::span<unsigned char> bytes) {
    for (auto& lanes : state_->quads) {
        applyLanes(lanes, bytes);
    }
    for (auto& lanes : state_->singles) {
        applyLanes(lanes, bytes);
    }
}

void xorKeystreams(std::span<unsigned char> bytes, std::span<const std::uint32_t> seeds) {
    Keystream(seeds).apply(bytes);
}

std::uint32_t xorKeystream(std::span<unsigned char> bytes, std::uint32_t seed) {
    xorKeystreams(bytes, std::span(&seed, 1));
    return Jump::steps(bytes.size()).apply(seed);
}

}  // namespace cipher
