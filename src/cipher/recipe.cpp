/*
 * Derives one seed per salt of the version, XORs every keystream over the text in a single call,
 * and wraps this between the plain and packed forms: encipher XORs and then packs, while decipher
 * unpacks and then XORs.
 */
#include "cipher/recipe.h"

#include <span>
#include <vector>

#include "cipher/generator.h"
#include "cipher/keystream.h"
#include "cipher/packing.h"
#include "cipher/salts.h"

namespace cipher {

std::optional<std::uint32_t> xorPasses(std::string& bytes, std::string_view password, int version,
                                       Direction direction) {
    const std::span<const Salt> salts = versionSalts(version);
    // An unknown version index has no salts; the bytes are left unchanged, so the text is only
    // packed or unpacked.
    if (salts.empty()) {
        return std::nullopt;
    }
    std::vector<std::uint32_t> seeds;
    for (const Salt& salt : salts) {
        seeds.push_back(saltedSeed(password, salt));
    }
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    xorKeystreams(std::span(data, bytes.size()), seeds);
    // Deciphering runs the passes backwards, so its last pass is the first salt's.
    const std::uint32_t lastSeed = direction == Direction::Encipher ? seeds.back() : seeds.front();
    // The returned state is lastSeed advanced by one step per byte, so a 10-byte text returns that
    // seed stepped ten times; encipher and decipher ignore it.
    return Jump::steps(bytes.size()).apply(lastSeed);
}

std::string encipher(std::string_view text, std::string_view password, int version) {
    std::string bytes(text);
    xorPasses(bytes, password, version, Direction::Encipher);
    return packPrintable(bytes);
}

std::string decipher(std::string_view packed, std::string_view password, int version) {
    std::string bytes = unpackPrintable(packed);
    xorPasses(bytes, password, version, Direction::Decipher);
    return bytes;
}

}  // namespace cipher
