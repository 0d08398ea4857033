#include "app/core/color_cycle.h"

#include "platform/core/integer_text.h"

#include <array>
#include <stdexcept>

namespace {

constexpr std::array<TColor, kCycleLength> kColors = {
    rgbColor(0, 0, 0),        // black
    rgbColor(128, 0, 0),      // maroon
    rgbColor(0, 128, 0),      // green
    rgbColor(128, 128, 0),    // olive
    rgbColor(0, 0, 128),      // navy
    rgbColor(128, 0, 128),    // purple
    rgbColor(0, 128, 128),    // teal
    rgbColor(128, 128, 128),  // grey
    rgbColor(192, 192, 192),  // silver
    rgbColor(255, 0, 0),      // red
    rgbColor(0, 255, 0),      // lime
    rgbColor(255, 255, 0),    // yellow
    rgbColor(0, 0, 255),      // blue
    rgbColor(255, 0, 255),    // fuchsia
    rgbColor(0, 255, 255),    // aqua
    rgbColor(255, 255, 255),  // white
};

}  // namespace

// Compared before adding, so that a huge stored index cannot overflow.
int nextCycleIndex(int index) {
    return index >= kCycleLength ? 1 : index + 1;
}

// The 16 colours differ, so one more step always leaves the avoided one.
int nextCycleIndexAvoiding(int index, TColor avoided) {
    const int next = nextCycleIndex(index);
    if (isCycleIndex(next) && cycleColor(next) == avoided) {
        return nextCycleIndex(next);
    }
    return next;
}

bool isCycleIndex(int index) {
    return index >= 1 && index <= kCycleLength;
}

TColor cycleColor(int index) {
    if (!isCycleIndex(index)) {
        throw std::out_of_range("colour cycle index");
    }
    return kColors[static_cast<std::size_t>(index - 1)];
}

std::optional<int> cycleIndexFromCaption(const std::string& caption) {
    if (caption.empty())
        return 0;
    return readInteger(caption);
}

std::string notAnIntegerMessage(const std::string& caption) {
    return "'" + caption + "' n'est pas une valeur entière correcte";
}
