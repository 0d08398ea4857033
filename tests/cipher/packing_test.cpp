#include "cipher/core/packing.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "cipher_reference.h"
#include "random_bytes.h"

namespace {

using cipher::packPrintable;
using cipher::unpackPrintable;

TEST(Packing, SpecimenGroup) {
    EXPECT_EQ(packPrintable("abc"), "\\]^P");
    EXPECT_EQ(unpackPrintable("\\]^P"), "abc");
    EXPECT_EQ(packPrintable(std::string(3, '\0')), ";;;;");
    EXPECT_EQ(packPrintable("\xFF\xFF\xFF"), "zzzz");
}

TEST(Packing, PartialGroupsPutTopBitsLast) {
    // 0xC1 = 11 000001: low "<", top 3 * 16 = 48 -> "k".
    EXPECT_EQ(packPrintable("\xC1"), "<k");
    // 0x41 0x82: lows 1 and 2 -> "<=", tops 1 * 16 + 2 * 4 = 24 -> "S".
    EXPECT_EQ(packPrintable("\x41\x82"), "<=S");
    EXPECT_EQ(unpackPrintable("<k"), "\xC1");
    EXPECT_EQ(unpackPrintable("<=S"), "\x41\x82");
}

TEST(Packing, LengthsFollowThreeToFour) {
    const struct {
        std::size_t bytes, chars;
    } cases[] = {{0, 0}, {1, 2}, {2, 3}, {3, 4}, {4, 6}, {5, 7}, {6, 8}, {7, 10}, {300, 400}};
    for (const auto& c : cases) {
        EXPECT_EQ(packPrintable(std::string(c.bytes, 'x')).size(), c.chars) << c.bytes;
        EXPECT_EQ(cipher::packedLength(c.bytes), c.chars) << c.bytes;
        EXPECT_EQ(unpackPrintable(std::string(c.chars, 'x')).size(), c.bytes) << c.chars;
    }
}

TEST(Packing, EveryByteInEveryPositionSurvives) {
    for (int b = 0; b < 256; ++b) {
        for (std::size_t size = 1; size <= 7; ++size) {
            for (std::size_t at = 0; at < size; ++at) {
                std::string text(size, static_cast<char>(0x5A ^ at));
                text[at] = static_cast<char>(b);
                const std::string packed = packPrintable(text);
                for (const char c : packed) {
                    ASSERT_GE(c, ';');
                    ASSERT_LE(c, 'z');
                }
                ASSERT_EQ(unpackPrintable(packed), text) << "byte " << b << " at " << at;
            }
        }
    }
}

TEST(Unpacking, TooShortGivesNothing) {
    EXPECT_EQ(unpackPrintable(""), "");
    EXPECT_EQ(unpackPrintable("z"), "");
    EXPECT_EQ(unpackPrintable("\xE9"), "");
}

TEST(Unpacking, FourKPlusOneIgnoresLastCharacter) {
    EXPECT_EQ(unpackPrintable("\\]^Pz"), "abc");
    EXPECT_EQ(unpackPrintable("\\]^P\\]^P;"), "abcabc");
    EXPECT_EQ(unpackPrintable("\\]^P\\]^P\xFF"), "abcabc");
}

TEST(Unpacking, CharactersOutsideTheAlphabetDecodeByTheSameFormulas) {
    // Checked by hand: " \r\n\xE9" is one group keyed by 0xE9 (value 174:
    // top bits 2, 3, 2); "\xFF!" a partial group keyed by "!" (value -26,
    // and -26 div 16 truncates to -1, so its top bits are 3, not 2).
    EXPECT_EQ(unpackPrintable(" \r\n\xE9\xFF!"), "\xE5\xD2\xCF\xC4");
    EXPECT_EQ(unpackPrintable(std::string("\x00\x01\x02\x03\x04\x05\x06", 7)),
              "\xC5\xC6\xC7\xC9\xCA");
}

TEST(Unpacking, MatchesThePlainAlgorithmForAnyCharacters) {
    std::mt19937 rng(4);
    for (std::size_t size = 0; size <= 100; ++size) {
        for (int round = 0; round < 20; ++round) {
            const std::string chars = cipher_test::randomBytes(rng, size);
            ASSERT_EQ(unpackPrintable(chars), cipher::reference::unpackPrintable(chars)) << size;
            ASSERT_EQ(packPrintable(chars), cipher::reference::packPrintable(chars)) << size;
        }
    }
}

// A canonical packing is one that packing wrote; the secure version
// accepts nothing else, so a changed character can never unpack to the same
// bytes. Checked against "packing the unpacked form gives it back" on every
// string of up to two characters and on random longer ones.
TEST(Packing, CanonicalIsExactlyWhatPackingWrites) {
    const auto packsBack = [](const std::string& s) {
        return packPrintable(unpackPrintable(s)) == s;
    };
    std::string s;
    EXPECT_TRUE(cipher::isCanonicalPacking(s));
    for (int a = 0; a < 256; ++a) {
        s = std::string(1, static_cast<char>(a));
        ASSERT_FALSE(cipher::isCanonicalPacking(s)) << a;  // 4k + 1 characters
        for (int b = 0; b < 256; ++b) {
            s = {static_cast<char>(a), static_cast<char>(b)};
            ASSERT_EQ(cipher::isCanonicalPacking(s), packsBack(s)) << a << " " << b;
        }
    }
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> inAlphabet(59, 122), anyChar(0, 255);
    for (std::size_t size = 3; size <= 40; ++size) {
        for (int round = 0; round < 200; ++round) {
            s.assign(size, ';');
            for (char& c : s) {
                c = static_cast<char>(inAlphabet(rng));
            }
            if (round % 4 == 0) {  // now and then one character outside
                s[rng() % size] = static_cast<char>(anyChar(rng));
            }
            ASSERT_EQ(cipher::isCanonicalPacking(s), packsBack(s)) << s;
        }
        const std::string packed = packPrintable(cipher_test::randomBytes(rng, size));
        EXPECT_TRUE(cipher::isCanonicalPacking(packed)) << packed;
    }
    EXPECT_FALSE(cipher::isCanonicalPacking("<j"));   // one byte's key with low bits set
    EXPECT_FALSE(cipher::isCanonicalPacking("<=T"));  // two bytes' key with low bits set
    EXPECT_FALSE(cipher::isCanonicalPacking(";;;;;"));
}

}  // namespace
