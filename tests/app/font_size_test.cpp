/*
 * Checks that steppedFontSize adds the step with no floor of its own but clamps at the int limits
 * instead of overflowing. Also checks that isApplicableFontSize accepts a size whose magnitude is
 * at most kLargestFontSize, zero and negatives included.
 */
#include "app/core/font_size.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(FontSize, StepsOnePointWithNoBoundOfItsOwn) {
    EXPECT_EQ(steppedFontSize(10, -1), 9);
    EXPECT_EQ(steppedFontSize(10, +1), 11);
    EXPECT_EQ(steppedFontSize(1, -1), 0);
    EXPECT_EQ(steppedFontSize(0, -1), -1);
}

TEST(FontSize, ExtremesSaturateInsteadOfWrapping) {
    EXPECT_EQ(steppedFontSize(INT_MAX, +1), INT_MAX);
    EXPECT_EQ(steppedFontSize(INT_MIN, -1), INT_MIN);
}

TEST(FontSize, ApplicableUpToTheLargestEitherWay) {
    EXPECT_TRUE(isApplicableFontSize(kLargestFontSize));
    EXPECT_FALSE(isApplicableFontSize(kLargestFontSize + 1));
    EXPECT_TRUE(isApplicableFontSize(0));
    EXPECT_TRUE(isApplicableFontSize(-1));
    EXPECT_TRUE(isApplicableFontSize(-kLargestFontSize));
    EXPECT_FALSE(isApplicableFontSize(-kLargestFontSize - 1));
}

}  // namespace
