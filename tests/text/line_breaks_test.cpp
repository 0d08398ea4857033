/*
 * Checks how lone CR and LF become CR LF, in a plain string and in a TextDocument. It covers how
 * replace adjusts out-of-range edits and edits that fall inside a break, how line starts and ends
 * are found, and how countByte and countBreaks agree with std::count.
 */
#include "text/core/line_breaks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "text/core/text_document.h"

namespace {

// The out text is what withCrlfBreaks must give; hasOnlyCrlfBreaks must hold exactly when in and
// out are equal.
struct BreakCase {
    std::string in;
    std::string out;
};

// LF then CR is two breaks, not one pair: "a\n\rb" gets two CR LF pairs, and so does "a\r\r\nb".
const BreakCase kBreakCases[] = {
    {"", ""},
    {"abc", "abc"},
    {"a\r\nb", "a\r\nb"},
    {"a\rb", "a\r\nb"},
    {"a\nb", "a\r\nb"},
    {"a\r\r\nb", "a\r\n\r\nb"},
    {"a\n\rb", "a\r\n\r\nb"},
    {"\r", "\r\n"},
    {"\n", "\r\n"},
    {"\n\n", "\r\n\r\n"},
    {"x\r", "x\r\n"},
    {"\r\n\n", "\r\n\r\n"},
};

}  // namespace

TEST(LineBreaks, LoneBreaksBecomeCrLfAndPairsStay) {
    for (const BreakCase& c : kBreakCases) {
        EXPECT_EQ(text::withCrlfBreaks(c.in), c.out) << c.in;
        EXPECT_EQ(text::hasOnlyCrlfBreaks(c.in), c.in == c.out) << c.in;
    }
}

TEST(TextDocument, LoadAndEditsKeepEveryByteAndMakeBreaksCrLf) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all += static_cast<char>(byte);
    }
    text::TextDocument doc;
    doc.load(all);
    std::string expected = all;
    // The first replace adds one byte, so the CR first at 13 is at 14 for the second.
    expected.replace(10, 1, "\r\n");  // the lone LF (10) then the lone CR (13)
    expected.replace(14, 1, "\r\n");
    EXPECT_EQ(doc.text(), expected);
    // Two breaks give three lines.
    EXPECT_EQ(doc.lineCount(), 3u);
    EXPECT_FALSE(doc.canUndo()) << "a load is no edit";

    doc.load("ab\r\ncd");
    // Each of the three lone breaks in the insertion becomes a pair, so four bytes become seven.
    doc.replace(1, 0, "\n\rx\r");
    EXPECT_EQ(doc.text(), "a\r\n\r\nx\r\nb\r\ncd");
}

TEST(TextDocument, EditsNeverSplitALineBreak) {
    struct Case {
        std::size_t position;
        std::size_t removed;
        std::string inserted;
        std::string result;
    };
    // "ab\r\ncd": CR at 2, LF at 3.
    for (const Case& c :
         {Case{3, 0, "X", "abX\r\ncd"}, Case{3, 1, "", "abcd"}, Case{1, 2, "", "acd"},
          Case{2, 1, "", "abcd"}, Case{0, 100, "z", "z"}, Case{100, 5, "!", "ab\r\ncd!"},
          Case{SIZE_MAX, SIZE_MAX, "!", "ab\r\ncd!"}}) {
        text::TextDocument doc;
        doc.load("ab\r\ncd");
        doc.replace(c.position, c.removed, c.inserted);
        EXPECT_EQ(doc.text(), c.result) << c.position << "+" << c.removed;
        EXPECT_TRUE(text::hasOnlyCrlfBreaks(doc.text()));
    }
}

TEST(TextDocument, LineEndsStopBeforeTheBreak) {
    text::TextDocument doc;
    doc.load("un\r\n\r\ntrois");
    ASSERT_EQ(doc.lineCount(), 3u);
    // Ends stop before the CR, so the empty middle line starts and ends at 4.
    EXPECT_EQ(doc.lineEnd(0), 2u);
    EXPECT_EQ(doc.lineStart(1), 4u);
    EXPECT_EQ(doc.lineEnd(1), 4u);
    EXPECT_EQ(doc.lineStart(2), 6u);
    EXPECT_EQ(doc.lineEnd(2), 11u);
}

TEST(LineBreaks, CountByteSeesEveryOccurrenceAtAnyOffset) {
    // Whole blocks and the tail after them, each byte value beside its
    // neighbours, so a wrong carry between bytes would show; then a long run
    // of one byte, where every byte of a block counts.
    std::string bytes;
    for (int i = 0; i < 300; ++i) {
        bytes += static_cast<char>(i % 256);
        bytes += static_cast<char>(i % 3 == 0 ? '\r' : 0x8D);
    }
    for (const char byte : {'\r', '\n', '\0', '\x8D', '\xFF', '\x0C'}) {
        for (std::size_t from = 0; from < 9; ++from) {
            const std::string_view part = std::string_view(bytes).substr(from);
            EXPECT_EQ(text::countByte(part, byte),
                      static_cast<std::size_t>(std::count(part.begin(), part.end(), byte)))
                << int(byte) << " from " << from;
        }
    }
    for (std::size_t from = 0; from < 9; ++from) {
        const std::string_view part = std::string_view(bytes).substr(from);
        const text::BreakCounts counts = text::countBreaks(part);
        EXPECT_EQ(counts.lineFeeds, text::countByte(part, '\n'));
        EXPECT_EQ(counts.carriageReturns,
                  static_cast<std::size_t>(std::count(part.begin(), part.end(), '\r')));
    }
    const std::string run(1000, '\n');
    // Lengths just below, at and above 128, and at 256 and 1000.
    for (const std::size_t length : {127u, 128u, 129u, 256u, 1000u}) {
        EXPECT_EQ(text::countByte(std::string_view(run).substr(0, length), '\n'), length);
    }
}
