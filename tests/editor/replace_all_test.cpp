// Replace-all on one copy of the text against the one-match-at-a-
// time loop: same text, byte for byte, and same final selection.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "editor/core/replace_all.h"
#include "latin1.h"
#include "search_reference.h"

namespace {

using reference::Doc;

// Applies a plan the way the editor would. With no plan, the document and its selection stay as
// they were; otherwise the text is rewritten and the selection collapses to an empty one at the
// planned caret.
Doc replaceAll(const Doc& d, const std::string& find, const std::string& replace, SearchOptions o) {
    auto edit = PlanReplaceAll(d.text, d.selStart, d.selLength, find, replace, o);
    if (!edit)
        return d;
    return {ApplyEdit(d.text, *edit), edit->caret, 0};
}

// One table row: the document and selection before, the search inputs, and the document expected
// after.
struct ReplaceCase {
    const char* name;
    Doc before;
    std::string find;
    std::string replace;
    SearchOptions options;
    Doc after;
};

TEST(PlanReplaceAll, GivesTheExpectedResults) {
    // In the first row the replacement contains the find text, yet "aaa" becomes six a's with the
    // caret at 6. Each match is replaced once, and inserted text is never searched again.
    const ReplaceCase cases[] = {
        {"a by aa ends, each a replaced once", {"aaa", 0, 0}, "a", "aa", {}, {"aaaaaa", 6, 0}},
        {"text before the caret is kept", {"abc abc", 4, 0}, "abc", "X", {}, {"abc X", 5, 0}},
        {"selection replaced whatever the case",
         {"ABC abc", 0, 3},
         "abc",
         "X",
         {true, true, false},
         {"X X", 3, 0}},
        {"match case leaves other cases",
         {"ABC", 0, 0},
         "abc",
         "X",
         {true, true, false},
         {"ABC", 0, 0}},
        {"whole words only",
         {"cat catalogue", 0, 0},
         "cat",
         "dog",
         {true, false, true},
         {"cat catalogue", 0, 0}},
        {"deleting every match", {latin1("éÉé"), 0, 0}, latin1("é"), "", {}, {"", 0, 0}},
        {"nothing found keeps the selection", {"abc", 1, 1}, "z", "y", {}, {"abc", 1, 1}},
    };
    // Each row is checked against both the single-edit plan and the reference loop, so the table
    // also pins what the loop does.
    for (const auto& c : cases) {
        EXPECT_EQ(replaceAll(c.before, c.find, c.replace, c.options), c.after) << c.name;
        Doc looped = c.before;
        ASSERT_TRUE(reference::replaceAllLoop(looped, c.find, c.replace, c.options)) << c.name;
        EXPECT_EQ(looped, c.after) << c.name;
    }
}

// With nothing selected, "" would equal the selection and the replace text
// would be inserted at the caret.
TEST(PlanReplaceAll, EmptyFindTextReplacesNothing) {
    EXPECT_FALSE(PlanReplaceAll("abc", 1, 0, "", "X", {}).has_value());
    EXPECT_FALSE(PlanReplaceAll("", 0, 0, "", "X", {}).has_value());
}

TEST(PlanReplaceAll, CountsReplacementsAndSpansOnlyTheChangedPart) {
    // The matches are at 3 and 7. The edit spans bytes 3 to 7 (length 5), and its new bytes are
    // those five with each a widened to cc, which gives 7 bytes. The caret is 3 + 7 = 10, just
    // after the last replacement.
    auto edit = PlanReplaceAll("xx a b a yy", 0, 0, "a", "cc", {});
    ASSERT_TRUE(edit.has_value());
    EXPECT_EQ(edit->replacements, 2);
    EXPECT_EQ(edit->start, 3);
    EXPECT_EQ(edit->length, 5);  // "a b a"
    EXPECT_EQ(edit->newBytes, "cc b cc");
    EXPECT_EQ(edit->caret, 10);
}

// Length is uniform over [minLength, maxLength]. Bytes come from a few letters in both cases, a
// space, a dot and a NUL, so matches, case folding and word edges come up often.
std::string randomText(std::mt19937& rng, int minLength, int maxLength) {
    static const std::string alphabet = latin1("aAb é.") + std::string(1, '\0');
    std::uniform_int_distribution<int> length(minLength, maxLength);
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::string text(static_cast<size_t>(length(rng)), ' ');
    for (char& c : text)
        c = alphabet[pick(rng)];
    return text;
}

// A quarter of the replacements are empty, a quarter wrap the find text so that rescanning
// inserted text would show up, and the rest are 1 to 4 random bytes.
std::string randomReplaceText(std::mt19937& rng, const std::string& find) {
    switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
        case 0:
            return "";
        case 1:  // contains the find text
            return randomText(rng, 0, 2) + find + randomText(rng, 0, 2);
        default:
            return randomText(rng, 1, 4);
    }
}

// Every case searches down, with match case and whole word chosen at random. The fixed seed lets a
// failing case number be replayed exactly.
TEST(PlanReplaceAll, AgreesWithTheOneMatchAtATimeLoop) {
    std::mt19937 rng(2024);
    std::bernoulli_distribution coin;
    for (int i = 0; i < 20000; ++i) {
        Doc d{randomText(rng, 0, 30), 0, 0};
        const int n = static_cast<int>(d.text.size());
        d.selStart = std::uniform_int_distribution<int>(0, n)(rng);
        // selStart is drawn from [0, n], so n - selStart is never negative. A selection of up to
        // three bytes can sometimes equal a match.
        d.selLength = std::uniform_int_distribution<int>(0, std::min(3, n - d.selStart))(rng);
        const std::string find = randomText(rng, 1, 3);
        const std::string replace = randomReplaceText(rng, find);
        const SearchOptions o{true, coin(rng), coin(rng)};
        Doc looped = d;
        ASSERT_TRUE(reference::replaceAllLoop(looped, find, replace, o)) << "case " << i;
        ASSERT_EQ(replaceAll(d, find, replace, o), looped) << "case " << i;
    }
}

}  // namespace
