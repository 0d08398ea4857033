/*
 * Moves a font size by a step without overflow, and tests a size against the largest size that can
 * be applied.
 */
#include "app/core/font_size.h"

#include <limits>

int steppedFontSize(int size, int step) {
    // Summed as long long, so INT_MAX plus 1 stays 2147483648 here and is clamped back to INT_MAX.
    const long long moved = static_cast<long long>(size) + step;
    if (moved > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (moved < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(moved);
}

bool isApplicableFontSize(int size) {
    return size >= -kLargestFontSize && size <= kLargestFontSize;
}
