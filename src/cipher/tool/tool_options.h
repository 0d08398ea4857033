#pragma once
// The command line of scrivane-cipher.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "cipher/core/recipe.h"

namespace cipher {

struct ToolOptions {
    Direction direction = Direction::Encipher;
    int version = 2;                          // index, as the dialog numbers them
    std::optional<std::string> inputPath;     // none: standard input
    std::optional<std::string> passwordFile;  // none: ask the terminal
    // Writes a legacy decryption even when it does not look like text.
    bool force = false;
};

struct UsageError {
    std::string message;
};
struct HelpRequest {};

using ParsedCommandLine = std::variant<ToolOptions, UsageError, HelpRequest>;

// The arguments after the program's name.
ParsedCommandLine parseCommandLine(std::span<const std::string_view> args);

// The version index of a release number ("450", "470", "475", ...) or of
// "secure".
std::optional<int> versionIndex(std::string_view release);

extern const char* const kToolUsage;

}  // namespace cipher
