/*
 * Checks the lookup from a typed character to a button kind, where 0 means no button, and the
 * choice of decimal separator from the regional one.
 */
#include "calculator/core/calc_keys.h"

#include <gtest/gtest.h>

namespace {

TEST(CalcKeys, ButtonsFoundByTypedCharacters) {
    using calculator::FindKeyButton;
    const struct {
        char key;
        int kind;
    } cases[] = {{'0', 1},  {'9', 10}, {'_', 11},   {'.', 12},   {',', 12}, {'/', 13},
                 {'*', 14}, {'-', 15}, {'+', 16},   {'q', 17},   {'Q', 17}, {'%', 18},
                 {'r', 19}, {'=', 20}, {'\r', 20},  {'\b', 21},  {'c', 22}, {'\x1b', 22},
                 {'x', 0},  {'\0', 0}, {'\x03', 0}, {'\x16', 0}, {'M', 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        // Lookups run with ',' as separator, yet both ',' and '.' reach the separator button 12.
        EXPECT_EQ(FindKeyButton(c.key, ','), c.kind);
    }
    // A ';' separator makes ';' the separator key; with ',' it finds nothing.
    EXPECT_EQ(FindKeyButton(';', ';'), 12);
    EXPECT_EQ(FindKeyButton(';', ','), 0);
}

TEST(CalcKeys, SeparatorFromTheRegionalOne) {
    using calculator::ChooseDecimalSeparator;
    EXPECT_EQ(ChooseDecimalSeparator(","), ',');
    EXPECT_EQ(ChooseDecimalSeparator("."), '.');
    EXPECT_EQ(ChooseDecimalSeparator(";"), ';');
    // Refused: empty or longer texts, non-ASCII bytes, digits, exponent letters, characters bound
    // to calculator keys, and blanks; each falls back to ','.
    for (const char* refused : {"", ",,", "\xD9\xAB", "5", "E", "e", "-", "+", "*", "/", "=", "%",
                                "_", "C", "q", " ", "\t"}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(ChooseDecimalSeparator(refused), ',');
    }
}

}  // namespace
