#pragma once
// Integers as the settings file writes them.
#include <cstdint>
#include <optional>
#include <string_view>

namespace settings {

// Signed decimal with an optional sign, nothing else; nullopt when the text
// is not one or does not fit.
std::optional<std::int32_t> parseInt32(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);

// A settings-file number: decimal, or, when longer than two characters and
// starting with "0x" (either case), up to eight hexadecimal digits taken as
// the 32 bits of the value.
std::optional<std::int32_t> parseProfileNumber(std::string_view text);

}  // namespace settings
