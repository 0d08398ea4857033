// Passwords drawn from the system's source: every character as likely as
// its share of the table says, and no two passwords alike.
#include "passwords/core/system_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "passwords/core/password_draw.h"

namespace {

using passwords::characterSetFor;
using passwords::drawPassword;
using passwords::SystemRandom;

constexpr int kLength = 1000;
constexpr int kPasswords = 400;

// Pearson's statistic of the counts against the shares each character has
// among the first `range` of the alphabet (a digit listed twice has twice
// the share).
double chiSquare(const std::map<char, long>& counts, std::string_view drawnFrom, long total) {
    std::map<char, int> shares;
    for (const char ch : drawnFrom) {
        ++shares[ch];
    }
    double sum = 0;
    for (const auto& [ch, share] : shares) {
        const double expected = static_cast<double>(total) * share / drawnFrom.size();
        const auto found = counts.find(ch);
        const double observed = found == counts.end() ? 0 : static_cast<double>(found->second);
        sum += (observed - expected) * (observed - expected) / expected;
    }
    return sum;
}

// For each preference, 400 passwords of 1000 characters: about 400,000
// characters after the first ones, at least 4,000 expected per character.
// The statistic has df = (distinct characters - 1) degrees of freedom (9,
// 51, 61, 88); the bound df + 15 sqrt(2 df) (72.6 for df 9, 287 for df 88) is
// exceeded by chance with probability below 5e-12 for df 9 and below 1e-19
// for the others (upper tail of the chi-square law), while a character
// missing, or doubled or halved in weight, exceeds it many times over.
TEST(SystemRandom, CharactersComeOutInProportionToTheirShare) {
    for (const int preference : {0, 1, 2, 3}) {
        SCOPED_TRACE(preference);
        const passwords::CharacterSet set = characterSetFor(preference);
        const std::string_view first = set.alphabet.substr(0, set.firstRange);
        const std::string_view rest = set.alphabet.substr(0, set.range);
        SystemRandom source;
        std::map<char, long> counts;
        long total = 0;
        for (int p = 0; p < kPasswords; ++p) {
            const std::string password = drawPassword(kLength, set, source);
            ASSERT_EQ(password.size(), static_cast<std::size_t>(kLength));
            ASSERT_NE(first.find(password[0]), std::string_view::npos) << password[0];
            for (std::size_t i = 1; i < password.size(); ++i) {
                ASSERT_NE(rest.find(password[i]), std::string_view::npos) << password[i];
                ++counts[password[i]];
                ++total;
            }
        }
        const std::size_t distinct[] = {52, 62, 89, 10};
        EXPECT_EQ(counts.size(), distinct[preference]);
        const double df = static_cast<double>(counts.size()) - 1;
        EXPECT_LT(chiSquare(counts, rest, total), df + 15 * std::sqrt(2 * df));
    }
}

// Letters and digits: 20 of every 72 characters are digits. Over the 399,600
// characters after the first, the digit count has mean 111,000 and standard
// deviation about 283; 5,000 is more than 17 deviations away.
TEST(SystemRandom, DigitsTwiceAsLikelyAsEachLetter) {
    SystemRandom source;
    long digits = 0;
    long total = 0;
    for (int p = 0; p < kPasswords; ++p) {
        const std::string password =
            drawPassword(kLength, characterSetFor(passwords::LettersAndDigits), source);
        for (std::size_t i = 1; i < password.size(); ++i) {
            digits += password[i] >= '0' && password[i] <= '9';
            ++total;
        }
    }
    EXPECT_EQ(total, 399600);
    EXPECT_NEAR(static_cast<double>(digits), total * 20.0 / 72.0, 5000.0);
}

// Equal by chance with probability 1 / (52 x 99^19), about 2e-40.
TEST(SystemRandom, TwoPasswordsInARowDiffer) {
    for (int i = 0; i < 100; ++i) {
        SystemRandom first;
        SystemRandom second;
        const passwords::CharacterSet set = characterSetFor(passwords::AllCharacters);
        EXPECT_NE(drawPassword(20, set, first), drawPassword(20, set, second));
    }
}

}  // namespace
