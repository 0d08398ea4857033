/*
 * Keeps a window reachable. Its title bar is modelled as a strip along the top of the outer
 * rectangle. If that strip overlaps any non-empty screen area, the window stays where it is.
 * Otherwise the window is clamped into the area at the smallest squared gap from the strip.
 */
#include "platform/core/title_bar_reach.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// The overlap must be strict: rectangles that only share an edge do not meet.
bool meets(const ScreenBox& a, const ScreenBox& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// How far apart two rectangles are along one axis: zero where they overlap.
std::int64_t gap(int start, int extent, int otherStart, int otherExtent) {
    // The sums are done in 64 bits so that far-off coordinates cannot overflow. Example: a at 0
    // with width 100 and b at 150 give before = 50 and after = -250, so the gap is 50.
    const std::int64_t before = std::int64_t{otherStart} - (std::int64_t{start} + extent);
    const std::int64_t after = std::int64_t{start} - (std::int64_t{otherStart} + otherExtent);
    return std::max<std::int64_t>({before, after, 0});
}

std::int64_t squaredDistance(const ScreenBox& a, const ScreenBox& b) {
    const std::int64_t dx = gap(a.left, a.width, b.left, b.width);
    const std::int64_t dy = gap(a.top, a.height, b.top, b.height);
    return dx * dx + dy * dy;
}

// Along one axis: the start kept if the window fits there, else moved in,
// and never before the area's start.
int into(int start, int extent, int areaStart, int areaExtent) {
    // Example: start 1800 with extent 400 in an area 0..1920 gives min(1800, 1520) = 1520. A
    // window wider than the area gets the area's start, so its top-left stays visible.
    return std::max(areaStart, std::min(start, areaStart + areaExtent - extent));
}

}  // namespace

ScreenBox withinReach(const ScreenBox& outer, int titleHeight,
                      const std::vector<ScreenBox>& areas) {
    // Width and height are kept at least 1, so a zero-sized title bar still has a strip that can
    // meet an area.
    const ScreenBox title{outer.left, outer.top, std::max(outer.width, 1),
                          std::max(titleHeight, 1)};
    const ScreenBox* nearest = nullptr;
    std::int64_t nearestDistance = std::numeric_limits<std::int64_t>::max();
    for (const ScreenBox& area : areas) {
        // Empty areas are skipped; if every area is empty, nearest stays null and the window is
        // left unmoved.
        if (area.width <= 0 || area.height <= 0) {
            continue;
        }
        if (meets(title, area)) {
            return outer;
        }
        // The strict comparison keeps the first of several areas at equal distance.
        if (const std::int64_t distance = squaredDistance(title, area);
            distance < nearestDistance) {
            nearestDistance = distance;
            nearest = &area;
        }
    }
    if (nearest == nullptr) {
        return outer;
    }
    return {into(outer.left, outer.width, nearest->left, nearest->width),
            into(outer.top, outer.height, nearest->top, nearest->height), outer.width,
            outer.height};
}
