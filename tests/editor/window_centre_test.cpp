/*
 * Tests centredStart: a window starts at half the room the screen leaves, truncated toward zero,
 * and before zero when the window is wider.
 */
#include "editor/core/window_centre.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowCentre, HalfTheRoomLeftFractionDropped) {
    EXPECT_EQ(centredStart(1920, 473), 723);  // 1447 / 2 = 723.5
    EXPECT_EQ(centredStart(1080, 530), 275);
    EXPECT_EQ(centredStart(473, 473), 0);
}

TEST(WindowCentre, LargerThanTheScreenStartsOffScreen) {
    EXPECT_EQ(centredStart(400, 473), -36);  // -73 / 2, toward zero
    EXPECT_EQ(centredStart(400, 401), 0);
}

}  // namespace
