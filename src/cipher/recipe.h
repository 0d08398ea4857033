#pragma once
// Whole-text enciphering and deciphering over byte strings, with no shared
// state: what the Cipher module, the command-line tool and the tests use.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cipher {

enum class Direction { Encipher, Decipher };

// XORs bytes with every pass of a version (index 0, 1 or 2; any other has
// none), each seeded afresh from the password. Returns the generator state
// the last pass of that direction leaves, or nothing when there was no pass.
std::optional<std::uint32_t> xorPasses(std::string& bytes, std::string_view password, int version,
                                       Direction direction);

std::string encipher(std::string_view text, std::string_view password, int version);
std::string decipher(std::string_view packed, std::string_view password, int version);

}  // namespace cipher
