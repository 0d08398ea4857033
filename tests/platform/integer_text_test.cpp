/*
 * Checks the integer readers against tables of text they take and text they refuse. Each result is
 * an std::optional, so a refusal is std::nullopt and never zero. readInteger takes leading spaces,
 * a sign or one of four hexadecimal prefixes; readDecimal32 and readDecimal64 take only a signed
 * decimal; readHex32 takes bare hex digits.
 */
#include "platform/core/integer_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct IntegerCase {
    std::string text;
    std::optional<std::int32_t> expected;
};

// Lets GoogleTest name a failing parameter by its quoted text, which makes leading or trailing
// spaces visible, as in "   7" or "10 ".
void PrintTo(const IntegerCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class ReadInteger : public testing::TestWithParam<IntegerCase> {};

TEST_P(ReadInteger, TakesTheFieldForms) {
    EXPECT_EQ(readInteger(GetParam().text), GetParam().expected);
}

// Decimal text must fit in int32: "2147483648" overflows and is refused, not wrapped. Hex text is
// read as 32 bits in two's complement, so "$FFFFFFFF" is -1 and "$80000000" is INT32_MIN, while a
// ninth digit refuses it. Only spaces may come first; a tab, a trailing blank or a second sign
// refuses the text.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadInteger,
    testing::Values(IntegerCase{"0", 0}, IntegerCase{"42", 42}, IntegerCase{"+42", 42},
                    IntegerCase{"-42", -42}, IntegerCase{"   7", 7}, IntegerCase{"007", 7},
                    IntegerCase{"2147483647", 2147483647}, IntegerCase{"-2147483648", INT32_MIN},
                    IntegerCase{"2147483648", std::nullopt},
                    IntegerCase{"-2147483649", std::nullopt},
                    IntegerCase{"99999999999999999999", std::nullopt},
                    // Hexadecimal: four prefixes, one to eight digits, two's complement.
                    IntegerCase{"$10", 16}, IntegerCase{"x1f", 31}, IntegerCase{"X1F", 31},
                    IntegerCase{"0xff", 255}, IntegerCase{"  $A", 10}, IntegerCase{"$FFFFFFFF", -1},
                    IntegerCase{"$80000000", INT32_MIN}, IntegerCase{"$7fffffff", 2147483647},
                    IntegerCase{"$100000000", std::nullopt}, IntegerCase{"$", std::nullopt},
                    IntegerCase{"0x", std::nullopt}, IntegerCase{"0X10", std::nullopt},
                    IntegerCase{"-$10", std::nullopt}, IntegerCase{"$-1", std::nullopt},
                    IntegerCase{"$1g", std::nullopt},
                    // Nothing else before, inside or after.
                    IntegerCase{"", std::nullopt}, IntegerCase{" ", std::nullopt},
                    IntegerCase{"-", std::nullopt}, IntegerCase{"+", std::nullopt},
                    IntegerCase{"+-1", std::nullopt}, IntegerCase{"-+1", std::nullopt},
                    IntegerCase{"--1", std::nullopt}, IntegerCase{"10 ", std::nullopt},
                    IntegerCase{"1.5", std::nullopt}, IntegerCase{"1 2", std::nullopt},
                    IntegerCase{"\t1", std::nullopt}, IntegerCase{"abc", std::nullopt},
                    IntegerCase{"- 1", std::nullopt}));

// The decimal readers allow a sign but neither a leading space nor a hex prefix; the 64-bit one is
// checked at both ends of its range and one past the top.
TEST(ReadDecimal, IsTheSettingsFilesPlainNumber) {
    EXPECT_EQ(readDecimal32("-17"), -17);
    EXPECT_EQ(readDecimal32("+17"), 17);
    EXPECT_EQ(readDecimal32(" 17"), std::nullopt);
    EXPECT_EQ(readDecimal32("$11"), std::nullopt);
    EXPECT_EQ(readDecimal32("+-1"), std::nullopt);
    EXPECT_EQ(readDecimal64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(readDecimal64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(readDecimal64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(readDecimal64("+-1"), std::nullopt);
}

// No prefix and no sign, in either case. "80000005" sets the top bit, so it reads as 0x80000005 -
// 2^32 = -2147483643. The limit counts digits, not value, so "000000001" is refused.
TEST(ReadHex, TakesOneToEightDigits) {
    EXPECT_EQ(readHex32("80000005"), -2147483643);
    EXPECT_EQ(readHex32("aBc"), 0xABC);
    EXPECT_EQ(readHex32("000000001"), std::nullopt);
    EXPECT_EQ(readHex32(""), std::nullopt);
    EXPECT_EQ(readHex32("+1"), std::nullopt);
}

}  // namespace
