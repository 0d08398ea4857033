/*
 * Checks documentPosition, which maps a position that counts two characters per line break onto a
 * document whose breaks are a single '\n'. It also checks crlfPosition, which maps a document
 * position on a given line the other way. Document supplies the LineStarts that documentPosition
 * reads.
 */
#include "platform/core/line_positions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The line starts of a document text where '\n' is the one-character break.
struct Document {
    // starts holds the first offset of each line, 0 and then one past every '\n': 0, 3, 6, 7 for
    // "ab\ncd\n\ne".
    explicit Document(const std::string& text) : text(text) {
        starts.push_back(0);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                starts.push_back(static_cast<int>(i) + 1);
            }
        }
    }
    // The lambda captures this, so the LineStarts must not outlive its Document.
    LineStarts lines() const {
        return {static_cast<int>(starts.size()), static_cast<int>(text.size()),
                [this](int line) { return starts.at(line); }};
    }
    std::string text;
    std::vector<int> starts;
};

}  // namespace

// "ab\ncd\n\ne" is "ab\r\ncd\r\n\r\ne" in the program's counting.
TEST(LinePositions, ProgramPositionsMapToTheDocument) {
    const Document doc("ab\ncd\n\ne");
    struct Case {
        int crlf;
        int document;
    };
    // Program 4, the 'c' after "ab\r\n", is document 3. Program 3, the second character of that
    // break, maps to 2 along with the first. Input out of range is clamped: -5 to 0, and 1000 to
    // 8, the text length.
    for (const Case c : {Case{0, 0}, Case{2, 2}, Case{3, 2}, Case{4, 3}, Case{5, 4}, Case{6, 5},
                         Case{7, 5}, Case{8, 6}, Case{9, 6}, Case{10, 7}, Case{11, 8}, Case{12, 8},
                         Case{1000, 8}, Case{-5, 0}}) {
        EXPECT_EQ(documentPosition(doc.lines(), c.crlf), c.document) << c.crlf;
    }
}

TEST(LinePositions, EveryDocumentPositionRoundTrips) {
    const Document doc("\n\nligne\n\nfin\n");
    for (int line = 0; line < static_cast<int>(doc.starts.size()); ++line) {
        const int end = line + 1 < static_cast<int>(doc.starts.size())
                            ? doc.starts[line + 1] - 1
                            : static_cast<int>(doc.text.size());
        for (int pos = doc.starts[line]; pos <= end; ++pos) {
            EXPECT_EQ(documentPosition(doc.lines(), crlfPosition(pos, line)), pos);
        }
    }
}

TEST(LinePositions, FindsTheLineInLogarithmicallyManyLookUps) {
    const Document doc(std::string(100000, '\n'));
    int lookUps = 0;
    LineStarts lines = doc.lines();
    lines.startOf = [&](int line) {
        ++lookUps;
        return doc.starts.at(line);
    };
    EXPECT_EQ(documentPosition(lines, 2 * 77777), 77777);
    EXPECT_LE(lookUps, 20);
}
