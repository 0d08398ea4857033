/*
 * Checks the two number-to-text conversions for the display. FormatDisplayNumber keeps at most
 * precision significant digits, writes plain decimals from 1E-4 up to just below 10 to the
 * precision and E notation otherwise, with no '+' or leading zeros in the exponent, and rounds
 * exact ties away from zero. FormatTwoDecimals writes two decimals, rounding halves away from
 * zero, until 1E18, where it turns to E notation. Negative zero, and negatives rounding to zero,
 * show no sign.
 */
#include "calculator/core/display_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <string>

namespace {

using calculator::FormatDisplayNumber;
using calculator::FormatTwoDecimals;

// Texts written with ","; the same cases run with "." as separator.
std::string withSeparator(std::string text, char separator) {
    // Replaces in the copy taken by value, leaving the case text untouched.
    for (char& c : text) {
        if (c == ',') {
            c = separator;
        }
    }
    return text;
}

struct FormatCase {
    double value;
    int precision;
    const char* text;
};

TEST(DisplayFormat, GeneralFormatWithEitherSeparator) {
    // 999.5 at three digits rounds to 1000, one digit too many, hence "1E3"; 0.00099999 at two
    // rounds up to 0.0010, which is within plain range and shows as "0,001".
    const FormatCase cases[] = {
        {1.0 / 3, 15, "0,333333333333333"},
        {2.0 / 3, 15, "0,666666666666667"},
        {1234.5, 15, "1234,5"},
        {0.0001, 15, "0,0001"},
        {0.00001, 15, "1E-5"},
        {0.00000015, 15, "1,5E-7"},
        {-0.00000015, 15, "-1,5E-7"},
        {999999999999999.0, 15, "999999999999999"},
        {1e15, 15, "1E15"},
        {-2, 15, "-2"},
        {0.0, 15, "0"},
        {-0.0, 15, "0"},
        {100, 15, "100"},
        {0.1 + 0.2, 15, "0,3"},
        {1e308, 15, "1E308"},
        {DBL_MAX, 15, "1,79769313486232E308"},
        {4.9406564584124654e-324, 15, "4,94065645841247E-324"},
        {1234, 3, "1,23E3"},
        {999.5, 3, "1E3"},
        {0.00099999, 2, "0,001"},
        {12, 2, "12"},
        {123, 2, "1,2E2"},
    };
    for (const char separator : {',', '.'}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.text);
            EXPECT_EQ(FormatDisplayNumber(c.value, c.precision, separator),
                      withSeparator(c.text, separator));
        }
    }
}

// Exact binary ties: printf rounds them to even, the calculator up.
TEST(DisplayFormat, ExactTiesRoundUp) {
    // These values are exact in binary, so each sits exactly on the half: 1000000000000005 keeps
    // 15 digits by rounding its final 5 up.
    const FormatCase cases[] = {
        {1000000000000005.0, 15, "1,00000000000001E15"},
        {-1000000000000005.0, 15, "-1,00000000000001E15"},
        {0.125, 2, "0,13"},
        {2.5, 1, "3"},
        {0.25, 1, "0,3"},
        {-2.5, 1, "-3"},
        {8.5, 1, "9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatDisplayNumber(c.value, c.precision, ','), c.text);
    }
    char printed[32];
    // Confirms the premise: printf itself rounds this tie to even.
    std::snprintf(printed, sizeof printed, "%.*g", 15, 1000000000000005.0);
    EXPECT_STREQ(printed, "1e+15") << "the C library no longer rounds ties to even";
}

TEST(DisplayFormat, NonFiniteValuesHaveATextToo) {
    EXPECT_EQ(FormatDisplayNumber(1.0 / 0.0, 15, ','), "INF");
    EXPECT_EQ(FormatDisplayNumber(-1.0 / 0.0, 15, ','), "-INF");
    EXPECT_EQ(FormatDisplayNumber(0.0 / 0.0, 15, ','), "NAN");
    EXPECT_EQ(FormatDisplayNumber(1.5, 0, ','), "2");  // at least one digit
}

TEST(DisplayFormat, TwoDecimalsHalvesAwayFromZero) {
    // 1.005 and 2.675 are stored just below the half and round down; 9.999 carries into a new
    // digit; 1e17 is still written out in full.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1234.5, "1234,50"},
        {0.666666666666667, "0,67"},
        {-0.004, "0,00"},
        {7, "7,00"},
        {-12.345, "-12,35"},
        {0.125, "0,13"},
        {-0.125, "-0,13"},
        {1.005, "1,00"},  // just below 1.005 in binary
        {2.675, "2,67"},
        {9.999, "10,00"},
        {0.005, "0,01"},
        {-0.005, "-0,01"},
        {0.0, "0,00"},
        {-0.0, "0,00"},
        {4.9406564584124654e-324, "0,00"},
        {0.5, "0,50"},
        {1e17, "100000000000000000,00"},
        {1e18, "1E18"},
        {-1e20, "-1E20"},
        {123456789.125, "123456789,13"},
    };
    for (const char separator : {',', '.'}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.text);
            EXPECT_EQ(FormatTwoDecimals(c.value, separator), withSeparator(c.text, separator));
        }
    }
}

}  // namespace
