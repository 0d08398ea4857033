#include "editor/core/selection_match.h"

#include <gtest/gtest.h>

namespace {

struct SelectionCase {
    const char* selected;
    const char* findText;
    bool replaced;
};

TEST(SelectionIsFindText, WholeSelectionEqualsFindTextWhateverTheCase) {
    const SelectionCase cases[] = {
        {"abc", "abc", true},   {"ABC", "abc", true},
        {"aBc", "AbC", true},   {"\xE9t\xE9", "\xC9T\xC9", true},  // été, ÉTÉ in code page 1252
        {"\x9C", "\x8C", true},                                    // œ, Œ
        {"ab", "abc", false},   {"abcd", "abc", false},
        {"abc ", "abc", false}, {"abd", "abc", false},
        {"e", "\xE9", false},  // the accent counts
        {"", "abc", false},     {"abc", "", false},
        {"", "", false},  // nothing to find: nothing is put in at the caret
    };
    for (const SelectionCase& c : cases) {
        EXPECT_EQ(SelectionIsFindText(c.selected, c.findText), c.replaced)
            << '"' << c.selected << "\" / \"" << c.findText << '"';
    }
}

}  // namespace
