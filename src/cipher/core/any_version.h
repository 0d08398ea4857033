#pragma once
// Enciphering and deciphering in any of the four versions, as the dialog
// and the command-line tool offer them: the legacy recipes at indexes 0 to
// 2 (any other index only packs), the secure version at index 3. A secure
// text is recognised by its marker whatever version is chosen.
#include <optional>
#include <string>
#include <string_view>

#include "cipher/core/secure_key.h"

namespace cipher {

inline constexpr int kSecureVersion = 3;

std::string encipherAny(std::string_view text, std::string_view password, int version,
                        const secure::Limits& limits = secure::kDefaultLimits);

struct Deciphered {
    std::string text;
    // From a legacy version, which nothing checks: a wrong password or
    // version gives other bytes.
    bool unchecked = false;
};

// Nothing when a secure text does not open (wrong password, changed text),
// or the secure version is chosen for a text without its marker.
std::optional<Deciphered> decipherAny(std::string_view text, std::string_view password,
                                      int version);

}  // namespace cipher
