#pragma once
// The secure version: a key derived from the password with Argon2id, the
// text sealed with XChaCha20-Poly1305, so a wrong password or a changed
// character is detected. The result is still one line of printable
// characters: a marker no legacy text can hold (":" is outside the legacy
// alphabet), then the header and the sealed bytes packed three bytes to
// four characters as in the legacy versions.
#include <optional>
#include <string>
#include <string_view>

#include "cipher/core/secure_key.h"

namespace cipher::secure {

inline constexpr std::string_view kMarker = "Scrivane:";

// Whether text is meant as a secure text: it starts with the marker.
bool isSecureText(std::string_view text);

// A fresh salt and nonce each time, so the same text never enciphers twice
// alike. The limits must be acceptable (secure_key.h).
std::string encipher(std::string_view text, std::string_view password,
                     const Limits& limits = kDefaultLimits);

// The plain text; nothing when the password is wrong, the text was changed,
// cut or is not a secure text, or its header claims limits this release
// refuses. Throws std::runtime_error when memory for the key is lacking.
std::optional<std::string> decipher(std::string_view text, std::string_view password);

// The limits a secure text's header claims, whatever they are; nothing
// when it has no readable header.
std::optional<Limits> textLimits(std::string_view text);

}  // namespace cipher::secure
