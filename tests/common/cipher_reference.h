#pragma once
// The cipher computed the plain way: one generator step per byte and per
// pass, passes one after the other, unpacking with a reading position and a
// key position. Slow; kept as the yardstick the fast path is checked and
// measured against.
#include <cstdint>
#include <string>
#include <string_view>

namespace cipher::reference {

// One XOR pass from seed; returns the seed it leaves.
std::uint32_t xorPass(std::string& bytes, std::uint32_t seed);
std::string packPrintable(std::string_view bytes);
std::string unpackPrintable(std::string_view chars);
std::string encipher(std::string_view text, std::string_view password, int version);
std::string decipher(std::string_view packed, std::string_view password, int version);

}  // namespace cipher::reference
