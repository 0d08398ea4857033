#include "text/core/wrap_layout.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kPixel = 64;

// Every byte 10 pixels wide but 'W' (25) and 'i' (4); tab stops every 40.
text::Advances testAdvances() {
    text::Advances advances;
    advances.width.fill(10 * kPixel);
    advances.width['W'] = 25 * kPixel;
    advances.width['i'] = 4 * kPixel;
    advances.tabStop = 40 * kPixel;
    return advances;
}

struct WrapCase {
    std::string line;
    int widthPixels;
    std::vector<std::size_t> starts;
};

const WrapCase kWrapCases[] = {
    {"", 50, {0}},
    {"abcde", 50, {0}},
    {"abcdefghij", 50, {0, 5}},  // a long word breaks between characters
    {"abcdefghijklm", 50, {0, 5, 10}},
    {"ab cd ef", 50, {0, 6}},  // after the blank; the blank hangs
    {"abcdefg hi", 50, {0, 5}},
    {"ab cdefghijk", 50, {0, 3, 8}},  // carried word still too long
    {"      x", 50, {0, 6}},          // blanks never start a row
    {"a\tb", 50, {0}},                // tab to 40, b ends at 50
    {"ab\tcd", 50, {0, 3}},
    {"a bcdW", 50, {0, 2, 5}},  // carried, then broken again
    {"WWW", 50, {0, 2}},
    {"iiiiiiiiiiiii", 50, {0, 12}},  // 12 × 4 = 48
    {"abc", 5, {0, 1, 2}},           // narrower than a glyph: one per row
};

// A second statement of the rule, one row at a time, for random lines.
std::vector<std::size_t> referenceStarts(const std::string& line, const text::Advances& adv,
                                         std::int64_t width) {
    std::vector<std::size_t> starts{0};
    std::size_t start = 0;
    while (true) {
        std::int64_t x = 0;
        std::size_t overflow = line.size();
        for (std::size_t i = start; i < line.size(); ++i) {
            const auto byte = static_cast<unsigned char>(line[i]);
            const std::int64_t next =
                byte == '\t' ? (x / adv.tabStop + 1) * adv.tabStop : x + adv.width[byte];
            if (!text::isBlank(byte) && next > width && i > start) {
                overflow = i;
                break;
            }
            x = next;
        }
        if (overflow == line.size()) {
            return starts;
        }
        const std::size_t blank = line.find_last_of(" \t", overflow - 1);
        start = blank != std::string::npos && blank >= start ? blank + 1 : overflow;
        starts.push_back(start);
    }
}

}  // namespace

TEST(WrapLayout, BreaksAfterBlanksAndInsideLongWords) {
    const text::Advances advances = testAdvances();
    for (const WrapCase& c : kWrapCases) {
        const std::int64_t width = std::int64_t{c.widthPixels} * kPixel;
        EXPECT_EQ(text::rowStarts(c.line, advances, width), c.starts) << c.line;
        EXPECT_EQ(text::countRows(c.line, advances, width), c.starts.size()) << c.line;
    }
}

TEST(WrapLayout, AgreesWithARowByRowStatementOnRandomLines) {
    const text::Advances advances = testAdvances();
    std::mt19937 random(8);
    const std::string alphabet = "abW i\t  xyz";
    // Short lines in narrow rows, then lines of many rows of any width.
    for (int round = 0; round < 6000; ++round) {
        const bool longer = round >= 3000;
        std::string line(random() % (longer ? 400 : 60), ' ');
        for (char& ch : line) {
            ch = alphabet[random() % alphabet.size()];
        }
        const std::int64_t width = std::int64_t(1 + random() % (longer ? 300 : 120)) * kPixel;
        const auto expected = referenceStarts(line, advances, width);
        ASSERT_EQ(text::rowStarts(line, advances, width), expected) << "'" << line << "' " << width;
        ASSERT_EQ(text::countRows(line, advances, width), expected.size());
    }
}

TEST(WrapLayout, PositionsWithinARow) {
    const text::Advances advances = testAdvances();
    const std::string row = "aW\tb";
    const std::int64_t expectedX[] = {0, 10, 35, 40, 50};
    for (std::size_t i = 0; i <= row.size(); ++i) {
        EXPECT_EQ(text::xOf(row, i, advances), expectedX[i] * kPixel) << i;
    }
    struct Hit {
        int x;
        std::size_t index;
    };
    // Nearest edge: before a glyph's middle the index of the glyph, after it the next.
    for (const Hit& h : {Hit{-5, 0}, Hit{4, 0}, Hit{6, 1}, Hit{22, 1}, Hit{23, 2}, Hit{38, 3},
                         Hit{44, 3}, Hit{46, 4}, Hit{500, 4}}) {
        EXPECT_EQ(text::indexAt(row, std::int64_t{h.x} * kPixel, advances), h.index) << h.x;
    }
}
