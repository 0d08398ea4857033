/*
 * Checks the cp1252 conversions. toUnicode and utf16Table must match the table for 0x80 to 0x9F,
 * and every other byte maps to the code point of its own value. All 256 bytes must round-trip, and
 * fromUnicode returns -1 for characters with no byte. In the UTF-8 conversion, fromUtf8 writes '?'
 * for such characters and for malformed input.
 */
#include "platform/core/cp1252.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// The published code page's characters for 0x80-0x9F; 0 marks the five
// bytes it leaves undefined.
constexpr std::pair<int, char32_t> kPublished[] = {
    {0x80, 0x20AC}, {0x81, 0},      {0x82, 0x201A}, {0x83, 0x0192}, {0x84, 0x201E}, {0x85, 0x2026},
    {0x86, 0x2020}, {0x87, 0x2021}, {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160}, {0x8B, 0x2039},
    {0x8C, 0x0152}, {0x8D, 0},      {0x8E, 0x017D}, {0x8F, 0},      {0x90, 0},      {0x91, 0x2018},
    {0x92, 0x2019}, {0x93, 0x201C}, {0x94, 0x201D}, {0x95, 0x2022}, {0x96, 0x2013}, {0x97, 0x2014},
    {0x98, 0x02DC}, {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A}, {0x9C, 0x0153}, {0x9D, 0},
    {0x9E, 0x017E}, {0x9F, 0x0178}};

}  // namespace

TEST(Cp1252, HighControlRangeFollowsThePublishedCodePage) {
    for (const auto& [byte, published] : kPublished) {
        // A byte the table leaves undefined maps to the code point of its own value, so all 256
        // bytes still have a character.
        const char32_t expected = published != 0 ? published : static_cast<char32_t>(byte);
        EXPECT_EQ(cp1252::toUnicode(static_cast<unsigned char>(byte)), expected) << byte;
        EXPECT_EQ(cp1252::utf16Table()[byte], expected) << byte;
    }
}

TEST(Cp1252, EveryByteOutsideTheHighControlsIsItsOwnCharacter) {
    for (int byte = 0; byte < 256; ++byte) {
        if (byte < 0x80 || byte > 0x9F) {
            EXPECT_EQ(cp1252::toUnicode(static_cast<unsigned char>(byte)),
                      static_cast<char32_t>(byte));
        }
    }
}

TEST(Cp1252, EveryByteRoundTrips) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        // Round trips hold for the undefined bytes too, since fromUnicode maps their own code
        // points back to them.
        EXPECT_EQ(cp1252::fromUnicode(cp1252::toUnicode(static_cast<unsigned char>(byte))), byte);
        all += static_cast<char>(byte);
    }
    EXPECT_EQ(cp1252::fromUtf8(cp1252::toUtf8(all)), all);
}

TEST(Cp1252, CharactersWithoutAByteHaveNone) {
    // U+0080 and U+009F have no byte because 0x80 and 0x9F hold other characters. The rest lie
    // outside the code page, the last beyond the basic plane.
    for (const char32_t ch : {U'\u0080', U'\u009F', U'\u0100', U'\u20AD', U'\U0001F600'}) {
        EXPECT_EQ(cp1252::fromUnicode(ch), -1) << static_cast<int>(ch);
    }
}

TEST(Cp1252, Utf8Conversion) {
    EXPECT_EQ(cp1252::toUtf8("\x80 caf\xE9"), "\xE2\x82\xAC caf\xC3\xA9");
    EXPECT_EQ(cp1252::fromUtf8("\xE2\x82\xAC caf\xC3\xA9 \xC5\x93"), "\x80 caf\xE9 \x9C");
    // One '?' per character without a byte, whatever its length.
    EXPECT_EQ(cp1252::fromUtf8("a\xE2\x82\xAD"
                               "b\xF0\x9F\x98\x80"
                               "c"),
              "a?b?c");
}

TEST(Cp1252, MalformedUtf8NeverReadsPastTheEnd) {
    EXPECT_EQ(cp1252::fromUtf8("\xC3"), "?");
    // A truncated three-byte sequence gives one '?' per byte present, here two.
    EXPECT_EQ(cp1252::fromUtf8("\xE2\x82"), "??");
    EXPECT_EQ(cp1252::fromUtf8("\xFF"
                               "a"),
              "?a");
    // An embedded NUL is an ordinary byte: the length-2 string keeps both the NUL and the byte
    // after it.
    EXPECT_EQ(cp1252::fromUtf8(std::string("\0x", 2)), std::string("\0x", 2));
}
