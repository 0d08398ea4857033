#pragma once
// Positions in two countings of one text: the document's, where a line break
// is one character, and the program's, where it is two (CR LF). A line's
// number tells how many breaks come before it, so a conversion only needs
// to find the line, which a binary search over line numbers does in
// O(log lines) look-ups.
#include <functional>

// Where each line starts in the document counting; lines are numbered from 0.
struct LineStarts {
    int lineCount = 1;
    int documentLength = 0;  // characters, each line break counted once
    std::function<int(int line)> startOf;
};

// The program's position of a document position on the given line.
constexpr int crlfPosition(int documentPosition, int line) {
    return documentPosition + line;
}

// The document position of a program position; a position between CR and
// LF, or past the end, comes to the nearest position before it.
int documentPosition(const LineStarts& lines, int crlfPos);
