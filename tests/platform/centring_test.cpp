/*
 * Checks centredStart(origin, area, size), which returns origin plus half of area minus size. The
 * division truncates toward zero, so a size larger than the area starts before the origin.
 */
#include "platform/core/centring.h"

#include <gtest/gtest.h>

namespace {

TEST(Centring, HalfTheRoomLeftFractionDropped) {
    EXPECT_EQ(centredStart(0, 1920, 473), 723);  // 1447 / 2 = 723.5
    EXPECT_EQ(centredStart(0, 1080, 530), 275);
    EXPECT_EQ(centredStart(0, 473, 473), 0);
    EXPECT_EQ(centredStart(100, 600, 200), 300);  // over a window at 100
}

TEST(Centring, LargerThanTheAreaStartsBeforeIt) {
    EXPECT_EQ(centredStart(0, 400, 473), -36);  // -73 / 2, toward zero
    EXPECT_EQ(centredStart(0, 400, 401), 0);
    EXPECT_EQ(centredStart(50, 400, 473), 14);
}

}  // namespace
