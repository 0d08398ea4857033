/*
 * Seals a text under a password-derived key and opens it again. encipher draws a fresh salt and
 * nonce, derives the key, writes the header, seals the text with that header as associated data,
 * then packs everything behind the marker. decipher and textLimits share packedBody and
 * bodyHeader, which check the marker, the length and the packing and read only the header. This
 * lets the claimed limits be judged before deriveKey takes any memory.
 */
#include "cipher/core/secure.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "cipher/core/large_string.h"
#include "cipher/core/packing.h"
#include "cipher/core/secure_header.h"
#include "cipher/core/wipe.h"

namespace cipher::secure {

namespace {

static_assert(kNonceSize == crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
static_assert(kKeySize == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
// The seal adds this many authentication bytes after the sealed text, so a sealed text is
// kHeaderSize + text size + kTagSize bytes long.
constexpr std::size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// The header's bytes unpack from whole groups only.
constexpr std::size_t kHeaderGroupsSize = (kHeaderSize + 2) / 3 * 3;

// size bytes to be overwritten, on huge pages where the system offers them.
std::string buffer(std::size_t size) {
    // The string is resized to exactly size bytes, whatever largeBuffer reserved, so callers can
    // index every byte.
    std::string s = largeBuffer(size);
    s.resize(size);
    return s;
}

const unsigned char* bytesOf(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}
unsigned char* bytesOf(std::string& s) {
    return reinterpret_cast<unsigned char*>(s.data());
}

// What follows the marker, when it packs bytes enough for a header and a
// seal.
std::optional<std::string_view> packedBody(std::string_view text) {
    if (!isSecureText(text)) {
        return std::nullopt;
    }
    const std::string_view body = text.substr(kMarker.size());
    // The body must unpack to at least 49 + 16 = 65 bytes. For example, 87 characters give 86 - 86
    // / 4 = 65 bytes and pass, while 86 characters give 64 bytes and are refused.
    if (unpackedLength(body.size()) < kHeaderSize + kTagSize || !isCanonicalPacking(body)) {
        return std::nullopt;
    }
    return body;
}

// The header of a packed body, read without unpacking the rest.
std::optional<Header> bodyHeader(std::string_view body) {
    // The header's 49 bytes are read as 51, or 17 whole groups. packedBody has already guaranteed
    // at least 65 bytes, so the range stays inside the body.
    std::array<char, kHeaderGroupsSize> bytes;
    unpackRange(body, 0, bytes.size(), bytes.data());
    return readHeader(reinterpret_cast<const unsigned char*>(bytes.data()));
}

}  // namespace

bool isSecureText(std::string_view text) {
    return text.starts_with(kMarker);
}

std::string encipher(std::string_view text, std::string_view password, const Limits& limits) {
    if (!acceptableLimits(limits)) {
        throw std::invalid_argument("limits a secure text may not claim");
    }
    startSodium();
    Header header;
    header.limits = limits;
    randombytes_buf(header.salt.data(), header.salt.size());
    randombytes_buf(header.nonce.data(), header.nonce.size());
    Key key;
    deriveKey(password, header.salt, limits, key);

    // Layout of sealed: header first, then the sealed text, then the tag.
    std::string sealed = buffer(kHeaderSize + text.size() + kTagSize);
    writeHeader(header, bytesOf(sealed));
    unsigned long long sealedSize = 0;
    // The sealed text is written just after the header, and the header itself is the associated
    // data, so any edit to its limits, salt or nonce makes opening fail.
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        bytesOf(sealed) + kHeaderSize, &sealedSize, bytesOf(text), text.size(), bytesOf(sealed),
        kHeaderSize, nullptr, header.nonce.data(), key.data());

    // The marker is copied first, then the packed bytes are written directly after it, with no
    // separator.
    std::string out = buffer(kMarker.size() + packedLength(sealed.size()));
    std::copy(kMarker.begin(), kMarker.end(), out.begin());
    packInto(sealed, out.data() + kMarker.size());
    return out;
}

std::optional<std::string> decipher(std::string_view text, std::string_view password) {
    const auto body = packedBody(text);
    const auto header = body ? bodyHeader(*body) : std::nullopt;
    // Refused limits end here, before deriveKey could allocate what an edited header claims.
    if (!header || !acceptableLimits(header->limits)) {
        return std::nullopt;
    }
    std::string sealed = buffer(unpackedLength(body->size()));
    unpackRange(*body, 0, sealed.size(), sealed.data());
    Key key;
    deriveKey(password, header->salt, header->limits, key);
    // This cannot wrap, since packedBody ensured sealed holds at least kHeaderSize + kTagSize
    // bytes.
    std::string plain = buffer(sealed.size() - kHeaderSize - kTagSize);
    const int opened = crypto_aead_xchacha20poly1305_ietf_decrypt(
        bytesOf(plain), nullptr, nullptr, bytesOf(sealed) + kHeaderSize,
        sealed.size() - kHeaderSize, bytesOf(sealed), kHeaderSize, header->nonce.data(),
        key.data());
    // A wrong password, a changed character or a cut text all end here; whatever the call left in
    // plain is zeroed before it is dropped.
    if (opened != 0) {
        wipe(plain);
        return std::nullopt;
    }
    return plain;
}

// Unlike decipher, this does not apply acceptableLimits, so it also reports limits that decipher
// would refuse.
std::optional<Limits> textLimits(std::string_view text) {
    const auto body = packedBody(text);
    const auto header = body ? bodyHeader(*body) : std::nullopt;
    if (!header) {
        return std::nullopt;
    }
    return header->limits;
}

}  // namespace cipher::secure
