/*
 * Counts and lays out a line's rows through breakRows, and maps between byte indices and x within
 * one row, with each tab moving to its next stop.
 */
#include "text/core/wrap_layout.h"

namespace text {

std::size_t countRows(std::string_view line, const Advances& advances, std::int64_t rowWidth) {
    return breakRows(line, advances, rowWidth, [](std::size_t) {});
}

std::vector<std::size_t> rowStarts(std::string_view line, const Advances& advances,
                                   std::int64_t rowWidth) {
    // breakRows reports only the rows after the first, so the first start is put in here.
    std::vector<std::size_t> starts{0};
    breakRows(line, advances, rowWidth, [&starts](std::size_t start) { starts.push_back(start); });
    return starts;
}

namespace {

std::int64_t advanceAfter(unsigned char byte, std::int64_t x, const Advances& advances) {
    return byte == '\t' ? tabEnd(x, advances.tabStop) : x + advances.width[byte];
}

}  // namespace

std::int64_t xOf(std::string_view row, std::size_t index, const Advances& advances) {
    std::int64_t x = 0;
    for (std::size_t i = 0; i < index && i < row.size(); ++i) {
        x = advanceAfter(static_cast<unsigned char>(row[i]), x, advances);
    }
    return x;
}

std::size_t indexAt(std::string_view row, std::int64_t x, const Advances& advances) {
    std::int64_t left = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const std::int64_t right = advanceAfter(static_cast<unsigned char>(row[i]), left, advances);
        // Rounds to the nearest edge: for a byte from 0 to 10 units, x 4 gives 0 and x 5 gives 1.
        if (x < (left + right) / 2) {
            return i;
        }
        left = right;
    }
    return row.size();
}

}  // namespace text
