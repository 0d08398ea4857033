/*
 * Tests the utf8 decoder, encoder, position-stepping decoder and character-counting prefix, and
 * the code page conversion built on them. The table rows require decode to yield characters only
 * for well-formed input, refusing overlong forms, surrogates, values past U+10FFFF, impossible
 * lead bytes and cut sequences.
 */
#include "platform/core/utf8.h"

#include <gtest/gtest.h>

#include "platform/core/cp1252.h"

namespace {

struct DecodeCase {
    std::string bytes;
    std::optional<std::u32string> chars;
};

class Utf8Decode : public testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decode, AcceptsOnlyWellFormedText) {
    const DecodeCase& c = GetParam();
    EXPECT_EQ(utf8::decode(c.bytes), c.chars);
    // isValid must agree with decode on every row, true exactly when decode gives a value.
    EXPECT_EQ(utf8::isValid(c.bytes), c.chars.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Table, Utf8Decode,
    testing::Values(
        DecodeCase{"", U""}, DecodeCase{"a", U"a"}, DecodeCase{"\xC3\xA9", U"\u00E9"},
        DecodeCase{"\xE2\x82\xAC", U"\u20AC"}, DecodeCase{"\xF0\x9F\x98\x80", U"\U0001F600"},
        DecodeCase{"\xE0\xA0\x80", U"\u0800"}, DecodeCase{"\xED\x9F\xBF", U"\uD7FF"},
        DecodeCase{"\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
        // Overlong forms of "/" and of U+07FF.
        DecodeCase{"\xC0\xAF", std::nullopt}, DecodeCase{"\xC1\xBF", std::nullopt},
        DecodeCase{"\xE0\x80\xAF", std::nullopt}, DecodeCase{"\xF0\x80\x80\xAF", std::nullopt},
        DecodeCase{"\xE0\x9F\xBF", std::nullopt},
        // Surrogates, beyond U+10FFFF, no such lead byte.
        DecodeCase{"\xED\xA0\x80", std::nullopt}, DecodeCase{"\xED\xBF\xBF", std::nullopt},
        DecodeCase{"\xF4\x90\x80\x80", std::nullopt}, DecodeCase{"\xF5\x80\x80\x80", std::nullopt},
        DecodeCase{"\xFF", std::nullopt},
        // Cut or broken sequences.
        DecodeCase{"\xC3", std::nullopt}, DecodeCase{"a\xE2\x82", std::nullopt},
        DecodeCase{"\x80", std::nullopt}, DecodeCase{"\xC3\x28", std::nullopt}));

TEST(Utf8Encode, WritesEveryLengthAndReplacesNonCharacters) {
    EXPECT_EQ(utf8::encode(U'a'), "a");
    EXPECT_EQ(utf8::encode(0xE9), "\xC3\xA9");
    EXPECT_EQ(utf8::encode(0x20AC), "\xE2\x82\xAC");
    EXPECT_EQ(utf8::encode(0x1F600), "\xF0\x9F\x98\x80");
    // A surrogate and a value past U+10FFFF are both written as the same three-byte replacement
    // sequence.
    EXPECT_EQ(utf8::encode(0xD800), "\xEF\xBF\xBD");
    EXPECT_EQ(utf8::encode(0x110000), "\xEF\xBF\xBD");
}

// decodeAt moves pos past an accepted sequence, 0 to 2 here, and leaves it unchanged on a refused
// one, so the caller still knows which byte failed.
TEST(Utf8Decode, LeavesThePositionOnARefusedSequence) {
    const std::string text = "\xC3\xA9\xE0\x80\xAF";
    std::size_t pos = 0;
    EXPECT_EQ(utf8::decodeAt(text, pos), U'\u00E9');
    EXPECT_EQ(pos, 2u);
    EXPECT_EQ(utf8::decodeAt(text, pos), std::nullopt);
    EXPECT_EQ(pos, 2u);
}

// The count is in characters: two characters take five bytes here, and a count past the end gives
// the whole text.
TEST(Utf8Prefix, CountsCharactersNotBytes) {
    EXPECT_EQ(utf8::prefix("\xC3\xA9\xE2\x82\xAC"
                           "a",
                           2),
              "\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(utf8::prefix("ab", 5), "ab");
}

// An overlong "/" must not slip through as a slash.
TEST(Utf8ToCodePage, RefusedBytesBecomeQuestionMarks) {
    // Each byte of the refused sequence becomes its own question mark.
    EXPECT_EQ(cp1252::fromUtf8("\xE0\x80\xAF"), "???");
    EXPECT_EQ(cp1252::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC"), "caf\xE9 \x80");
}

}  // namespace
