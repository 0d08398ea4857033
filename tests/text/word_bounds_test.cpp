/*
 * Checks the word moves, double-click ranges and the word-byte test on a text of one byte per
 * character, whose indices are listed above kText. Each case names a caret position and the bounds
 * expected from it.
 */
#include "text/core/word_bounds.h"

#include <gtest/gtest.h>

namespace {

// "un \xE9t\xE9, deux\r\n  fin": u0 n1 ' '2 é3 t4 é5 ,6 ' '7 d8..x11 CR12 LF13 ' '14 ' '15 f16..n18
const std::string kText = "un \xE9t\xE9, deux\r\n  fin";

struct MoveCase {
    std::size_t from;
    std::size_t next;
    std::size_t previous;
};

// From 8 the next stop is the CR at 12, a line break, and from 19, the end, next stays at 19.
const MoveCase kMoves[] = {
    {0, 3, 0},   {1, 3, 0},    {3, 6, 0},    {5, 6, 3},    {6, 8, 3}, {8, 12, 6},
    {12, 14, 8}, {14, 16, 12}, {16, 19, 14}, {19, 19, 16}, {2, 3, 0},
};

}  // namespace

TEST(WordBounds, CtrlArrowsStopAtWordStartsAndLineBreaks) {
    text::TextDocument doc;
    doc.load(kText);
    for (const MoveCase& m : kMoves) {
        EXPECT_EQ(text::nextWordStart(doc, m.from), m.next) << "from " << m.from;
        EXPECT_EQ(text::previousWordStart(doc, m.from), m.previous) << "from " << m.from;
    }
}

TEST(WordBounds, DoubleClickTakesTheWordOrTheRunThere) {
    text::TextDocument doc;
    doc.load(kText);
    struct Case {
        std::size_t at;
        std::size_t start;
        std::size_t end;
    };
    // At the comma (6) the run is the comma alone, at the CR (12) it is the word before it, 8 to
    // 12, and at 15 it is the two blanks.
    for (const Case& c : {Case{0, 0, 2}, Case{4, 3, 6}, Case{6, 6, 7}, Case{12, 8, 12},
                          Case{15, 14, 16}, Case{19, 16, 19}}) {
        const auto range = text::wordAt(doc, c.at);
        EXPECT_EQ(range.start, c.start) << c.at;
        EXPECT_EQ(range.end, c.end) << c.at;
    }
    for (const int byte : {0xE9, 0xC0, 0x9C, 0xFF, int{'_'}, int{'7'}}) {
        EXPECT_TRUE(text::isWordByte(static_cast<unsigned char>(byte))) << byte;
    }
    for (const int byte : {0xD7, 0xF7, 0xA0, int{','}, int{'-'}, 0x80}) {
        EXPECT_FALSE(text::isWordByte(static_cast<unsigned char>(byte))) << byte;
    }
}
