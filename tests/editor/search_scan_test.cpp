// The find scan: its expected results, the freeze and bounds cases, and a
// randomized comparison with a direct transcription of the scan.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "editor/core/search.h"
#include "latin1.h"
#include "search_reference.h"

namespace {

// Fields are down, match case and whole word, in that order. Up scans start from the selection
// start.
constexpr SearchOptions kDown{true, false, false};
constexpr SearchOptions kUp{false, false, false};
constexpr SearchOptions kDownWord{true, false, true};
constexpr SearchOptions kUpWord{false, false, true};
constexpr SearchOptions kDownCase{true, true, false};

// expected is the start offset of the match, or nullopt when the scan finds nothing.
struct ScanCase {
    const char* name;
    std::string text;
    int selStart;
    int selLength;
    std::string find;
    SearchOptions options;
    std::optional<int> expected;
};

// ScanBuffer takes a pointer and a length, so the text may hold NUL bytes; c_str still puts a 0
// after the last byte.
std::optional<int> scan(const ScanCase& c) {
    return ScanBuffer(c.text.c_str(), static_cast<int>(c.text.size()), c.selStart, c.selLength,
                      c.find, c.options);
}

TEST(ScanBuffer, GivesTheExpectedResults) {
    // 300000 x's then a y. Finding y at 300000 shows the scan reaches the last byte, and scanning
    // up from 300001 finds the x just before y, at 299999.
    const std::string longText = std::string(300000, 'x') + "y";
    // Down scans start at the selection's end, so with "aa" selected in "aaa" only one byte is
    // left and nothing is found. Up scans start at selStart whatever the length, and a match may
    // end exactly there.
    const ScanCase cases[] = {
        {"first of aaa", "aaa", 0, 0, "aa", kDown, 0},
        {"no overlap after a match", "aaa", 0, 2, "aa", kDown, std::nullopt},
        {"forward starts at selection end", "abcabc", 0, 3, "abc", kDown, 3},
        {"backward ignores selection length", "abcabc", 3, 3, "abc", kUp, 0},
        {"backward match may end at selection start", "abab", 2, 0, "ab", kUp, 0},
        {"backward nearest first", "abcabc", 6, 0, "bc", kUp, 4},
        {"find text longer than text, down", "ab", 0, 0, "abc", kDown, std::nullopt},
        {"find text longer than text, up", "ab", 2, 0, "abc", kUp, std::nullopt},
        {"word at the caret is passed over", "cat cat", 0, 0, "cat", kDownWord, 4},
        {"catalogue upward: no check at count 0", "catalogue", 9, 0, "cat", kUpWord, 0},
        {"accents folded", latin1("ÉTÉ"), 0, 0, latin1("été"), kDown, 0},
        {"accents kept with match case", latin1("ÉTÉ"), 0, 0, latin1("été"), kDownCase,
         std::nullopt},
        {"match case skips other case", "ABC abc", 0, 0, "abc", kDownCase, 4},
        {"accented letters separate words", latin1("été"), 0, 0, "t", kDownWord, 1},
        {"y diaeresis folds to 0x9F", "\xFF", 0, 0, "\x9F", kDown, 0},
        {"oe ligature folds", "\x9C", 0, 0, "\x8C", kDown, 0},
        {"sharp s does not fold", "\xDF", 0, 0, "S", kDown, std::nullopt},
        {"NUL bytes are characters", std::string("a\0b", 3), 0, 0, std::string("\0b", 2), kDown, 1},
        {"searched to the last character", longText, 0, 0, "y", kDown, 300000},
        {"backward from the end of a long text", longText, 300001, 0, "x", kUp, 299999},
        {"empty text", "", 0, 0, "a", kDown, std::nullopt},
        {"selection past the end", "abc", 5, 0, "a", kUp, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scan(c), c.expected) << c.name;
    }
}

// Backward whole word, a separator at position 0: the word step used to send
// the scan back to the candidate it had just tried, for ever.
TEST(ScanBuffer, BackwardWholeWordEndsAtTheStart) {
    // Each row scans up from the end of a text with a separator at offset 0, so the word step
    // reaches the start; the scan must return a result rather than loop.
    const ScanCase cases[] = {
        {"nothing to find", " ab", 3, 0, "zz", kUpWord, std::nullopt},
        {"separators only", "   ", 3, 0, "x", kUpWord, std::nullopt},
        {"the word after the separator is still found", " ab", 3, 0, "ab", kUpWord, 1},
        // The word step lands past the range; comparing there would read the
        // terminating 0 and test the byte after it.
        {"no match running past the text", " a", 2, 0, std::string("a\0", 2), kUpWord,
         std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scan(c), c.expected) << c.name;
    }
}

TEST(SkipToWordStart, LandsOnAWordStart) {
    const std::string text = "ab  cd";
    const auto* buf = reinterpret_cast<const unsigned char*>(text.c_str());
    // Forward from 0, pos passes "ab" and both spaces to land on c at 4, while count drops from 5
    // to 1. In both calls, count falls by the net distance pos moved.
    int pos = 0, count = 5;
    SkipToWordStart(buf, +1, pos, count);
    EXPECT_EQ(pos, 4);
    EXPECT_EQ(count, 1);

    pos = 5, count = 5;
    SkipToWordStart(buf, -1, pos, count);
    EXPECT_EQ(pos, 4);  // went back over "cd" to the space, then one forward
    EXPECT_EQ(count, 4);
}

// The empty checks happen before any scan. With kDown's case folding, "B" matches the b at offset
// 1.
TEST(FindInBuffer, EmptyFindTextOrTextFindsNothing) {
    EXPECT_EQ(FindInBuffer("abc", 0, 0, "", kDown), std::nullopt);
    EXPECT_EQ(FindInBuffer("", 0, 0, "a", kDown), std::nullopt);
    EXPECT_EQ(FindInBuffer("abc", 0, 0, "B", kDown), 1);
}

std::string randomText(std::mt19937& rng, int maxLength) {
    // Few letters so that matches are common; separators, accents and 0.
    static const std::string alphabet = latin1("aAbB é.É") + std::string(1, '\0') + "\xFF\x9F";
    // Length is uniform over [0, maxLength], so empty texts and empty find texts occur as well.
    std::uniform_int_distribution<int> length(0, maxLength);
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::string text(static_cast<size_t>(length(rng)), ' ');
    for (char& c : text)
        c = alphabet[pick(rng)];
    return text;
}

// Each option is an independent fair coin, so all eight combinations occur.
SearchOptions randomOptions(std::mt19937& rng) {
    std::bernoulli_distribution coin;
    return {coin(rng), coin(rng), coin(rng)};
}

TEST(ScanBuffer, AgreesWithTheStepByStepScan) {
    std::mt19937 rng(12345);
    for (int i = 0; i < 30000; ++i) {
        const std::string text = randomText(rng, 24);
        const std::string find = randomText(rng, 4);
        const int n = static_cast<int>(text.size());
        const int selStart = std::uniform_int_distribution<int>(0, n)(rng);
        // selStart is at most n, so the range stays valid, and a selection can end exactly at the
        // end of the text.
        const int selLength = std::uniform_int_distribution<int>(0, n - selStart)(rng);
        const SearchOptions o = randomOptions(rng);
        ASSERT_EQ(ScanBuffer(text.c_str(), n, selStart, selLength, find, o),
                  reference::scan(text, selStart, selLength, find, o))
            << "case " << i;
    }
}

// Every byte value, in the text and in the find text, often taken from the
// text with its case changed.
TEST(ScanBuffer, AgreesOverEveryByteValue) {
    std::mt19937 rng(4242);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < 20000; ++i) {
        // The text is 0 to 20 bytes, each of any value from 0 to 255.
        std::string text(static_cast<size_t>(std::uniform_int_distribution<int>(0, 20)(rng)), ' ');
        for (char& c : text)
            c = static_cast<char>(byte(rng));
        const int n = static_cast<int>(text.size());
        const int from = std::uniform_int_distribution<int>(0, n)(rng);
        // from may equal n, and substr then returns an empty string; that case is caught below and
        // a single random byte is used instead.
        std::string find = text.substr(static_cast<size_t>(from), 3);
        for (char& c : find) {
            // Each byte is uppercased with probability one half, so some matches can only be found
            // through case folding.
            if (byte(rng) < 128)
                c = static_cast<char>(AnsiUpper(static_cast<unsigned char>(c)));
        }
        if (find.empty())
            find = std::string(1, static_cast<char>(byte(rng)));
        const int selStart = std::uniform_int_distribution<int>(0, n)(rng);
        const SearchOptions o = randomOptions(rng);
        // The selection is always empty here, so up and down scans start from the same offset.
        ASSERT_EQ(ScanBuffer(text.c_str(), n, selStart, 0, find, o),
                  reference::scan(text, selStart, 0, find, o))
            << "case " << i;
    }
}

// Long find texts go through the linear matcher; texts of two letters (in
// both cases) make their repeats and borders common.
TEST(ScanBuffer, LongRepetitiveFindTextsAgreeWithTheStepByStepScan) {
    std::mt19937 rng(99);
    auto randomAb = [&](int length) {
        std::string text(static_cast<size_t>(length), 'a');
        for (char& c : text)
            c = "aaab A  "[std::uniform_int_distribution<int>(0, 7)(rng)];
        return text;
    };
    for (int i = 0; i < 5000; ++i) {
        const std::string text = randomAb(std::uniform_int_distribution<int>(0, 80)(rng));
        // Find texts of 16 to 24 bytes against texts of 0 to 80 bytes. Many texts are shorter than
        // the find text and must give nullopt.
        const std::string find = randomAb(std::uniform_int_distribution<int>(16, 24)(rng));
        const int n = static_cast<int>(text.size());
        const int selStart = std::uniform_int_distribution<int>(0, n)(rng);
        const SearchOptions o = randomOptions(rng);
        ASSERT_EQ(ScanBuffer(text.c_str(), n, selStart, 0, find, o),
                  reference::scan(text, selStart, 0, find, o))
            << "case " << i;
    }
}

TEST(ScanBuffer, LongFindTextAtTheEdgesOfTheText) {
    const std::string find(20, 'a');
    // Twenty a's, then b, then twenty a's: n is 41, and the matches start at 0 and 21.
    const std::string text = find + "b" + find;
    const int n = static_cast<int>(text.size());
    EXPECT_EQ(ScanBuffer(text.c_str(), n, 0, 0, find, kDown), 0);
    // Starting at 1 cuts the first run short, so the next full match is at 21.
    EXPECT_EQ(ScanBuffer(text.c_str(), n, 1, 0, find, kDown), 21);
    // Up from 41, the match at 21 ends exactly at selStart and is taken. Up from 40 it would run
    // past selStart, so the one at 0 is found.
    EXPECT_EQ(ScanBuffer(text.c_str(), n, n, 0, find, kUp), 21);
    EXPECT_EQ(ScanBuffer(text.c_str(), n, n - 1, 0, find, kUp), 0);
    // A match that starts at 0 ends at 20, past selStart 19, and none can start earlier.
    EXPECT_EQ(ScanBuffer(text.c_str(), n, 19, 0, find, kUp), std::nullopt);
}

}  // namespace
