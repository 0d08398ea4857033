#pragma once
// Rows of a line wrapped at a width, from a table of advance widths: one
// byte is one glyph, so a row's width is a sum over the table. Widths are in
// units of a fraction of a pixel, whole numbers so that they add exactly.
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

// Every width and x of the layout counts these units to a pixel.
inline constexpr std::int32_t kUnitsPerPixel = 64;

// Units as pixels, fractions kept, for drawing.
inline double toPixels(std::int64_t units) {
    return static_cast<double>(units) / kUnitsPerPixel;
}

struct Advances {
    std::array<std::int32_t, 256> width{};
    std::int32_t tabStop = 64 * kUnitsPerPixel;
};

inline bool isBlank(unsigned char byte) {
    return byte == ' ' || byte == '\t';
}

inline std::int64_t tabEnd(std::int64_t x, std::int32_t tabStop) {
    return tabStop <= 0 ? x : (x / tabStop + 1) * tabStop;
}

// Calls onRow(start) for the start of each row after the first; returns the
// number of rows (at least 1). The one loop for counting and for laying out.
//
// Most bytes fit where they fall: those are only summed, and the word before
// a byte that passes the edge is found again by looking back from it, which
// costs a word per row instead of marking every word on the way.
template <typename OnRow>
std::size_t breakRows(std::string_view line, const Advances& advances, std::int64_t rowWidth,
                      OnRow onRow) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(line.data());
    const std::size_t size = line.size();
    std::size_t rows = 1;
    std::size_t rowStart = 0;
    std::int64_t x = 0;  // width of the row so far
    std::size_t i = 0;
    while (true) {
        while (i < size) {
            const unsigned char byte = bytes[i];
            const std::int64_t next = x + advances.width[byte];
            if (byte == '\t' || next > rowWidth) [[unlikely]] {
                break;
            }
            x = next;
            ++i;
        }
        if (i == size) {
            return rows;
        }
        const unsigned char byte = bytes[i];
        const std::int32_t w = advances.width[byte];
        // A tab never breaks; blanks hang past the edge; a row keeps its
        // first byte however wide.
        if (byte == '\t' || byte == ' ' || i == rowStart) {
            x = byte == '\t' ? tabEnd(x, advances.tabStop) : x + w;
            ++i;
            continue;
        }
        // The word before i starts after the row's last blank, or with the row.
        std::size_t wordStart = i;
        std::int64_t wordLeft = x;  // x where that word begins
        while (wordStart > rowStart && !isBlank(bytes[wordStart - 1])) {
            --wordStart;
            wordLeft -= advances.width[bytes[wordStart]];
        }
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
        ++i;
    }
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
