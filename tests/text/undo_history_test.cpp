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
    bool caretMove = false;
};

Action typed(std::size_t at, const char* bytes) {
    return {at, 0, bytes, EditKind::Typing};
}
Action backspace(std::size_t at) {
    return {at, 1, "", EditKind::Backspace};
}
Action del(std::size_t at) {
    return {at, 1, "", EditKind::ForwardDelete};
}
Action other(std::size_t at, std::size_t removed, const char* bytes) {
    return {at, removed, bytes, EditKind::Other};
}
Action caretMove() {
    return {0, 0, "", EditKind::Other, true};
}

struct GroupCase {
    const char* name;
    std::string start;
    std::vector<Action> actions;
    // The text after each undo, newest step first, down to the start.
    std::vector<std::string> undone;
};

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
    EXPECT_FALSE(doc.redo().has_value());
    EXPECT_EQ(doc.text(), "2base");
}

TEST(UndoHistory, UndoReportsWhereTheTextChanged) {
    text::TextDocument doc;
    doc.load("un deux");
    doc.replace(3, 4, "trois");
    const auto undone = doc.undo();
    ASSERT_TRUE(undone.has_value());
    EXPECT_EQ(undone->position, 3u);
    EXPECT_EQ(undone->removed, 5u);
    EXPECT_EQ(undone->inserted, 4u);
}

TEST(UndoHistory, DropsTheOldestStepsPastItsLimits) {
    text::UndoHistory bySteps(1000, 3);
    for (int i = 0; i < 5; ++i) {
        bySteps.record({static_cast<std::size_t>(i), "", "x"}, EditKind::Other);
    }
    EXPECT_EQ(bySteps.stepCount(), 3u);
    EXPECT_EQ(bySteps.takeUndo()->position, 4u);

    const std::size_t big = 400;
    text::UndoHistory byBytes(1000, 100);
    byBytes.record({0, "", std::string(big, 'a')}, EditKind::Other);
    byBytes.record({0, "", std::string(big, 'b')}, EditKind::Other);
    byBytes.record({0, "", std::string(big, 'c')}, EditKind::Other);
    EXPECT_LE(byBytes.bytesHeld(), 1000u);
    EXPECT_EQ(byBytes.stepCount(), 2u);

    text::UndoHistory tiny(10, 100);
    tiny.record({0, std::string(big, 'x'), std::string(big, 'y')}, EditKind::Other);
    EXPECT_EQ(tiny.stepCount(), 1u) << "the newest step is kept whatever its size";
    EXPECT_EQ(tiny.takeUndo()->inserted, std::string(big, 'x'));
}
