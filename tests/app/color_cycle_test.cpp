#include "app/core/color_cycle.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <stdexcept>

namespace {

TEST(ColorCycle, TableAsBlueGreenRedValues) {
    // 0x00BBGGRR, checked by hand against the red, green, blue table.
    const TColor expected[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                 0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF,
                                 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    for (int index = 1; index <= 16; ++index) {
        EXPECT_EQ(cycleColor(index), expected[index - 1]) << index;
    }
}

TEST(ColorCycle, NextIndexWrapsAfterSixteen) {
    EXPECT_EQ(nextCycleIndex(0), 1);
    EXPECT_EQ(nextCycleIndex(1), 2);
    EXPECT_EQ(nextCycleIndex(15), 16);
    EXPECT_EQ(nextCycleIndex(16), 1);
    EXPECT_EQ(nextCycleIndex(17), 1);
    EXPECT_EQ(nextCycleIndex(INT_MAX), 1);
    EXPECT_EQ(nextCycleIndex(-5), -4);
}

TEST(ColorCycle, SixteenStepsFromSixteenPassBlackAndEndOnWhite) {
    int index = 16;
    index = nextCycleIndex(index);
    EXPECT_EQ(cycleColor(index), rgbColor(0, 0, 0));
    for (int step = 2; step <= 16; ++step) {
        index = nextCycleIndex(index);
    }
    EXPECT_EQ(index, 16);
    EXPECT_EQ(cycleColor(index), rgbColor(255, 255, 255));
}

// A step that would give the text its background's colour (or the
// background the text's) moves one further; the index keeps its 1 to 16.
TEST(ColorCycle, StepOntoTheOtherSidesColourMovesOneFurther) {
    struct Case {
        int index;
        TColor avoided;
        int expected;
    };
    const TColor black = rgbColor(0, 0, 0);
    const TColor white = rgbColor(255, 255, 255);
    const Case cases[] = {
        {0, black, 2},                // first Ctrl+F5 under black text: maroon
        {16, black, 2},               // the wrap lands on black too
        {15, white, 1},               // past white back to black
        {4, rgbColor(0, 0, 128), 6},  // navy skipped for purple
        {4, rgbColor(0, 0, 127), 5},  // a colour off the cycle skips nothing
        {7, clWindow, 8},             // a system colour never matches an index
        {-5, black, -4},              // no colour yet, nothing to skip
        {INT_MAX, black, 2},          // a huge stored index wraps, then skips
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nextCycleIndexAvoiding(c.index, c.avoided), c.expected)
            << c.index << " avoiding " << c.avoided;
    }
    // Alternate steps of both cycles, as F5 and Ctrl+F5 pressed in turn,
    // never show text on its own colour.
    int font = 0;
    int back = 0;
    for (int step = 0; step < 64; ++step) {
        font = nextCycleIndexAvoiding(font, back == 0 ? white : cycleColor(back));
        back = nextCycleIndexAvoiding(back, cycleColor(font));
        EXPECT_NE(font, back) << step;
    }
}

TEST(ColorCycle, OnlyOneToSixteenHaveColours) {
    EXPECT_FALSE(isCycleIndex(0));
    EXPECT_FALSE(isCycleIndex(-1));
    EXPECT_FALSE(isCycleIndex(17));
    EXPECT_TRUE(isCycleIndex(1));
    EXPECT_TRUE(isCycleIndex(16));
    EXPECT_THROW(cycleColor(0), std::out_of_range);
    EXPECT_THROW(cycleColor(17), std::out_of_range);
}

}  // namespace

namespace {

struct CaptionCase {
    std::string caption;
    std::optional<int> expected;
};

class CycleCaptionTest : public testing::TestWithParam<CaptionCase> {};

TEST_P(CycleCaptionTest, ReadsTheStoredIndex) {
    EXPECT_EQ(cycleIndexFromCaption(GetParam().caption), GetParam().expected)
        << "'" << GetParam().caption << "'";
}

// The caption is read as any field's integer (its own table is with the
// reader); only the empty caption is the cycle's own case.
INSTANTIATE_TEST_SUITE_P(Cases, CycleCaptionTest,
                         testing::Values(CaptionCase{"", 0}, CaptionCase{"7", 7},
                                         CaptionCase{" 12", 12}, CaptionCase{"$10", 16},
                                         CaptionCase{"12 ", std::nullopt},
                                         CaptionCase{" ", std::nullopt},
                                         CaptionCase{"+-1", std::nullopt}));

TEST(CycleCaption, MessageQuotesTheCaption) {
    EXPECT_EQ(notAnIntegerMessage("abc"), "'abc' n'est pas une valeur enti\xC3\xA8re correcte");
}

}  // namespace
