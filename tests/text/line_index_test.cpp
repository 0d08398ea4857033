#include "text/core/line_index.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// Checks every look-up against the text itself.
void expectIndexOf(const text::LineIndex& index, const std::string& bytes) {
    std::size_t line = 0;
    ASSERT_EQ(index.textLength(), bytes.size());
    for (std::size_t pos = 0; pos <= bytes.size(); ++pos) {
        if (pos > 0 && bytes[pos - 1] == '\n') {
            ++line;
            ASSERT_EQ(index.lineStart(line), pos);
        }
        ASSERT_EQ(index.lineOf(pos), line) << "position " << pos;
    }
    ASSERT_EQ(index.lineCount(), line + 1);
}

}  // namespace

TEST(LineIndex, FollowsEditsBeforeBetweenAndAfterLines) {
    struct Step {
        std::size_t position;
        std::size_t removed;
        std::string inserted;
    };
    std::string bytes = "zero\r\none\r\ntwo\r\nthree";
    text::LineIndex index;
    index.reset(bytes);
    expectIndexOf(index, bytes);
    // Edits far apart and back, so the split moves both ways.
    for (const Step& s : {Step{20, 0, "\r\nfour"}, Step{0, 0, "\r\n"}, Step{8, 6, ""},
                          Step{bytes.size() - 2, 0, "a\r\nb\r\nc"}, Step{3, 4, "X"}, Step{0, 0, ""},
                          Step{1, 3, "\r\n\r\n"}}) {
        const std::size_t position = std::min(s.position, bytes.size());
        const std::size_t removed = std::min(s.removed, bytes.size() - position);
        bytes.replace(position, removed, s.inserted);
        index.replace(position, removed, s.inserted);
        expectIndexOf(index, bytes);
    }
}

TEST(LineIndex, EmptyTextHasOneLine) {
    text::LineIndex index;
    EXPECT_EQ(index.lineCount(), 1u);
    EXPECT_EQ(index.lineOf(0), 0u);
    index.reset("\r\n");
    EXPECT_EQ(index.lineCount(), 2u);
    EXPECT_EQ(index.lineOf(2), 1u);
    EXPECT_EQ(index.lineOf(1), 0u);
}

// Starts take four bytes each: a text the index could not count is refused
// whole, by a load or by an edit, and the index stays as it was.
TEST(LineIndex, RefusesATextLongerThanItCanCount) {
    text::LineIndex index(10);
    EXPECT_THROW(index.reset("0123456789a"), std::length_error);
    std::string bytes = "ab\r\ncd";
    index.reset(bytes);
    EXPECT_THROW(index.replace(2, 0, "\r\nefgh"), std::length_error);
    expectIndexOf(index, bytes);
    bytes.replace(2, 0, "\r\nef");  // exactly the longest
    index.replace(2, 0, "\r\nef");
    expectIndexOf(index, bytes);
    EXPECT_THROW(index.replace(0, 1, "xy"), std::length_error);
    expectIndexOf(index, bytes);
}

#ifndef NDEBUG
// The documented preconditions are checked where assertions are on (the
// sanitizer build keeps them).
TEST(LineIndexDeathTest, ALineOrPositionPastTheEndIsABug) {
    text::LineIndex index;
    index.reset("a\r\nb");
    EXPECT_DEATH((void)index.lineStart(2), "");
    EXPECT_DEATH((void)index.lineOf(5), "");
}
#endif

TEST(LineIndex, TellsWhetherEveryBreakIsCrLf) {
    struct Case {
        std::string text;
        bool crlf;
    };
    for (const Case& c :
         {Case{"", true}, Case{"a\r\nb\r\n", true}, Case{"\r\n\r\n", true}, Case{"\n", false},
          Case{"a\nb", false}, Case{"a\r", false}, Case{"a\r\r\n", false},
          Case{"\r\na\rb\r\n", false}, Case{"a\n\r", false}}) {
        text::LineIndex index;
        index.reset(c.text);
        EXPECT_EQ(index.hasOnlyCrlfBreaks(c.text), c.crlf) << c.text;
    }
}
