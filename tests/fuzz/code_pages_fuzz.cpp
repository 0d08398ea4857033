// The conversions between a document's code page 1252 bytes, UTF-8 and
// line breaks, over any bytes: code page bytes survive a trip through
// UTF-8, the strict decoder accepts exactly what re-encodes to itself, and
// a loaded text has only CR LF breaks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "platform/core/cp1252.h"
#include "platform/core/utf8.h"
#include "text/core/line_breaks.h"

namespace {

// The input may hold any byte, so each of the 256 must map to a character and back.
void checkCodePage(std::string_view bytes) {
    const std::string unicode = cp1252::toUtf8(bytes);
    require(utf8::isValid(unicode), "code page bytes become valid UTF-8");
    require(cp1252::fromUtf8(unicode) == bytes, "code page bytes survive a trip through UTF-8");
    // Only the first 16 bytes are checked one at a time, which bounds the work for each input.
    for (const char byte : bytes.substr(0, 16)) {
        const char32_t ch = cp1252::toUnicode(static_cast<unsigned char>(byte));
        require(cp1252::fromUnicode(ch) == static_cast<unsigned char>(byte),
                "a byte's character gives the byte back");
        require(cp1252::utf16Table()[static_cast<unsigned char>(byte)] == ch &&
                    cp1252::byteTable()[ch] == static_cast<unsigned char>(byte),
                "the tables agree with the functions");
    }
}

void checkUtf8(std::string_view bytes) {
    const auto chars = utf8::decode(bytes);
    require(chars.has_value() == utf8::isValid(bytes), "decode and isValid agree");
    // fromUtf8 is called before the validity test, so bytes that are not UTF-8 also go through it.
    const std::string fromUtf8 = cp1252::fromUtf8(bytes);
    if (!chars) {
        return;
    }
    std::string encoded;
    for (const char32_t ch : *chars) {
        utf8::append(encoded, ch);
    }
    require(encoded == bytes, "valid UTF-8 re-encodes to itself");
    require(fromUtf8.size() == chars->size(), "one code page byte per character");
    // For 5 characters half is 2, and the prefix must be leading bytes that decode to exactly 2
    // characters.
    const std::size_t half = chars->size() / 2;
    const std::string_view prefix = utf8::prefix(bytes, half);
    // value_or(U"") counts a failed decode as 0 characters, which passes only when half is 0.
    require(utf8::decode(prefix).value_or(U"").size() == half && bytes.starts_with(prefix),
            "a prefix holds its number of characters");
}

void checkLineBreaks(std::string_view bytes) {
    const std::string loaded = text::withCrlfBreaks(bytes);
    require(text::hasOnlyCrlfBreaks(loaded), "a loaded text has only CR LF breaks");
    // A text that already has only CR LF breaks must load unchanged.
    require(!text::hasOnlyCrlfBreaks(bytes) || loaded == bytes, "CR LF texts load as they are");
    // Lone and paired CR and LF are all counted, since the totals must match the plain byte
    // counts.
    const text::BreakCounts counts = text::countBreaks(bytes);
    require(counts.lineFeeds == text::countByte(bytes, '\n') &&
                counts.carriageReturns == text::countByte(bytes, '\r'),
            "the break counts agree with the byte counts");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The same bytes feed all three checks.
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkCodePage(bytes);
    checkUtf8(bytes);
    checkLineBreaks(bytes);
    return 0;
}
