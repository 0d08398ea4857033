// Find, replace-all and the case commands on the real text area, where
// positions count a line break as two and every edit is one undo step.
#include <gtest/gtest.h>

#include <QChar>
#include <random>

#include "editor/core/ansi_case.h"
#include "editor/core/lower_capitals.h"
#include "editor/core/u_conv.h"
#include "editor/ui/find_in_text.h"
#include "editor/ui/replace_all_in_text.h"
#include "editor/ui/transform_selection.h"
#include "fake_services.h"
#include "latin1.h"
#include "platform/core/cp1252.h"
#include "search_reference.h"
#include "text/ui/text_area.h"

namespace {

// Each test loads its own text into one text area; services is declared before area, so it is
// constructed first and can be handed to the area.
class TextAreaSearch : public ::testing::Test {
  protected:
    // The selection is set after loading so that it applies to the new text; the defaults leave
    // the caret at 0 with nothing selected.
    void load(const std::string& text, int selStart = 0, int selLength = 0) {
        area.loadText(text);
        area.select(selStart, selLength);
    }
    // Start and length as one pair, so a whole selection is checked in one comparison.
    std::pair<int, int> selection() const { return {area.selStart(), area.selLength()}; }

    FakeServices services;
    TextArea area{services};
};

TEST_F(TextAreaSearch, FindSelectsTheMatchCountingLineBreaksAsTwo) {
    // In "ab\r\ncd\r\ncd" the first "cd" starts at 4 (a, b, CR, LF) and the second at 8; with the
    // default options "CD" still matches at 4, so case is ignored.
    load("ab\r\ncd\r\ncd");
    ASSERT_TRUE(FindInText(area, "CD", {}));
    EXPECT_EQ(selection(), std::make_pair(4, 2));
    // The search starts after the current selection, so it moves on to the second match.
    ASSERT_TRUE(FindInText(area, "cd", {}));
    EXPECT_EQ(selection(), std::make_pair(8, 2));
    // Nothing follows the last match: the find fails, and it does not wrap back to the match at 4.
    EXPECT_FALSE(FindInText(area, "cd", {}));
    EXPECT_EQ(selection(), std::make_pair(8, 2));  // unchanged
    area.select(0, 0);
    // A find text may span a CR LF pair: from the caret at 0 it matches at 1 and covers four
    // places.
    EXPECT_TRUE(FindInText(area, "b\r\nc", {}));
    EXPECT_EQ(selection(), std::make_pair(1, 4));
}

TEST_F(TextAreaSearch, FindOfNothingOrInNothingKeepsTheSelection) {
    load("abc", 1, 1);
    // An empty find text fails without touching the selection.
    EXPECT_FALSE(FindInText(area, "", {}));
    EXPECT_EQ(selection(), std::make_pair(1, 1));
    load("");
    EXPECT_FALSE(FindInText(area, "a", {}));
}

TEST_F(TextAreaSearch, ReplaceAllIsOneEditUndoneAtOnce) {
    load("aaa\r\nxa", 0, 0);
    // Three a's on the first line and one on the second give 4 replacements; the text grows from 7
    // to 11 bytes and the caret ends after the last replacement, at 11.
    EXPECT_EQ(ReplaceAllInText(area, "a", "aa", {}), 4);
    EXPECT_EQ(area.text(), "aaaaaa\r\nxaa");
    EXPECT_EQ(selection(), std::make_pair(11, 0));
    EXPECT_TRUE(area.isModified());
    // One undo restores the original and leaves nothing more to undo, so the whole replace-all was
    // a single step.
    area.undoEdit();
    EXPECT_EQ(area.text(), "aaa\r\nxa");
    EXPECT_FALSE(area.canUndo());
}

TEST_F(TextAreaSearch, ReplaceAllWithNothingToReplaceChangesNothing) {
    load("abc", 1, 0);
    EXPECT_EQ(ReplaceAllInText(area, "", "X", {}), 0);
    EXPECT_EQ(ReplaceAllInText(area, "z", "X", {}), 0);
    EXPECT_EQ(area.text(), "abc");
    // No match means no edit: the selection, the modified flag and the undo history all stay as
    // loaded.
    EXPECT_EQ(selection(), std::make_pair(1, 0));
    EXPECT_FALSE(area.isModified());
    EXPECT_FALSE(area.canUndo());
}

// The request made one find and one replacement of the selection at a
// time, through the text area's own operations.
void replaceAllOneByOne(TextArea& area, const std::string& find, const std::string& replace,
                        SearchOptions options) {
    // A selection already equal to the find text, ignoring case, is replaced before the first
    // find.
    if (SameTextIgnoringCase(area.selectedText(), find)) {
        area.replaceSelection(replace);
    }
    // Each pass finds from the current selection onward and replaces what it selected, until a
    // find fails.
    while (FindInText(area, find, options)) {
        area.replaceSelection(replace);
    }
}

// 300 random cases compare ReplaceAllInText on one area with the one-by-one loop on a second area
// loaded alike.
TEST_F(TextAreaSearch, ReplaceAllMatchesTheOneByOneRequest) {
    // The fixed seed draws the same cases on every run, so a reported case number can be rerun.
    std::mt19937 rng(7);
    const std::vector<std::string> units = {"a", "A", "b", " ", "\r\n", latin1("é"), "."};
    auto randomText = [&](int maxUnits) {
        std::string text;
        // Between 0 and maxUnits units are drawn, so empty texts are among the cases.
        for (int i = std::uniform_int_distribution<int>(0, maxUnits)(rng); i > 0; --i) {
            text += units[std::uniform_int_distribution<size_t>(0, units.size() - 1)(rng)];
        }
        return text;
    };
    std::bernoulli_distribution coin;
    FakeServices otherServices;
    TextArea other(otherServices);
    for (int i = 0; i < 300; ++i) {
        const std::string text = randomText(16);
        // Find texts hold no line break: half a CR LF pair cannot be selected.
        std::string find = randomText(2);
        if (find.empty() || find.find('\n') != std::string::npos)
            find.assign(1, 'a');
        // Half the replacements end with the find text, so a replacement makes new copies of it,
        // which both ways must treat alike.
        const std::string replace = coin(rng) ? randomText(2) + find : randomText(3);
        const SearchOptions options{true, coin(rng), coin(rng)};
        const int n = static_cast<int>(text.size());
        const int start = std::uniform_int_distribution<int>(0, n)(rng);
        // The selection starts anywhere from 0 to n and is at most 2 long without passing the end:
        // for n = 5 and start 4, its length is 0 or 1.
        load(text, start, std::uniform_int_distribution<int>(0, std::min(2, n - start))(rng));
        other.loadText(text);
        // The second area takes the selection the first one holds after loading, so both start
        // from the same state.
        other.select(area.selStart(), area.selLength());
        ReplaceAllInText(area, find, replace, options);
        replaceAllOneByOne(other, find, replace, options);
        ASSERT_EQ(area.text(), other.text()) << "case " << i;
        ASSERT_EQ(selection(), std::make_pair(other.selStart(), other.selLength())) << "case " << i;
    }
}

TEST_F(TextAreaSearch, UpperCaseKeepsTheSameRangeSelected) {
    // Places 6 to 15 cover "Été à Noël" on the second line; only that range is upper-cased and
    // loses its accents, and the first "Noël" stays.
    load(latin1("Noël\r\nÉté à Noël"), 6, 10);
    TransformSelection(area, UpperNoAccent);
    EXPECT_EQ(area.text(), latin1("Noël\r\nETE A NOEL"));
    EXPECT_EQ(selection(), std::make_pair(6, 10));
    EXPECT_TRUE(area.isModified());
    area.undoEdit();
    EXPECT_EQ(area.text(), latin1("Noël\r\nÉté à Noël"));
}

TEST_F(TextAreaSearch, ALongSelectionIsConvertedAndSelectedWhole) {
    std::string text;
    while (text.size() < 400000)
        text += latin1("Un été à Noël.\r\n");
    // The selection starts at 1 so that the leading "x", outside it, must stay as it is.
    load("x" + text, 1, static_cast<int>(text.size()));
    TransformSelection(area, UpperNoAccent);
    std::string upper = text;
    // The expected text comes from the function itself, so the area must give exactly the bytes
    // UpperNoAccent gives.
    UpperNoAccent(upper);
    EXPECT_EQ(area.text(), "x" + upper);
    EXPECT_EQ(selection(), std::make_pair(1, static_cast<int>(text.size())));
}

TEST_F(TextAreaSearch, LowerCaseAcrossALineBreak) {
    // Places 1 to 8 hold "TÉ\r\nÀ NO": only the capitals A to Z in them, T, N and O, are lowered;
    // É and À stay, and "ËL" lies outside.
    load(latin1("ÉTÉ\r\nÀ NOËL"), 1, 8);
    TransformSelection(area, LowerPlainCapitals);
    EXPECT_EQ(area.text(), latin1("ÉtÉ\r\nÀ noËL"));
    EXPECT_EQ(selection(), std::make_pair(1, 8));
}

TEST_F(TextAreaSearch, CaseCommandsNeedASelection) {
    // An empty selection at 1: the command changes nothing and records no edit.
    load("abc", 1, 0);
    TransformSelection(area, UpperNoAccent);
    EXPECT_EQ(area.text(), "abc");
    EXPECT_FALSE(area.isModified());
    EXPECT_FALSE(area.canUndo());
}

}  // namespace
