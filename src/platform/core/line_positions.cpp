/*
 * Converts a position counted with two-character line breaks back to the document's counting. It
 * binary-searches for the line whose program start is at or before the position, then takes the
 * column, clamped to the line's length.
 */
#include "platform/core/line_positions.h"

#include <algorithm>

namespace {

// The last line whose program start is at or before crlfPos.
int lineAt(const LineStarts& lines, int crlfPos) {
    int low = 0;
    int high = lines.lineCount - 1;
    while (low < high) {
        // The middle is rounded up so that the assignment low = middle always moves forward and
        // the loop cannot stall when high == low + 1.
        const int middle = low + (high - low + 1) / 2;
        if (crlfPosition(lines.startOf(middle), middle) <= crlfPos) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

int lineLength(const LineStarts& lines, int line, int start) {
    // The next line's start minus one skips the single break character; the last line ends at the
    // document's end.
    const int end = line + 1 < lines.lineCount ? lines.startOf(line + 1) - 1 : lines.documentLength;
    return end - start;
}

}  // namespace

int documentPosition(const LineStarts& lines, int crlfPos) {
    if (crlfPos <= 0 || lines.lineCount <= 0) {
        return 0;
    }
    const int line = lineAt(lines, crlfPos);
    const int start = lines.startOf(line);
    const int column = crlfPos - crlfPosition(start, line);
    return start + std::min(column, lineLength(lines, line, start));
}
