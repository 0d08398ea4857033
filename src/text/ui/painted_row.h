#pragma once
// A row of the text area as it is painted, for what draws over the text
// (an underline): its text range and bytes, and where each byte lies.
#include <cstddef>
#include <functional>
#include <string_view>

#include "text/core/wrap_layout.h"

class QPainter;

struct PaintedRow {
    std::size_t start = 0;  // document positions of the row's text
    std::size_t end = 0;
    std::string_view bytes;  // the row's bytes, valid during the call
    const text::Advances* advances = nullptr;
    int left = 0;  // x of the row's first byte, in the viewport
    int top = 0;
    int height = 0;
    int baseline = 0;

    // Left edge of a position within the row.
    int xOf(std::size_t position) const {
        return left + static_cast<int>(text::xOf(bytes, position - start, *advances) /
                                       text::kUnitsPerPixel);
    }
};

using RowDecoration = std::function<void(QPainter&, const PaintedRow&)>;
