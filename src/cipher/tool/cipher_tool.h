#pragma once
// scrivane-cipher as a function of its arguments and streams, so it can be
// tested without a terminal.
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cipher/core/secure_key.h"

namespace cipher {

struct ToolIo {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    // Asks the user for the password; nothing when no one can be asked.
    std::function<std::optional<std::string>()> askPassword;
    // What the secure version spends on each password; tests lower it.
    secure::Limits secureLimits = secure::kDefaultLimits;
};

// Exit status: 0 done, 1 a file could not be read or written, a secure
// text did not open (wrong password, changed text), or a legacy decryption
// does not look like text and was not forced, 2 a usage error or a refused
// password. Nothing is written to the output unless all went well.
int runCipherTool(std::span<const std::string_view> args, ToolIo& io);

}  // namespace cipher
