#include "platform/core/font_spec.h"

#include <cstdint>
#include <limits>

namespace {

constexpr int kPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;

// a * b / c rounded half away from zero, as the desktop's MulDiv; the
// result saturates instead of overflowing.
int mulDiv(int a, int b, int c) {
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t magnitude = (product < 0 ? -product : product) + c / 2;
    const std::int64_t quotient = (product < 0 ? -1 : 1) * (magnitude / c);
    if (quotient > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (quotient < -std::numeric_limits<int>::max()) {
        return -std::numeric_limits<int>::max();
    }
    return static_cast<int>(quotient);
}

}  // namespace

int FontSpec::size() const {
    return -mulDiv(height, kPointsPerInch, kPixelsPerInch);
}

void FontSpec::setSize(int points) {
    height = -mulDiv(points, kPixelsPerInch, kPointsPerInch);
}
