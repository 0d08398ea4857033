/*
 * Wipes the kept password when the key is destroyed, and re-enciphers through encipherAny with the
 * kept version and limits.
 */
#include "cipher/core/decipher_key.h"

#include "cipher/core/any_version.h"
#include "cipher/core/wipe.h"

namespace cipher {

DecipherKey::~DecipherKey() {
    wipe(password_);
}

std::string DecipherKey::encipher(std::string_view text) const {
    return encipherAny(text, password_, version_, limits_);
}

}  // namespace cipher
