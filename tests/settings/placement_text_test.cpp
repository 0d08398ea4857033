/*
 * Checks the text helpers that map window show commands to show states and back, and that turn a
 * window position into four comma-separated numbers and back, with defaults filling the slots the
 * text leaves unread.
 */
#include "settings/core/placement_text.h"

#include <gtest/gtest.h>

using namespace settings;

namespace {

TEST(ShowCommands, MapToWindowStates) {
    const std::pair<int, ShowState> cases[] = {
        {1, ShowState::Normal},    {5, ShowState::Normal},    {9, ShowState::Normal},
        {2, ShowState::Minimized}, {6, ShowState::Minimized}, {7, ShowState::Minimized},
        {3, ShowState::Maximized}, {0, ShowState::Default},   {4, ShowState::Default},
        {8, ShowState::Default},   {-1, ShowState::Default},  {10, ShowState::Default},
    };
    for (const auto& [code, state] : cases)
        EXPECT_EQ(showStateOf(code), state) << code;
    // The round trip is checked only for the three states with a code of their own, because
    // Default stands for several codes.
    for (ShowState state : {ShowState::Normal, ShowState::Minimized, ShowState::Maximized}) {
        EXPECT_EQ(showStateOf(showCmdOf(state)), state);
    }
}

TEST(PositionText, WritesFourSignedNumbers) {
    EXPECT_EQ(positionText({-1, -1, -8, -8}), "-1,-1,-8,-8");
    EXPECT_EQ(screenSuffix(1920, 1080), "(1920x1080)");
}

TEST(PositionText, MissingOrBadWordsKeepTheirDefaults) {
    const FourInts d = {1, 2, 3, 4};
    EXPECT_EQ(parsePositionText("10,20,5,500", d), (FourInts{10, 20, 5, 500}));
    // The empty word between the commas is skipped rather than counted, so 30 fills the third slot
    // and the fourth keeps its default 4.
    EXPECT_EQ(parsePositionText(" 10 , 20,,30", d), (FourInts{10, 20, 30, 4}));
    EXPECT_EQ(parsePositionText("x,20", d), (FourInts{1, 20, 3, 4}));
    EXPECT_EQ(parsePositionText("", d), d);
    // Words past the fourth are ignored.
    EXPECT_EQ(parsePositionText("1,2,3,4,5,6", {}), (FourInts{1, 2, 3, 4}));
}

}  // namespace
