#pragma once
// A password typed or stored as text, turned into the code page 1252 bytes
// its keys are hashed from.
#include <optional>
#include <string>
#include <string_view>

namespace cipher {

// A line of UTF-8 becomes code page 1252 bytes; a line that is not valid
// UTF-8 is taken as those bytes already. Nothing when a character has no
// code page 1252 byte, so two passwords never silently share a key.
std::optional<std::string> passwordBytes(std::string_view line);

// The first line of a file's content, without its line break (LF or CR LF)
// and without a leading UTF-8 byte-order mark.
std::string_view firstLine(std::string_view content);

}  // namespace cipher
