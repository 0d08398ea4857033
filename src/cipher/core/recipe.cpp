/*
 * Implements the legacy recipes: each of a version's salts yields one generator seed. The seeds'
 * passes are XORed over the text together through one Keystream, chunk by chunk, and the chunks
 * are packed into printable characters. Deciphering unpacks the characters and runs the same
 * keystream again, since XOR undoes itself.
 */
#include "cipher/core/recipe.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

#include "cipher/core/generator.h"
#include "cipher/core/keystream.h"
#include "cipher/core/large_string.h"
#include "cipher/core/packing.h"
#include "cipher/core/salts.h"
#include "cipher/core/wipe.h"

namespace cipher {

namespace {

// Small enough to stay in the first-level cache between the XOR and the
// packing; a whole number of packing groups and of keystream lanes.
constexpr std::size_t kChunk = 3 * Keystream::kChunkMultiple * 64;

std::span<unsigned char> bytesOf(char* data, std::size_t size) {
    return {reinterpret_cast<unsigned char*>(data), size};
}

}  // namespace

// A version with no salts gives no seeds, and the resulting Keystream leaves the bytes as they
// are.
std::vector<std::uint32_t> passSeeds(std::string_view password, int version) {
    std::vector<std::uint32_t> seeds;
    for (const Salt& salt : versionSalts(version)) {
        seeds.push_back(saltedSeed(password, salt));
    }
    return seeds;
}

std::optional<std::uint32_t> seedAfterPasses(std::string_view password, int version,
                                             Direction direction, std::size_t size) {
    const auto salts = versionSalts(version);
    if (salts.empty()) {
        return std::nullopt;
    }
    // With size 0, Jump::steps(0) is the identity, so the salted seed itself is returned.
    const Salt& last = direction == Direction::Encipher ? salts.back() : salts.front();
    return Jump::steps(size).apply(saltedSeed(password, last));
}

std::string encipher(std::string_view text, std::string_view password, int version) {
    std::string out = largeBuffer(packedLength(text.size()));
    Keystream keystream(passSeeds(password, version));
    std::array<char, kChunk> chunk;
    std::array<char, packedLength(kChunk)> packed;
    for (std::size_t pos = 0; pos < text.size(); pos += kChunk) {
        const std::size_t size = std::min(kChunk, text.size() - pos);
        // The keystream works in place and text is read-only, hence the copy.
        std::memcpy(chunk.data(), text.data() + pos, size);
        keystream.apply(bytesOf(chunk.data(), size));
        // pos is a multiple of kChunk and so of 3, so each chunk's characters continue the
        // previous chunk's groups.
        packInto(std::string_view(chunk.data(), size), packed.data());
        out.append(packed.data(), packedLength(size));
    }
    return out;
}

std::string decipher(std::string_view packed, std::string_view password, int version) {
    const std::size_t total = unpackedLength(packed.size());
    std::string out = largeBuffer(total);
    Keystream keystream(passSeeds(password, version));
    std::array<char, kChunk> chunk;
    for (std::size_t pos = 0; pos < total; pos += kChunk) {
        const std::size_t size = std::min(kChunk, total - pos);
        // pos is a multiple of 3, as unpackRange requires of first.
        unpackRange(packed, pos, size, chunk.data());
        keystream.apply(bytesOf(chunk.data(), size));
        out.append(chunk.data(), size);
    }
    wipeBytes(chunk.data(), chunk.size());  // the last plain bytes
    return out;
}

}  // namespace cipher
