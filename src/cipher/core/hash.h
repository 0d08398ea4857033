#pragma once
// The two password hashes that seed the generator.
#include <cstdint>
#include <string_view>

namespace cipher {

// h := rotl(h, bits) + byte for every byte, from h = 0.
std::uint32_t hashRotating(std::string_view bytes, int bits);

inline std::uint32_t HashRol7(std::string_view bytes) {
    return hashRotating(bytes, 7);
}
inline std::uint32_t HashRol5(std::string_view bytes) {
    return hashRotating(bytes, 5);
}

}  // namespace cipher
