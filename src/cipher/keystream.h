#pragma once
// The XOR passes of the cipher, computed many bytes at a time.
#include <cstdint>
#include <span>

namespace cipher {

// bytes[i] ^= top byte of the seed stepped i + 1 times, for every seed at
// once: the same as one pass per seed, since XOR passes commute. Returns
// nothing; use Jump::steps(bytes.size()) for the state a pass leaves.
void xorKeystreams(std::span<unsigned char> bytes, std::span<const std::uint32_t> seeds);

// One pass; returns the generator state it leaves.
std::uint32_t xorKeystream(std::span<unsigned char> bytes, std::uint32_t seed);

}  // namespace cipher
