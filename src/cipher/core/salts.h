#pragma once
// The passes of each format version: which salt follows the password and
// which hash turns them into a pass's seed. Stored texts depend on every
// character here.
#include <cstdint>
#include <span>
#include <string_view>

namespace cipher {

enum class SaltHash { Rol7, Rol5 };

struct Salt {
    std::string_view text;
    SaltHash hash;
};

inline constexpr Salt SaltA1{"Kp%", SaltHash::Rol7};
inline constexpr Salt SaltA2{"r&8", SaltHash::Rol5};
inline constexpr Salt SaltA3{"B7*x]M", SaltHash::Rol7};
inline constexpr Salt SaltA4{"f$Lw3(", SaltHash::Rol5};
inline constexpr Salt SaltB1{"N{6", SaltHash::Rol7};
inline constexpr Salt SaltB2{"j)=", SaltHash::Rol5};
inline constexpr Salt SaltB3{"c;9Ge!", SaltHash::Rol7};
inline constexpr Salt SaltB4{"hT8w-e", SaltHash::Rol5};
// Version 450 hashes the password alone.
inline constexpr Salt NoSalt{"", SaltHash::Rol7};

// The salts of a version index (0, 1, 2) in enciphering order; deciphering
// runs them backwards. Any other index has none: the text is only packed.
std::span<const Salt> versionSalts(int version);

// The seed of one pass: the salt's hash of the password followed by the salt.
std::uint32_t saltedSeed(std::string_view password, const Salt& salt);

}  // namespace cipher
