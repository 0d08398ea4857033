// Drawing from a scripted source: which characters each preference can
// give, the first-character rule, and the refusal of biased words.
#include "passwords/core/password_draw.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>

#include "scripted_source.h"

namespace {

using passwords::characterSetFor;
using passwords::drawPassword;
using passwords::uniformBelow;

// Words 0, 1, ..., count - 1.
std::deque<std::uint32_t> counting(std::uint32_t count) {
    std::deque<std::uint32_t> words;
    for (std::uint32_t w = 0; w < count; ++w) {
        words.push_back(w);
    }
    return words;
}

const std::string kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
const std::string kTable =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz01234567890123456789"
    "~!@#$%^&*()-_=+[]{};:,.<>/?";

TEST(PasswordDraw, EachPreferenceReachesExactlyItsCharacters) {
    const struct {
        int preference;
        std::string reachable;  // in the order of the table
    } cases[] = {
        {0, kLetters}, {1, kLetters + "01234567890123456789"},
        {2, kTable},   {-1, kTable},  // no preference selected
        {4, kTable},   {3, "1234567890"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preference);
        const auto size = static_cast<std::uint32_t>(c.reachable.size());
        ScriptedSource counted(counting(size));
        EXPECT_EQ(drawPassword(static_cast<int>(size), characterSetFor(c.preference), counted),
                  c.reachable);
        // One past the last reachable character comes round to the first.
        ScriptedSource past({0, size});
        const std::string wrapped = drawPassword(2, characterSetFor(c.preference), past);
        EXPECT_EQ(wrapped, std::string(2, c.reachable[0]));
    }
}

TEST(PasswordDraw, FirstCharacterIsALetterOrANonZeroDigit) {
    const struct {
        int preference;
        std::uint32_t firstWord;
        char expected;
    } cases[] = {
        {0, 51, 'z'}, {1, 51, 'z'},  {1, 52, 'A'}, {2, 51, 'z'}, {2, 52, 'A'},
        {2, 71, 'T'}, {-1, 52, 'A'}, {3, 8, '9'},  {3, 9, '1'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.preference << " " << c.firstWord);
        ScriptedSource source({c.firstWord});
        EXPECT_EQ(drawPassword(1, characterSetFor(c.preference), source),
                  std::string(1, c.expected));
    }
}

TEST(PasswordDraw, NoCharacterForALengthOfZeroOrLess) {
    for (const int length : {0, -1, -5}) {
        ScriptedSource source({});
        EXPECT_EQ(drawPassword(length, characterSetFor(2), source), "");
    }
}

// 2^32 mod n, worked by hand: 4 for 99 (99 x 43383508 = 4294967292), 48 for
// 52, 40 for 72, 6 for 10, 4 for 9. Words from 2^32 minus that value up are
// drawn again; the word just below gives n - 1.
TEST(PasswordDraw, WordsOfTheIncompleteLastBlockAreDrawnAgain) {
    const struct {
        std::uint32_t n;
        std::deque<std::uint32_t> words;
        std::uint32_t expected;
    } cases[] = {
        {99, {0}, 0},
        {99, {98}, 98},
        {99, {99}, 0},
        {99, {4294967291u}, 98},
        {99, {4294967292u, 7}, 7},
        {99, {0xFFFFFFFFu, 0xFFFFFFFEu, 5}, 5},
        {52, {4294967247u}, 51},
        {52, {4294967248u, 3}, 3},
        {72, {4294967255u}, 71},
        {72, {4294967256u, 0}, 0},
        {10, {4294967289u}, 9},
        {10, {4294967290u, 1}, 1},
        {9, {4294967291u}, 8},
        {9, {4294967292u, 2}, 2},
        {1, {0xFFFFFFFFu}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " " << c.words.front());
        ScriptedSource source(c.words);
        EXPECT_EQ(uniformBelow(source, c.n), c.expected);
        EXPECT_EQ(source.left(), 0u) << "every refused word is followed by one more draw";
    }
}

}  // namespace
