#pragma once
// Rows of a line wrapped at a width, from a table of advance widths: one
// byte is one glyph, so a row's width is a sum over the table. Widths are in
// 1/64 of a pixel so that they add exactly.
//
// A row breaks after a blank (space or tab) when the next word does not fit;
// a word longer than the row breaks between characters; blanks at the end of
// a row hang past the edge and never start a row of their own. A tab moves
// to the next multiple of the tab stop.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace text {

struct Advances {
    std::array<std::int32_t, 256> width{};
    std::int32_t tabStop = 64 * 64;
};

inline bool isBlank(unsigned char byte) {
    return byte == ' ' || byte == '\t';
}

inline std::int64_t tabEnd(std::int64_t x, std::int32_t tabStop) {
    return tabStop <= 0 ? x : (x / tabStop + 1) * tabStop;
}

// Calls onRow(start) for the start of each row after the first; returns the
// number of rows (at least 1). The one loop for counting and for laying out.
template <typename OnRow>
std::size_t breakRows(std::string_view line, const Advances& advances, std::int64_t rowWidth,
                      OnRow onRow) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(line.data());
    const std::size_t size = line.size();
    std::size_t rows = 1;
    std::size_t rowStart = 0;
    std::size_t wordStart = 0;  // just after the row's last blank, or rowStart
    std::int64_t x = 0;         // width of the row so far
    std::int64_t wordLeft = 0;  // x where the word at wordStart begins
    // Spaces are frequent and unpredictable: they mark the word without a
    // branch; tabs and the end of a row are rare and take the slow way.
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned char byte = bytes[i];
        if (byte == '\t') [[unlikely]] {
            x = tabEnd(x, advances.tabStop);
            wordStart = i + 1;
            wordLeft = x;
            continue;
        }
        const std::int32_t w = advances.width[byte];
        const bool blank = byte == ' ';
        x += w;
        // Masks, not conditions: the compiler would make those branches,
        // mispredicted at every word.
        const std::size_t mask = std::size_t{0} - static_cast<std::size_t>(blank);
        wordStart ^= (wordStart ^ (i + 1)) & mask;
        wordLeft ^= (wordLeft ^ x) & static_cast<std::int64_t>(mask);
        if (x > rowWidth) [[unlikely]] {
            if (blank || i == rowStart) {
                continue;
            }
            x -= w;
            // Twice at most: a word carried to a new row may still not fit.
            while (x + w > rowWidth && i > rowStart) {
                if (wordStart > rowStart) {
                    rowStart = wordStart;
                    x -= wordLeft;
                } else {
                    rowStart = i;
                    x = 0;
                }
                wordStart = rowStart;
                wordLeft = 0;
                ++rows;
                onRow(rowStart);
            }
            x += w;
        }
    }
    return rows;
}

// Number of rows of a line; one pass, nothing stored.
std::size_t countRows(std::string_view line, const Advances& advances, std::int64_t rowWidth);

// Start of every row of a line (the first is 0).
std::vector<std::size_t> rowStarts(std::string_view line, const Advances& advances,
                                   std::int64_t rowWidth);

// Left edge of the byte at index within a row (index == row.size() gives the
// row's width).
std::int64_t xOf(std::string_view row, std::size_t index, const Advances& advances);

// The index within a row whose left edge lies nearest x.
std::size_t indexAt(std::string_view row, std::int64_t x, const Advances& advances);

}  // namespace text
