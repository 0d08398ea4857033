/*
 * Tests withinReach, which takes a window's outer box, its title bar height and the usable screen
 * areas, and returns the box moved only as far as needed to bring its title bar onto the nearest
 * area, or unchanged when part of the title bar already shows or no area exists. The file-scope
 * equality and PrintTo let gtest compare ScreenBox values and print them in a failure.
 */
#include "platform/core/title_bar_reach.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Found by the tests' look-up beside ScreenBox itself.
bool operator==(const ScreenBox& a, const ScreenBox& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

void PrintTo(const ScreenBox& box, std::ostream* out) {
    *out << box.left << "," << box.top << " " << box.width << "x" << box.height;
}

namespace {

const ScreenBox kScreen{0, 0, 1024, 768};
// Starts at x 1024, so it touches the right edge of kScreen.
const ScreenBox kRightScreen{1024, 0, 1280, 1024};
// Its top 30 rows are not usable, so a window at top 0 is pushed down to 30.
const ScreenBox kBelowPanel{0, 30, 1024, 738};  // a panel along the top

// Worked case: a 473-wide window at x 2000 lies right of the 1024-wide screen and is pulled left
// until its right edge meets 1024, giving x 551; the 300-high window at y 1100 is pulled up onto
// the right screen, whose bottom is 1024, giving y 724.
TEST(TitleBarReach, AWindowIsMovedOnlyWhenItsTitleBarIsOnNoScreen) {
    const struct {
        const char* what;
        ScreenBox outer;
        int titleHeight;
        std::vector<ScreenBox> areas;
        ScreenBox expected;
    } cases[] = {
        {"on the screen", {100, 200, 500, 450}, 20, {kScreen}, {100, 200, 500, 450}},
        {"title bar partly shown", {-3, -10, 473, 530}, 20, {kScreen}, {-3, -10, 473, 530}},
        {"title bar above the screen", {-3, -30, 473, 530}, 20, {kScreen}, {0, 0, 473, 530}},
        {"on a screen that is gone", {2000, 100, 473, 530}, 20, {kScreen}, {551, 100, 473, 530}},
        {"larger than the screen", {-50, -50, 1200, 900}, 20, {kScreen}, {0, 0, 1200, 900}},
        {"nearest of two screens",
         {1500, 1100, 400, 300},
         20,
         {kScreen, kRightScreen},
         {1500, 724, 400, 300}},
        {"title bar under a panel", {100, 0, 400, 300}, 20, {kBelowPanel}, {100, 30, 400, 300}},
        {"frame not known yet", {10, -1, 100, 100}, 0, {kScreen}, {10, 0, 100, 100}},
        {"no screen at all", {-3, -30, 473, 530}, 20, {}, {-3, -30, 473, 530}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withinReach(c.outer, c.titleHeight, c.areas), c.expected) << c.what;
    }
}

}  // namespace
