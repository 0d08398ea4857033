/*
 * Checks ReadNumber, which reads text with a given decimal separator into a double and reports
 * Number, NotANumber or OutOfRange. Blanks around the number are allowed, as are one sign, an
 * optional separator and an exponent with its own sign; anything else refuses the text. Values too
 * small for a double read as zero with their sign, while values too large are OutOfRange.
 */
#include "calculator/core/number_reading.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

namespace {

using calculator::NumberReading;
using calculator::ReadNumber;

TEST(NumberReading, NumbersWithTheSeparatorOnly) {
    const struct {
        const char* text;  // written with ","
        double value;
    } numbers[] = {
        {"42", 42},
        {"  42  ", 42},
        {"\t-3,5\r\n", -3.5},
        {"+7", 7},
        {"12,", 12},
        {",5", 0.5},
        {"1E-5", 1e-5},
        {"1,5e+3", 1500},
        {"0,333333333333333", 0.333333333333333},
        {"1,7976931348623157E308", DBL_MAX},
        {"1E-999", 0},
        {"0E99999999999999999999", 0},
        {"00012", 12},
    };
    for (const char separator : {',', '.'}) {
        for (const auto& n : numbers) {
            std::string text = n.text;
            for (char& c : text) {
                // Cases are written with ','; each run swaps in the separator under test.
                c = c == ',' ? separator : c;
            }
            SCOPED_TRACE(text);
            const NumberReading reading = ReadNumber(text, separator);
            EXPECT_EQ(reading.outcome, NumberReading::Number);
            EXPECT_EQ(reading.value, n.value);
        }
    }
}

TEST(NumberReading, RefusedTexts) {
    // Also refused are forms C's strtod accepts, such as hexadecimal, "inf" and "nan", and
    // non-ASCII bytes before the digits.
    const char* refused[] = {"",
                             " ",
                             "-",
                             "+-1",
                             "--1",
                             "1E",
                             "1E-",
                             "E5",
                             "1,2,3",
                             "1 234,5",
                             "3.5",
                             "0x10",
                             "inf",
                             "nan",
                             "12a",
                             ",",
                             "1E5,",
                             "1,5E-7,",
                             "\xE2\x82\xAC"
                             "12",
                             "1e+",
                             "1E--5"};
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ReadNumber(text, ',').outcome, NumberReading::NotANumber);
    }
    EXPECT_EQ(ReadNumber("3,5", '.').outcome, NumberReading::NotANumber);
}

TEST(NumberReading, BeyondTheDoubleRange) {
    // "1,79769313486232E308" is DBL_MAX rounded up at 15 digits and so lies above it, while the
    // full 17-digit form earlier reads as DBL_MAX.
    for (const char* text : {"1E999", "-1E999", "1,79769313486232E308", "1E99999999999999999999",
                             "99999999999999999999E300"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ReadNumber(text, ',').outcome, NumberReading::OutOfRange);
    }
    const NumberReading tiny = ReadNumber("-1E-400", ',');
    EXPECT_EQ(tiny.outcome, NumberReading::Number);
    EXPECT_EQ(tiny.value, 0);
    EXPECT_TRUE(std::signbit(tiny.value));
    // 100000 ones are about 1.11E99999; scaled by E-99990 this gives 1111111111.11, so the digits
    // and exponent are combined before the range is judged.
    const NumberReading huge = ReadNumber(std::string(100000, '1') + "E-99990", ',');
    EXPECT_EQ(huge.outcome, NumberReading::Number);
    EXPECT_NEAR(huge.value, 1111111111.1111111, 1e-5);
}

}  // namespace
