// Any text deciphered in any version, as the dialog and the tool do it:
// the first byte chooses the version (index 4 only unpacks), a piece gives
// the password and the rest is the text. Legacy texts unpack whatever
// their characters; a secure text opens only as it was written: the same
// text with one character changed is refused.
#include <cstddef>
#include <cstdint>
#include <string>

#include "cipher/core/any_version.h"
#include "cipher/core/packing.h"
#include "cipher/core/recipe.h"
#include "cipher/core/secure.h"
#include "cipher/core/secure_header.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

namespace {

// The least work a secure text may claim, so that each input costs little.
constexpr cipher::secure::Limits kCheapest{1, 8};

// Deriving a key is meant to be slow: a text that claims more than a little
// work is only looked at, not opened.
bool cheapToOpen(std::string_view text) {
    const auto limits = cipher::secure::textLimits(text);
    return !limits || (limits->operations <= 2 && limits->memoryKiB <= 64);
}

void legacy(std::string_view text, std::string_view password, int version) {
    const std::string plain = cipher::decipher(text, password, version);
    require(plain.size() == cipher::unpackedLength(text.size()), "one byte per packed place");
    if (cipher::isCanonicalPacking(text)) {
        require(cipher::encipher(plain, password, version) == text,
                "a canonical text enciphers back from its plain text");
        require(cipher::packPrintable(cipher::unpackPrintable(text)) == text,
                "a canonical packing packs back alike");
    }
    require(cipher::decipher(cipher::encipher(text, password, version), password, version) == text,
            "any bytes come back from their enciphered text");
}

// A secure text of the input's bytes, then the same with one character
// changed where the input says.
void changedSecureText(std::string_view plain, std::string_view password, unsigned where,
                       unsigned char by) {
    std::string sealed = cipher::secure::encipher(plain, password, kCheapest);
    require(cipher::secure::decipher(sealed, password) == std::string(plain),
            "a secure text opens with its password");
    const std::size_t at = where % sealed.size();
    if (sealed[at] == static_cast<char>(by)) {
        return;
    }
    sealed[at] = static_cast<char>(by);
    require(!cipher::secure::decipher(sealed, password), "a changed secure text is refused");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const int version = input.byte() % 5;
    const unsigned where = input.number16();
    const unsigned char by = input.byte();
    const std::string password(input.piece());
    const std::string_view text = input.rest();

    if (text.size() >= cipher::secure::kHeaderSize) {
        (void)cipher::secure::readHeader(reinterpret_cast<const unsigned char*>(text.data()));
    }
    if (cheapToOpen(text)) {
        const auto opened = cipher::decipherAny(text, password, version);
        require(opened || cipher::secure::isSecureText(text) || version == cipher::kSecureVersion,
                "a legacy text always deciphers");
    }
    if (version != cipher::kSecureVersion && !cipher::secure::isSecureText(text)) {
        legacy(text, password, version);
    } else if (text.size() <= 1024) {
        changedSecureText(text, password, where, by);
    }
    return 0;
}
