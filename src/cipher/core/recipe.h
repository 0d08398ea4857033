#pragma once
// Whole-text enciphering and deciphering over byte strings, with no shared
// state: what the Cipher module, the command-line tool and the tests use.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cipher {

enum class Direction { Encipher, Decipher };

// The seeds of a version's passes (index 0, 1 or 2; any other has none) in
// enciphering order, each computed afresh from the password.
std::vector<std::uint32_t> passSeeds(std::string_view password, int version);

// The generator state the last pass of that direction leaves on a text of
// `size` bytes, or nothing when the version has no pass.
std::optional<std::uint32_t> seedAfterPasses(std::string_view password, int version,
                                             Direction direction, std::size_t size);

// Passes, then packing; one pass over the text, chunk by chunk.
std::string encipher(std::string_view text, std::string_view password, int version);
// Unpacking, then passes in reverse order.
std::string decipher(std::string_view packed, std::string_view password, int version);

}  // namespace cipher
