#pragma once
// What deciphered a text, kept with it so it can be enciphered again as it
// came (the saves the program makes by itself) without reading the dialog
// back: the password's bytes, the version, and for a secure text the key
// work its header claimed. The password is wiped when the key goes.
#include <string>
#include <string_view>

#include "cipher/core/secure_key.h"

namespace cipher {

class DecipherKey {
  public:
    DecipherKey(std::string_view password, int version,
                const secure::Limits& limits = secure::kDefaultLimits)
        : password_(password), version_(version), limits_(limits) {}
    ~DecipherKey();
    DecipherKey(const DecipherKey&) = delete;
    DecipherKey& operator=(const DecipherKey&) = delete;

    std::string_view password() const { return password_; }
    // The version index, as the dialog numbers them (kSecureVersion included).
    int version() const { return version_; }

    // text enciphered with this password, version and key work: a fresh
    // copy, text itself is left as it is.
    std::string encipher(std::string_view text) const;

  private:
    std::string password_;
    int version_;
    secure::Limits limits_;
};

}  // namespace cipher
