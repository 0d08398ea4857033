/*
 * Checks FontSpec's link between a height in pixels and a size in points, both ways, over a range
 * of values, at the extremes of int, and in its defaults.
 */
#include "platform/core/font_spec.h"

#include <gtest/gtest.h>

#include <climits>

// Heights in pixels and sizes in points at 96 pixels per inch, rounded half
// away from zero: 13 px is 9.75 pt, shown as 10; 10 pt is 13.33 px.
TEST(FontSpec, SizeAndHeightAreOneValue) {
    struct Case {
        int height;
        int size;
    };
    // Negative heights read as sizes: -15 px is 11.25 pt and shows as 11, while -12 px is exactly
    // 9.
    for (const Case c : {Case{-13, 10}, Case{-11, 8}, Case{-16, 12}, Case{-15, 11}, Case{-1, 1},
                         Case{-2, 2}, Case{-12, 9}}) {
        FontSpec spec;
        spec.height = c.height;
        EXPECT_EQ(spec.size(), c.size) << c.height;
    }
    // Setting a size stores minus the pixel height: 2 pt is 2.67 px, stored as -3, and a negative
    // size gives a positive height, -2 pt becoming 3.
    for (const Case c : {Case{-13, 10}, Case{-11, 8}, Case{-16, 12}, Case{-15, 11}, Case{-3, 2},
                         Case{-1, 1}, Case{0, 0}, Case{1, -1}, Case{3, -2}}) {
        FontSpec spec;
        spec.setSize(c.size);
        EXPECT_EQ(spec.height, c.height) << c.size;
    }
}

TEST(FontSpec, EverySizeIsKeptAsSetEvenZeroAndBelow) {
    FontSpec spec;
    // Each size in the range comes back exactly after the trip through pixels.
    for (int size = -100; size <= 400; ++size) {
        spec.setSize(size);
        EXPECT_EQ(spec.size(), size);
    }
}

TEST(FontSpec, ExtremeSizesDoNotOverflow) {
    FontSpec spec;
    // The sign must still flip at the ends of int, where a plain multiplication would overflow.
    spec.setSize(INT_MAX);
    EXPECT_LT(spec.height, 0);
    spec.setSize(INT_MIN);
    EXPECT_GT(spec.height, 0);
    spec.height = INT_MIN;
    EXPECT_GT(spec.size(), 0);
}

TEST(FontSpec, DefaultsAreTheTextAreasDesign) {
    const FontSpec spec;
    EXPECT_EQ(spec.name, "Verdana");
    EXPECT_EQ(spec.size(), 10);
    EXPECT_EQ(spec.color, clWindowText);
    EXPECT_EQ(clWindowText, -2147483640);
    EXPECT_EQ(clWindow, -2147483643);
    // Red lands in the low byte and blue in the high one.
    EXPECT_EQ(rgbColor(0x12, 0x34, 0x56), 0x563412);
}
