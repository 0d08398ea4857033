#pragma once
// A window the user can still reach: one whose title bar lies on none of
// the screens (a screen that is gone, a position taken from another window
// system) is moved onto the nearest screen's available area.
#include <vector>

struct ScreenBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Where the outer rectangle `outer` goes, given the height of the title bar
// along its top and the screens' available areas: where it is when the title
// bar meets one of them; otherwise onto the area nearest to the title bar,
// its top-left kept inside that area and as much of it shown as fits. With
// no area it stays where it is.
ScreenBox withinReach(const ScreenBox& outer, int titleHeight, const std::vector<ScreenBox>& areas);
