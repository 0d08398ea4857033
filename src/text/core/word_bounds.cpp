/*
 * Moves the caret by words, and finds the word under a click, by sorting each byte as blank, word,
 * other or break and walking runs of one sort. The break checks rely on the document's CR LF
 * pairs.
 */
#include "text/core/word_bounds.h"

#include <algorithm>

namespace text {

namespace {

bool isLineBreak(unsigned char byte) {
    return byte == '\r' || byte == '\n';
}

// The sort of a byte for word moves: 0 blank, 1 word, 2 other, 3 break.
int sortOf(unsigned char byte) {
    if (isLineBreak(byte)) {
        return 3;
    }
    if (byte == ' ' || byte == '\t') {
        return 0;
    }
    return isWordByte(byte) ? 1 : 2;
}

int sortAt(const TextDocument& document, std::size_t position) {
    return sortOf(static_cast<unsigned char>(document.at(position)));
}

}  // namespace

bool isWordByte(unsigned char byte) {
    if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
        (byte >= 'a' && byte <= 'z') || byte == '_') {
        return true;
    }
    switch (byte) {
        case 0x83:
        case 0x8A:
        case 0x8C:
        case 0x8E:
        case 0x9A:
        case 0x9C:
        case 0x9E:
        case 0x9F:
        case 0xAA:
        case 0xB5:
        case 0xBA:
            return true;
        case 0xD7:
        case 0xF7:
            return false;
        default:
            // Bytes at 0xC0 and above are word bytes, except the two listed just above.
            return byte >= 0xC0;
    }
}

std::size_t nextWordStart(const TextDocument& document, std::size_t position) {
    const std::size_t size = document.size();
    position = std::min(position, size);
    if (position == size) {
        return size;
    }
    const int sort = sortAt(document, position);
    if (sort == 3) {
        // On the CR, the move passes the whole pair to the next line's start; on an LF, it steps
        // one byte.
        return document.lineEnd(document.lineOf(position)) == position
                   ? std::min(size, position + 2)
                   : position + 1;
    }
    // Blanks skip this loop and are passed by the next one alone. Example: in foo, two spaces,
    // bar, position 0 gives 5.
    while (position < size && sort != 0 && sortAt(document, position) == sort) {
        ++position;
    }
    while (position < size && sortAt(document, position) == 0) {
        ++position;
    }
    return position;
}

std::size_t previousWordStart(const TextDocument& document, std::size_t position) {
    position = std::min(position, document.size());
    if (position == 0) {
        return 0;
    }
    if (sortAt(document, position - 1) == 3) {
        // Just after a break, the caret goes back to before its CR: after a, b, CR, LF, position 4
        // gives 2.
        return document.boundaryAtOrBefore(position - 1);
    }
    while (position > 0 && sortAt(document, position - 1) == 0) {
        --position;
    }
    // Blanks at a line's start stop there rather than cross the break.
    if (position == 0 || sortAt(document, position - 1) == 3) {
        return position;
    }
    const int sort = sortAt(document, position - 1);
    while (position > 0 && sortAt(document, position - 1) == sort) {
        --position;
    }
    return position;
}

ByteRange wordAt(const TextDocument& document, std::size_t position) {
    const std::size_t line = document.lineOf(std::min(position, document.size()));
    const std::size_t lineStart = document.lineStart(line);
    const std::size_t lineEnd = document.lineEnd(line);
    position = std::clamp(position, lineStart, lineEnd);
    // An empty line gives an empty range at its start.
    if (lineStart == lineEnd) {
        return {position, position};
    }
    // At the end of a word, the word before.
    const std::size_t probe = position == lineEnd ? position - 1 : position;
    const int sort = sortAt(document, probe);
    ByteRange range{probe, probe + 1};
    // Both walks stay within the line, so the range never takes in the CR LF.
    while (range.start > lineStart && sortAt(document, range.start - 1) == sort) {
        --range.start;
    }
    while (range.end < lineEnd && sortAt(document, range.end) == sort) {
        ++range.end;
    }
    return range;
}

}  // namespace text
