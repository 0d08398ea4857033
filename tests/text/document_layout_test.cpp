/*
 * Tests how DocumentLayout wraps a TextDocument into rows. A short text is checked by hand. Random
 * edits and undos, each passed to update, must leave the same rows as a layout built afresh. A
 * long text in many pieces must give each line as many rows as countRows gives it. Widths are
 * multiples of kPixel.
 */
#include "text/core/document_layout.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

constexpr std::int32_t kPixel = 64;

// Every byte is 10 pixels wide except 'W' at 25, and tabs stop every 40, so row breaks can be
// counted by hand.
text::Advances tenPixelAdvances() {
    text::Advances advances;
    advances.width.fill(10 * kPixel);
    advances.width['W'] = 25 * kPixel;
    advances.tabStop = 40 * kPixel;
    return advances;
}

// Every row of a layout kept through edits against one laid out afresh.
void expectSameRows(text::DocumentLayout& kept, const text::TextDocument& doc) {
    // The fresh layout gets the kept one's advances and width, so any difference between them can
    // come only from update.
    text::DocumentLayout fresh(doc);
    fresh.setMetrics(kept.advances(), kept.rowWidth());
    ASSERT_EQ(kept.totalRows(), fresh.totalRows());
    for (std::uint64_t row = 0; row < fresh.totalRows(); ++row) {
        ASSERT_EQ(kept.rowStart(row), fresh.rowStart(row)) << "row " << row;
        ASSERT_EQ(kept.rowEnd(row), fresh.rowEnd(row)) << "row " << row;
    }
}

}  // namespace

TEST(DocumentLayout, RowsOfAShortTextByHand) {
    text::TextDocument doc;
    doc.load("abcdefghij\r\n\r\nab cd ef");
    text::DocumentLayout layout(doc);
    // At 50 pixels a row holds five plain bytes. "abcdefghij" splits into [0,5) and [5,10). The
    // empty line is [12,12). "ab cd ef" wraps at 20, giving [14,20) and [20,22). The break bytes
    // at 10-11 and 12-13 belong to no row's range.
    layout.setMetrics(tenPixelAdvances(), 50 * kPixel);
    ASSERT_EQ(layout.totalRows(), 5u);
    const std::size_t starts[] = {0, 5, 12, 14, 20};
    const std::size_t ends[] = {5, 10, 12, 20, 22};
    for (std::uint64_t row = 0; row < 5; ++row) {
        EXPECT_EQ(layout.rowStart(row), starts[row]) << row;
        EXPECT_EQ(layout.rowEnd(row), ends[row]) << row;
    }
    EXPECT_EQ(layout.rowOf(4), 0u);
    EXPECT_EQ(layout.rowOf(5), 1u) << "a row's first position belongs to it";
    EXPECT_EQ(layout.rowOf(10), 1u);
    // Byte 13 is the LF of the break that ends the empty line at 12, so it maps to that line's
    // row, 2.
    EXPECT_EQ(layout.rowOf(13), 2u) << "inside a break: still the line before";
    EXPECT_EQ(layout.rowOf(21), 4u);
    // Row 1 starts at 5, so position 7 is two 10-pixel bytes in: 20 pixels.
    EXPECT_EQ(layout.xOf(7), 20 * kPixel);
    // In row 1, position 7 sits at 20 pixels and 8 at 30, and 26 lies nearer 30, so the answer is
    // 8.
    EXPECT_EQ(layout.positionAt(1, 26 * kPixel), 8u);
    // Position 5 is row 1's first place, so the last place in row 0 is 4.
    EXPECT_EQ(layout.positionAt(0, 500 * kPixel), 4u) << "past a wrapped row: its last place";
    EXPECT_EQ(layout.positionAt(4, 500 * kPixel), 22u);
}

TEST(DocumentLayout, EditsKeepTheSameRowsAsAFreshLayout) {
    // A fixed seed makes every run repeat the same edits.
    std::mt19937 random(5);
    const std::string pieces[] = {"a", "W", " ", "\t", "\r\n", "bcdefgh ", "xy"};
    text::TextDocument doc;
    std::string start;
    for (int i = 0; i < 300; ++i) {
        start += pieces[random() % std::size(pieces)];
    }
    // The 2000 'q' bytes form one line with no space, so it wraps into many rows; every third step
    // edits within 50 bytes of the end, inside it.
    doc.load(start + std::string(2000, 'q'));  // one long line at the end
    text::DocumentLayout layout(doc);
    layout.setMetrics(tenPixelAdvances(), 80 * kPixel);
    for (int step = 0; step < 400; ++step) {
        // Ask about some rows first so that edits meet cached lines.
        const std::uint64_t rows = layout.totalRows();
        layout.rowStart(random() % rows);
        layout.rowOf(random() % (doc.size() + 1));
        std::size_t position = random() % (doc.size() + 1);
        if (step % 3 == 0) {
            position = doc.size() - std::min<std::size_t>(doc.size(), random() % 50);
        }
        std::string inserted;
        for (std::size_t n = random() % 3; n > 0; --n) {
            inserted += pieces[random() % std::size(pieces)];
        }
        text::ChangedRange change;
        // Every seventh step undoes when it can, so update is also fed the ranges that undo
        // reports.
        if (step % 7 == 6 && doc.canUndo()) {
            change = *doc.undo();
        } else {
            change = doc.replace(position, random() % 4, inserted);
        }
        layout.update(change);
        expectSameRows(layout, doc);
        // A fatal assertion in expectSameRows returns only from that helper, so the loop checks
        // for it and stops.
        if (HasFatalFailure()) {
            return;
        }
    }
}

// The whole count takes the lines in stretches of many kilobytes: lines that
// cross a stretch's end, a line longer than a stretch and a text of many
// pieces must count as each line laid out alone.
TEST(DocumentLayout, CountsALongTextOfManyPiecesLineByLine) {
    std::mt19937 random(9);
    const std::string pieces[] = {"a", "W", " ", "\t", "\r\n", "bcdefgh ", "xy"};
    std::string bytes;
    while (bytes.size() < 300'000) {
        bytes += pieces[random() % std::size(pieces)];
        // About one piece in 5000 is followed by a 100,000-byte line with no break.
        if (random() % 5000 == 0) {
            bytes += std::string(100'000, 'q');
        }
    }
    text::TextDocument doc;
    doc.load(bytes);
    for (int edit = 0; edit < 50; ++edit) {
        const std::size_t position = doc.boundaryAtOrBefore(random() % doc.size());
        doc.replace(position, 0, "z W");
    }
    // The reference is taken from the document after the 50 inserts, so it counts the text the
    // layout sees.
    bytes = doc.text();
    text::DocumentLayout layout(doc);
    const text::Advances advances = tenPixelAdvances();
    layout.setMetrics(advances, 80 * kPixel);
    std::uint64_t row = 0;
    std::size_t start = 0;
    while (true) {
        // find returns npos on the last line, and min clamps that to the text's end.
        const std::size_t end = std::min(bytes.find("\r\n", start), bytes.size());
        // Each line's first byte must fall in the row equal to the sum of the rows of all the
        // lines before it.
        ASSERT_EQ(layout.rowOf(start), row) << "line at " << start;
        row += text::countRows(std::string_view(bytes).substr(start, end - start), advances,
                               80 * kPixel);
        if (end == bytes.size()) {
            break;
        }
        // Only "\r\n" breaks lines in this text, so the next line starts two bytes on.
        start = end + 2;
    }
    EXPECT_EQ(layout.totalRows(), row);
}
