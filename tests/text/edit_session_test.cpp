// The edit session without a screen: moves, the goal column, erasing,
// word and line selection, moving text, undo and the modified flag.
#include "text/core/edit_session.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using text::Move;

// One move from a collapsed caret: the selection expected after moving from caret, with or without
// extending.
struct MoveCase {
    const char* name;
    std::size_t caret;
    Move move;
    bool extend;
    std::size_t anchor;  // after the move
    std::size_t to;
};

// "un deux\r\n\r\ntrois": u0 n1 _2 d3 e4 u5 x6 CR7 LF8 CR9 LF10 t11 ... s15, size 16.
// Without metrics every byte is one column and no line wraps.
const MoveCase kMoves[] = {
    {"right", 0, Move::Right, false, 1, 1},
    {"right over a break", 7, Move::Right, false, 9, 9},
    {"left over a break", 11, Move::Left, false, 9, 9},
    {"left at the start", 0, Move::Left, false, 0, 0},
    {"right at the end", 16, Move::Right, false, 16, 16},
    {"shift+right selects", 2, Move::Right, true, 2, 3},
    {"ctrl+right", 0, Move::WordRight, false, 3, 3},
    {"ctrl+shift+right", 0, Move::WordRight, true, 0, 3},
    {"ctrl+left", 6, Move::WordLeft, false, 3, 3},
    {"down keeps the column", 1, Move::RowDown, false, 9, 9},
    {"down twice as far", 9, Move::RowDown, false, 11, 11},
    {"up", 11, Move::RowUp, false, 9, 9},
    {"up from the first row", 3, Move::RowUp, false, 0, 0},
    {"down from the last row", 12, Move::RowDown, false, 16, 16},
    {"page down by two rows", 1, Move::PageDown, false, 12, 12},
    {"page up by two rows", 13, Move::PageUp, false, 2, 2},
    {"page up past the start", 9, Move::PageUp, false, 0, 0},
    {"home", 13, Move::RowStart, false, 11, 11},
    {"end", 1, Move::RowEnd, false, 7, 7},
    {"shift+end", 1, Move::RowEnd, true, 1, 7},
    {"line start", 14, Move::LineStart, false, 11, 11},
    {"line end", 3, Move::LineEnd, false, 7, 7},
    {"ctrl+home", 13, Move::DocumentStart, false, 0, 0},
    {"ctrl+shift+end", 4, Move::DocumentEnd, true, 4, 16},
};

// Gives the pair as (anchor, caret), so the direction counts: select(4, 1) yields {4, 1}.
std::pair<std::size_t, std::size_t> selection(const text::EditSession& session) {
    return {session.anchor(), session.caret()};
}

}  // namespace

TEST(EditSession, MovesWithAndWithoutExtending) {
    for (const MoveCase& m : kMoves) {
        text::EditSession session;
        session.load("un deux\r\n\r\ntrois");
        session.select(m.caret, m.caret);
        // The 2 is the page size in rows. In the page cases, 1 moves to 12: two rows down from row
        // 0 is row 2, which starts at 11, and column 1 there is 12.
        session.move(m.move, m.extend, 2);
        EXPECT_EQ(selection(session), std::make_pair(m.anchor, m.to)) << m.name;
    }
}

// Without extending, a selection collapses toward the move: Left from [1,4) lands on 1, not 3, and
// Right from the reversed selection lands on 4.
TEST(EditSession, AMoveWithoutShiftEndsASelectionAtItsSide) {
    text::EditSession session;
    session.load("abcdef");
    session.select(1, 4);
    session.move(Move::Left, false);
    EXPECT_EQ(selection(session), std::make_pair(std::size_t{1}, std::size_t{1}));
    session.select(4, 1);
    session.move(Move::Right, false);
    EXPECT_EQ(selection(session), std::make_pair(std::size_t{4}, std::size_t{4}));
}

TEST(EditSession, VerticalMovesComeBackToTheirFirstColumn) {
    text::EditSession session;
    // Lines of 25, 2, 25 and 25 bytes.
    const std::string line(25, 'a');
    // Bytes 0-24, break 25-26, "bb" 27-28, break 29-30, then lines at 31 and at 58.
    session.load(line + "\r\nbb\r\n" + line + "\r\n" + line);
    session.select(20, 20);
    session.move(Move::RowDown, false);
    // The goal column is 20, but "bb" has only two columns, so the caret stops at 27 + 2.
    EXPECT_EQ(session.caret(), 29u) << "end of the short line";
    session.move(Move::RowDown, false);
    EXPECT_EQ(session.caret(), 31u + 20u) << "column 20 again";
    session.move(Move::PageDown, false, 1);
    EXPECT_EQ(session.caret(), 58u + 20u);
    // Extending does not reset the goal: up from 78 gives 51, then 29, then back to 20 on the
    // first line.
    session.move(Move::RowUp, true);
    session.move(Move::RowUp, true);
    EXPECT_EQ(session.caret(), 29u);
    session.move(Move::RowUp, true);
    EXPECT_EQ(session.caret(), 20u);

    // Any other move forgets the column.
    session.select(20, 20);
    session.move(Move::RowDown, false);
    session.move(Move::Left, false);
    session.move(Move::RowDown, false);
    // The caret stood at column 2 of "bb", and Left made it column 1, so the next line gets 31 +
    // 1.
    EXPECT_EQ(session.caret(), 31u + 1u);
}

TEST(EditSession, ErasingByCharacterAndWord) {
    struct Case {
        const char* name;
        std::size_t caret;
        bool forward;
        bool byWord;
        std::string result;
    };
    // In "un deux\r\nfin" the break is 7-8 and "fin" starts at 9. Erasing across the break takes
    // both bytes, as the cases at 9 and 7 show. A word backward from 7 removes "deux" but keeps
    // the space before it, while a word forward from 0 removes "un " with its space.
    for (const Case& c : {Case{"backspace", 3, false, false, "undeux\r\nfin"},
                          Case{"backspace over a break", 9, false, false, "un deuxfin"},
                          Case{"backspace at the start", 0, false, false, "un deux\r\nfin"},
                          Case{"delete over a break", 7, true, false, "un deuxfin"},
                          Case{"delete at the end", 12, true, false, "un deux\r\nfin"},
                          Case{"word backward", 7, false, true, "un \r\nfin"},
                          Case{"word forward", 0, true, true, "deux\r\nfin"}}) {
        text::EditSession session;
        session.load("un deux\r\nfin");
        session.select(c.caret, c.caret);
        if (c.forward) {
            session.eraseForward(c.byWord);
        } else {
            session.eraseBackward(c.byWord);
        }
        EXPECT_EQ(session.document().text(), c.result) << c.name;
    }
}

TEST(EditSession, OverwriteCoversTheLineButNotItsBreak) {
    text::EditSession session;
    session.load("abc\r\nd");
    session.select(1, 1);
    session.setOverwrite(true);
    session.type("XYZ");
    // Typing at 1 replaces b and c, and Z is then inserted before the CR instead of replacing it;
    // one undo restores the whole typed string.
    EXPECT_EQ(session.document().text(), "aXYZ\r\nd");
    session.undo();
    EXPECT_EQ(session.document().text(), "abc\r\nd");
}

TEST(EditSession, WordAndLineSelectionsGrowByWholeUnits) {
    text::EditSession session;
    session.load("un mot ici\r\nautre ligne\r\nfin");
    // Offsets: "un" 0-1, "mot" 3-5, "ici" 7-9, break 10-11, "autre ligne" 12-22, break 23-24,
    // "fin" 25-27.
    session.selectUnitAt(4, text::SelectUnit::Word);
    EXPECT_EQ(session.selectedText(), "mot");
    session.extendTo(8);
    EXPECT_EQ(session.selectedText(), "mot ici");
    // Extending to the left of the first word moves the other end to that word's end, 6, so the
    // selection is [0,6).
    session.extendTo(1);
    EXPECT_EQ(session.selectedText(), "un mot") << "the first word stays whole";

    session.selectUnitAt(14, text::SelectUnit::Line);
    // A line selection includes its break, so [12,25).
    EXPECT_EQ(session.selectedText(), "autre ligne\r\n");
    session.extendTo(26);
    EXPECT_EQ(session.selectedText(), "autre ligne\r\nfin");
    session.extendTo(0);
    EXPECT_EQ(session.selectedText(), "un mot ici\r\nautre ligne\r\n");

    // The Character unit gives plain positions, with no growth to words.
    session.selectUnitAt(3, text::SelectUnit::Character);
    session.extendTo(5);
    EXPECT_EQ(selection(session), std::make_pair(std::size_t{3}, std::size_t{5}));
}

TEST(EditSession, MovingASelectionIsOneUndoStepAndLeavesItSelected) {
    struct Case {
        const char* name;
        std::size_t to;
        std::string moved;
        std::size_t start;  // of the moved text, selected
    };
    // "Bonjour le monde\r\nfin": the word "Bonjour" is [0, 7).
    for (const Case& c : {Case{"forward", 16, " le mondeBonjour\r\nfin", 9},
                          Case{"to the next line", 21, " le monde\r\nfinBonjour", 14},
                          Case{"inside itself", 3, "Bonjour le monde\r\nfin", 0}}) {
        text::EditSession session;
        session.load("Bonjour le monde\r\nfin");
        session.select(0, 7);
        const bool moved = session.moveSelectionTo(c.to);
        EXPECT_EQ(moved, c.to > 7) << c.name;
        EXPECT_EQ(session.document().text(), c.moved) << c.name;
        EXPECT_EQ(session.selectedText(), "Bonjour") << c.name;
        EXPECT_EQ(session.selectionFrom(), c.start) << c.name;
        if (moved) {
            session.undo();
            EXPECT_EQ(session.document().text(), "Bonjour le monde\r\nfin") << c.name;
            // With nothing left to undo and no modification, the whole move was a single step.
            EXPECT_FALSE(session.canUndo()) << c.name;
            EXPECT_FALSE(session.isModified()) << c.name;
            session.redo();
            EXPECT_EQ(session.document().text(), c.moved) << c.name;
        }
    }
    text::EditSession back;
    back.load("un deux trois");
    back.select(8, 13);
    ASSERT_TRUE(back.moveSelectionTo(3));
    // A target before the selection needs no shift: "trois" lands at 3, and the selection keeps
    // its anchor-first direction, [3,8).
    EXPECT_EQ(back.document().text(), "un troisdeux ");
    EXPECT_EQ(selection(back), std::make_pair(std::size_t{3}, std::size_t{8}));
}

TEST(EditSession, CopiedAndMovedTextEndSelectedAlike) {
    text::EditSession session;
    session.load("ab\r\ncd");
    session.insertAt(4, "x\ny");
    // The bare "\n" is inserted as "\r\n", and the inserted text ends up selected.
    EXPECT_EQ(session.document().text(), "ab\r\nx\r\nycd");
    EXPECT_EQ(session.selectedText(), "x\r\ny");
    session.undo();
    EXPECT_EQ(session.document().text(), "ab\r\ncd");
}

TEST(EditSession, ModifiedIsTheDistanceFromTheSavePoint) {
    text::EditSession session;
    session.load("texte");
    EXPECT_FALSE(session.isModified());
    session.select(5, 5);
    session.type("x");
    EXPECT_TRUE(session.isModified());
    session.undo();
    EXPECT_FALSE(session.isModified()) << "undone back to the loaded text";
    session.redo();
    EXPECT_TRUE(session.isModified());

    session.undo();
    session.type("x");
    // The typed x and y join into one step, so the undo below removes both and leaves "texte",
    // which differs from the saved "textex".
    session.setModified(false);  // saved in the middle of a typed run
    session.type("y");
    EXPECT_TRUE(session.isModified()) << "typing on from a save is a change";
    session.undo();
    EXPECT_EQ(session.document().text(), "texte");
    EXPECT_TRUE(session.isModified()) << "the saved text had the x";
    session.redo();
    EXPECT_EQ(session.document().text(), "textexy");
    EXPECT_TRUE(session.isModified()) << "the whole run is not the saved text";

    session.load("autre");
    // A modified mark set by hand holds through typing and undoing until setModified(false) clears
    // it.
    session.setModified(true);
    EXPECT_TRUE(session.isModified());
    session.select(0, 0);
    session.type("z");
    session.undo();
    EXPECT_TRUE(session.isModified()) << "marked modified whatever the history says";
    session.setModified(false);
    EXPECT_FALSE(session.isModified());
}

TEST(EditSession, ASelectionNeverSplitsALineBreak) {
    text::EditSession session;
    session.load("ab\r\ncd");
    session.select(3, 100);
    // 3 lies between the CR at 2 and the LF, so that end moves back to 2, and 100 is clamped to
    // the size, 6.
    EXPECT_EQ(selection(session), std::make_pair(std::size_t{2}, std::size_t{6}));
}
