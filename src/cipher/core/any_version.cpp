/*
 * Picks the scheme by version index: the secure scheme for index 3, or for any text carrying the
 * secure marker; the legacy recipes otherwise.
 */
#include "cipher/core/any_version.h"

#include "cipher/core/recipe.h"
#include "cipher/core/secure.h"
#include "cipher/core/wipe.h"

namespace cipher {

std::string encipherAny(std::string_view text, std::string_view password, int version,
                        const secure::Limits& limits) {
    if (version == kSecureVersion) {
        return secure::encipher(text, password, limits);
    }
    return encipher(text, password, version);
}

std::optional<Deciphered> decipherAny(std::string_view text, std::string_view password,
                                      int version) {
    if (secure::isSecureText(text) || version == kSecureVersion) {
        auto plain = secure::decipher(text, password);
        if (!plain) {
            return std::nullopt;
        }
        const WipeOnExit leftover(*plain);  // a short text stays behind a move
        return Deciphered{std::move(*plain), false};
    }
    // Legacy deciphering has no failure path, so a result is always returned, marked unchecked.
    return Deciphered{decipher(text, password, version), true};
}

}  // namespace cipher
