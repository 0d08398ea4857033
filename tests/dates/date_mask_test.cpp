// The ten-character text of a date field.
#include "dates/core/date_mask.h"

#include <gtest/gtest.h>

namespace {

// The field is always ten characters long. A trimmed text gets its day and month right-aligned to
// two places and its year left-aligned to four, so "1/1/15" becomes " 1/ 1/15  ". A text that
// cannot take that shape becomes the empty mask.
TEST(DateMask, TextsFitTheField) {
    const struct {
        const char *given, *held;
    } cases[] = {
        {"12/05/2015", "12/05/2015"},
        {"  /  /    ", "  /  /    "},
        {" 5/ 1/2015", " 5/ 1/2015"},
        // The same texts with their outer blanks trimmed, as a settings file keeps them.
        {"/  /", "  /  /    "},
        {"5/ 1/2015", " 5/ 1/2015"},
        {"12/05/20", "12/05/20  "},
        {"1/1/15", " 1/ 1/15  "},
        {"12/05/20 5", "12/05/20 5"},
        {"", "  /  /    "},
        {"12/05", "  /  /    "},
        {"12/05/2015/", "  /  /    "},
        {"123/05/2015", "  /  /    "},
        {"12/05/20155", "  /  /    "},
        {"ab/cd/efgh", "  /  /    "},
        {"12-05-2015", "  /  /    "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FitDateText(c.given), c.held) << '"' << c.given << '"';
    }
}

TEST(DateMask, FirstMissingYearDigit) {
    // Year digits sit at indexes 6 to 9. The result is the first blank one, or none when all four
    // are present even if day and month are blank; a text cut short counts its absent places as
    // blank.
    EXPECT_EQ(FirstMissingYearDigit("12/05/2015"), std::nullopt);
    EXPECT_EQ(FirstMissingYearDigit("  /  /2015"), std::nullopt);
    EXPECT_EQ(FirstMissingYearDigit("12/05/    "), 6u);
    EXPECT_EQ(FirstMissingYearDigit("12/05/20 5"), 8u);
    EXPECT_EQ(FirstMissingYearDigit("12/05/201 "), 9u);
    EXPECT_EQ(FirstMissingYearDigit("12/05/201"), 9u);
}

}  // namespace
