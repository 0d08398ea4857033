/*
 * Checks how a TextDocument's undo history works. It groups edits into steps by their EditKind and
 * by caret moves, drops the undone branch on a new edit, and reports changed ranges from undo. It
 * also checks UndoHistory's byte and step limits, ChangedRange merging and state identifiers. The
 * table cases go through load, replace or closeUndoGroup, then undo one step at a time against the
 * expected texts, then redo everything back to the edited text.
 */
#include "text/core/undo_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/core/text_document.h"

namespace {

using text::EditKind;

// One action on a document: an edit of a kind, or a caret move.
struct Action {
    std::size_t position;
    std::size_t removed;
    std::string inserted;
    EditKind kind;
    // When true, the action stands for a caret move and only closes the undo group; its other
    // fields are ignored.
    bool caretMove = false;
};

Action typed(std::size_t at, const char* bytes) {
    return {at, 0, bytes, EditKind::Typing};
}
// Removes the byte at at, so a run of backspaces counts down: from abcd, positions 3, 2, 1 leave
// abc, ab, a.
Action backspace(std::size_t at) {
    return {at, 1, "", EditKind::Backspace};
}
// Removes the byte at at, so repeated deletes keep the same index: from abcd, positions 1, 1, 1
// leave acd, ad, a.
Action del(std::size_t at) {
    return {at, 1, "", EditKind::ForwardDelete};
}
Action other(std::size_t at, std::size_t removed, const char* bytes) {
    return {at, removed, bytes, EditKind::Other};
}
Action caretMove() {
    return {0, 0, "", EditKind::Other, true};
}

// The number of entries in undone is the number of steps the actions must make.
struct GroupCase {
    const char* name;
    std::string start;
    std::vector<Action> actions;
    // The text after each undo, newest step first, down to the start.
    std::vector<std::string> undone;
};

// In typing elsewhere, b goes to 3, the end of axy, not to 1 where a ended, so it opens a new
// step. In the selection case, mot (3 bytes at 3) becomes x, giving un x ici, and y at 4 follows
// it, so both undo as one.
const GroupCase kGroupCases[] = {
    {"a typed run is one step", "", {typed(0, "a"), typed(1, "b"), typed(2, "c")}, {""}},
    {"a caret move starts a new step",
     "",
     {typed(0, "a"), typed(1, "b"), caretMove(), typed(2, "c")},
     {"ab", ""}},
    {"typing elsewhere starts a new step", "xy", {typed(0, "a"), typed(3, "b")}, {"axy", "xy"}},
    {"a line break is a step of its own",
     "",
     {typed(0, "a"), other(1, 0, "\r\n"), typed(3, "b")},
     {"a\r\n", "a", ""}},
    {"a paste between typing splits it",
     "",
     {typed(0, "a"), other(1, 0, "PQ"), typed(3, "b")},
     {"aPQ", "a", ""}},
    {"backspaces join", "abcd", {backspace(3), backspace(2), backspace(1)}, {"abcd"}},
    {"deletes join", "abcd", {del(1), del(1), del(1)}, {"abcd"}},
    {"typing then backspace are two steps", "", {typed(0, "ab"), backspace(1)}, {"ab", ""}},
    {"overwrite typing joins and restores what it covered",
     "wxyz",
     {{0, 1, "a", EditKind::Typing}, {1, 1, "b", EditKind::Typing}},
     {"wxyz"}},
    {"typing over a selection then on is one step",
     "un mot ici",
     {{3, 3, "x", EditKind::Typing}, typed(4, "y")},
     {"un mot ici"}},
};

}  // namespace

TEST(UndoHistory, GroupsTypedRunsAsAnEditorUserExpects) {
    for (const GroupCase& c : kGroupCases) {
        text::TextDocument doc;
        doc.load(c.start);
        for (const Action& a : c.actions) {
            if (a.caretMove) {
                doc.closeUndoGroup();
            } else {
                doc.replace(a.position, a.removed, a.inserted, a.kind);
            }
        }
        // Kept before undoing, so that redoing every step can be checked against it.
        const std::string done = doc.text();
        for (const std::string& expected : c.undone) {
            ASSERT_TRUE(doc.canUndo()) << c.name;
            doc.undo();
            EXPECT_EQ(doc.text(), expected) << c.name;
        }
        EXPECT_FALSE(doc.canUndo()) << c.name;
        while (doc.canRedo()) {
            doc.redo();
        }
        EXPECT_EQ(doc.text(), done) << c.name << ": redo brings every step back";
    }
}

TEST(UndoHistory, ANewEditDropsWhatWasUndone) {
    text::TextDocument doc;
    doc.load("base");
    doc.replace(4, 0, "1");
    doc.undo();
    ASSERT_TRUE(doc.canRedo());
    doc.replace(0, 0, "2");
    EXPECT_FALSE(doc.canRedo());
    // With nothing to redo, redo returns an empty optional.
    EXPECT_FALSE(doc.redo().has_value());
    EXPECT_EQ(doc.text(), "2base");
}

TEST(UndoHistory, UndoReportsWhereTheTextChanged) {
    text::TextDocument doc;
    doc.load("un deux");
    doc.replace(3, 4, "trois");
    const auto undone = doc.undo();
    ASSERT_TRUE(undone.has_value());
    // The range is that of the undo itself: trois (5 bytes) removed at 3 and deux (4 bytes) put
    // back.
    EXPECT_EQ(undone->position, 3u);
    EXPECT_EQ(undone->removed, 5u);
    EXPECT_EQ(undone->inserted, 4u);
}

TEST(UndoHistory, DropsTheOldestStepsPastItsLimits) {
    // By these expectations the first argument bounds the bytes held and the second the step
    // count: five records with a limit of 3 keep the newest three, so the top undo is at position
    // 4.
    text::UndoHistory bySteps(1000, 3);
    for (int i = 0; i < 5; ++i) {
        bySteps.record({static_cast<std::size_t>(i), "", "x"}, EditKind::Other);
    }
    EXPECT_EQ(bySteps.stepCount(), 3u);
    EXPECT_EQ(bySteps.takeUndo().at(0).position, 4u);

    const std::size_t big = 400;
    text::UndoHistory byBytes(1000, 100);
    byBytes.record({0, "", std::string(big, 'a')}, EditKind::Other);
    // Three records of 400 bytes make 1200, over 1000, so the oldest is dropped, leaving 800.
    byBytes.record({0, "", std::string(big, 'b')}, EditKind::Other);
    byBytes.record({0, "", std::string(big, 'c')}, EditKind::Other);
    EXPECT_LE(byBytes.bytesHeld(), 1000u);
    EXPECT_EQ(byBytes.stepCount(), 2u);

    text::UndoHistory tiny(10, 100);
    tiny.record({0, std::string(big, 'x'), std::string(big, 'y')}, EditKind::Other);
    EXPECT_EQ(tiny.stepCount(), 1u) << "the newest step is kept whatever its size";
    // The undo of the step puts back what the step removed, so its inserted text is the x run.
    EXPECT_EQ(tiny.takeUndo().at(0).inserted, std::string(big, 'x'));
}

TEST(UndoHistory, ASameStepEditUndoesAndRedoesWithTheStepBefore) {
    text::TextDocument doc;
    doc.load("Bonjour le monde");
    doc.replace(0, 8, "");                              // "le monde"
    doc.replace(8, 0, " Bonjour", EditKind::SameStep);  // "le monde Bonjour"
    // SameStep joins the insert to the deletion before it, so there is one step.
    EXPECT_EQ(doc.history().stepCount(), 1u);
    const auto undone = doc.undo();
    EXPECT_EQ(doc.text(), "Bonjour le monde");
    EXPECT_FALSE(doc.canUndo());
    ASSERT_TRUE(undone.has_value());
    // Both edits as one change of the text before them: all of it.
    EXPECT_EQ(undone->position, 0u);
    EXPECT_EQ(undone->removed, 16u);
    EXPECT_EQ(undone->inserted, 16u);
    doc.redo();
    EXPECT_EQ(doc.text(), "le monde Bonjour");
    EXPECT_FALSE(doc.canRedo());
}

TEST(UndoHistory, MergedChangesCoverBoth) {
    struct Case {
        text::ChangedRange first, second, both;
    };
    // Checked by hand on "abcdefgh".
    for (const Case& c : {
             // "ab|cd|efgh" -> "abefgh", then insert "XY" at 4 -> "abefXYgh".
             Case{{2, 2, 0}, {4, 0, 2}, {2, 4, 4}},
             // insert "XY" at 6 -> "abcdefXYgh", then remove "bc" -> "adefXYgh":
             // "bcdef" became "defXY".
             Case{{6, 0, 2}, {1, 2, 0}, {1, 5, 5}},
             // replace "c" by "123" -> "ab123defgh", then "2" by "" -> "ab13defgh".
             Case{{2, 1, 3}, {3, 1, 0}, {2, 1, 2}},
         }) {
        // The second range's position is in the text that the first left. In the third case the
        // second edit lies inside the first's 3 inserted bytes, so the merge still removes 1
        // original byte at 2 and inserts 3 - 1 = 2.
        const text::ChangedRange got = text::merged(c.first, c.second);
        EXPECT_EQ(got.position, c.both.position);
        EXPECT_EQ(got.removed, c.both.removed);
        EXPECT_EQ(got.inserted, c.both.inserted);
    }
}

TEST(UndoHistory, StatesNameTheTextAcrossUndoAndRedo) {
    text::UndoHistory history;
    // Cleared first, so that loaded is the state of a freshly cleared history.
    history.clear();
    const auto loaded = history.state();
    history.record({0, "", "a"}, EditKind::Typing);
    const auto typedA = history.state();
    EXPECT_NE(typedA, loaded);
    history.record({1, "", "b"}, EditKind::Typing);
    EXPECT_NE(history.state(), typedA) << "joined typing is another text";
    history.takeUndo();
    EXPECT_EQ(history.state(), loaded);
    history.takeRedo();
    const auto typedAb = history.state();
    history.takeUndo();
    history.record({0, "", "z"}, EditKind::Other);
    EXPECT_NE(history.state(), typedAb) << "a new branch is never an old state";
    history.clear();
    // A clear gives a new state, not the one loaded had, even with no steps.
    EXPECT_NE(history.state(), loaded);

    text::UndoHistory short2(1000, 2);
    short2.clear();
    const auto start = short2.state();
    for (int i = 0; i < 3; ++i) {
        short2.record({0, "", "x"}, EditKind::Other);
    }
    // With a limit of 2, the three records keep two, so undoing both ends at the text after the
    // dropped first record.
    short2.takeUndo();
    short2.takeUndo();
    EXPECT_FALSE(short2.canUndo());
    EXPECT_NE(short2.state(), start) << "the oldest step was dropped, not undone";
}
