/*
 * Tests formatGeneral, which writes a float in general form with a significant-digit count set by
 * the float type and words for non-finite values, and parseFloatText, which reads plain decimal
 * text with a given decimal separator.
 */
#include "settings/core/float_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using settings::formatGeneral;
using settings::parseFloatText;
using settings::TFloatType;

namespace {

// ftDouble keeps 15 significant digits, so 1/3 gives fifteen 3s and 0.1 + 0.2 rounds to 0.3;
// exponent form begins once the exponent reaches 15 or falls below -4, as 1e15 and 0.00001 show,
// and negative zero prints as 0.
TEST(FormatGeneral, MatchesTheDocumentedExamples) {
    const std::pair<long double, const char*> cases[] = {
        {0.5, "0.5"},
        {1.0 / 3, "0.333333333333333"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {1e20, "1E20"},
        {-1234.5, "-1234.5"},
        {0, "0"},
        {-0.0, "0"},
        {100, "100"},
        {1e15, "1E15"},
        {123456789012345.0, "123456789012345"},
        {-2.5e-7, "-2.5E-7"},
        {0.1 + 0.2, "0.3"},
        {1.5e300, "1.5E300"},
        {0.00012345, "0.00012345"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(formatGeneral(static_cast<double>(value), TFloatType::ftDouble), text);
    }
}

TEST(FormatGeneral, DigitsFollowTheFloatType) {
    // ftSingle keeps 7 digits and ftExtended 18; at 7 digits 12345678 needs an exponent and rounds
    // to 1.234568E7, while ftCurr writes all 19 digits.
    EXPECT_EQ(formatGeneral(1.0L / 3, TFloatType::ftSingle), "0.3333333");
    EXPECT_EQ(formatGeneral(1.0L / 3, TFloatType::ftExtended), "0.333333333333333333");
    EXPECT_EQ(formatGeneral(12345678, TFloatType::ftSingle), "1.234568E7");
    EXPECT_EQ(formatGeneral(1234567890123456789.0L, TFloatType::ftCurr), "1234567890123456789");
}

TEST(FormatGeneral, NonFiniteValuesGetWordsThatNeverReadBack) {
    const long double inf = std::numeric_limits<long double>::infinity();
    EXPECT_EQ(formatGeneral(inf, TFloatType::ftDouble), "INF");
    EXPECT_EQ(formatGeneral(-inf, TFloatType::ftDouble), "-INF");
    EXPECT_EQ(formatGeneral(std::nanl(""), TFloatType::ftDouble), "NAN");
    // These words are refused in any case, so a stored non-finite value never loads back as a
    // number.
    for (const char* word : {"INF", "-INF", "NAN", "inf", "nan"}) {
        EXPECT_FALSE(parseFloatText(word, ".")) << word;
    }
}

TEST(ParseFloatText, AcceptsOnlyPlainDecimalForms) {
    struct Case {
        const char* text;
        const char* separator;
        std::optional<long double> value;
    };
    // A dot is read whatever the separator, so "3.5" reads with "," but "3,5" fails with "."; a
    // leading space, hex, a bare exponent and an overflowing exponent are refused, and an empty
    // separator still reads an integer.
    const Case cases[] = {
        {"3.5", ".", 3.5},  {"3.5", ",", 3.5}, {"3,5", ",", 3.5},    {"3,5", ".", {}},
        {"-.5", ".", -0.5}, {"+2.", ".", 2},   {"1E-5", ".", 1e-5L}, {"2e+3", ".", 2000},
        {"", ".", {}},      {".", ".", {}},    {"1e", ".", {}},      {"1.2.3", ".", {}},
        {" 1", ".", {}},    {"0x10", ".", {}}, {"1E99999", ".", {}}, {"12", "", 12},
    };
    for (const Case& c : cases) {
        const auto parsed = parseFloatText(c.text, c.separator);
        EXPECT_EQ(parsed.has_value(), c.value.has_value()) << c.text << " with " << c.separator;
        if (parsed && c.value) {
            EXPECT_EQ(*parsed, *c.value) << c.text;
        }
    }
}

}  // namespace
