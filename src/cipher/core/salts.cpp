/*
 * Maps a version index to its salt table and turns a password plus one salt into a pass seed;
 * callers take versionSalts first, then call saltedSeed once per salt, in the table's order.
 */
#include "cipher/core/salts.h"

#include <array>
#include <string>

#include "cipher/core/hash.h"
#include "cipher/core/wipe.h"

namespace cipher {

namespace {

constexpr std::array<Salt, 1> kVersion450{NoSalt};
constexpr std::array<Salt, 4> kVersion470{SaltA1, SaltA2, SaltA3, SaltA4};
constexpr std::array<Salt, 4> kVersion475{SaltB1, SaltB2, SaltB3, SaltB4};

}  // namespace

std::span<const Salt> versionSalts(int version) {
    switch (version) {
        case 0:
            return kVersion450;
        case 1:
            return kVersion470;
        case 2:
            return kVersion475;
        default:
            return {};
    }
}

// The salted copy holds the password, so it is wiped however the function leaves; Rol7 passes 7 to
// hashRotating and Rol5 passes 5.
std::uint32_t saltedSeed(std::string_view password, const Salt& salt) {
    std::string salted(password);
    const WipeOnExit wiped(salted);
    salted += salt.text;
    return hashRotating(salted, salt.hash == SaltHash::Rol7 ? 7 : 5);
}

}  // namespace cipher
