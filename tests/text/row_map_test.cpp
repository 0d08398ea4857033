#include "text/core/row_map.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <vector>

namespace {

// Every look-up against a plain walk over the counts.
void expectMapOf(const text::RowMap& map, const std::vector<std::uint32_t>& rows) {
    ASSERT_EQ(map.lineCount(), rows.size());
    std::uint64_t first = 0;
    // A sample of lines, odd steps apart so that block edges are crossed.
    for (std::size_t line = 0; line < rows.size(); ++line) {
        if (line % 37 == 0 || line + 1 == rows.size()) {
            ASSERT_EQ(map.firstRowOf(line), first) << line;
            for (std::uint32_t r = 0; r < rows[line]; ++r) {
                const auto place = map.placeOf(first + r);
                ASSERT_EQ(place.line, line);
                ASSERT_EQ(place.rowInLine, r);
            }
        }
        first += rows[line];
    }
    ASSERT_EQ(map.totalRows(), first);
    const auto last = map.placeOf(first + 10);
    EXPECT_EQ(last.line, rows.size() - 1) << "past the end: the last row";
    EXPECT_EQ(last.rowInLine, rows.back() - 1);
}

// Replacements of random sizes, some of them keeping the number of lines;
// with wideEvery, one count in wideEvery lies between 250 and 649 rows,
// across the largest count a byte holds.
void replaceAtRandom(std::uint32_t wideEvery) {
    std::mt19937 random(3);
    auto draw = [&random, wideEvery]() -> std::uint32_t {
        return wideEvery != 0 && random() % wideEvery == 0 ? 250 + random() % 400
                                                           : 1 + random() % 5;
    };
    std::vector<std::uint32_t> rows(5000);
    for (auto& r : rows) {
        r = draw();
    }
    text::RowMap map;
    map.reset(rows);
    expectMapOf(map, rows);
    for (int round = 0; round < 40; ++round) {
        const std::size_t first = random() % rows.size();
        const std::size_t removed = std::min<std::size_t>(random() % 3000, rows.size() - first);
        std::vector<std::uint32_t> added(round % 4 == 0 ? removed : random() % 2500);
        for (auto& r : added) {
            r = draw();
        }
        rows.erase(rows.begin() + first, rows.begin() + first + removed);
        rows.insert(rows.begin() + first, added.begin(), added.end());
        if (rows.empty()) {
            rows.push_back(1);
        }
        map.replaceLines(first, removed, added);
        expectMapOf(map, rows);
    }
}

}  // namespace

TEST(RowMap, SmallTextByHand) {
    text::RowMap map;
    map.reset({1, 3, 2});
    EXPECT_EQ(map.totalRows(), 6u);
    EXPECT_EQ(map.firstRowOf(2), 4u);
    EXPECT_EQ(map.placeOf(3).line, 1u);
    EXPECT_EQ(map.placeOf(3).rowInLine, 2u);
    map.replaceLines(1, 1, {5, 1});
    EXPECT_EQ(map.totalRows(), 9u);
    EXPECT_EQ(map.firstRowOf(3), 7u);
}

// Short lines, then also lines of 255 rows or more now and then, whose
// counts are kept aside and must follow the lines they belong to.
TEST(RowMap, ManyLinesThroughReplacementsOfEverySize) {
    for (const std::uint32_t wideEvery : {0u, 40u}) {
        replaceAtRandom(wideEvery);
    }
}

TEST(RowMap, CountsAroundTheWidthOfAByte) {
    std::vector<std::uint32_t> rows(3000, 1);
    const std::uint32_t counts[] = {254, 255, 256, 3000, 1};
    for (std::size_t i = 0; i < rows.size(); i += 97) {
        rows[i] = counts[i % std::size(counts)];
    }
    text::RowMap map;
    map.reset(rows);
    expectMapOf(map, rows);
    for (std::size_t i = 0; i < rows.size(); i += 89) {
        rows[i] = counts[(i + 1) % std::size(counts)];
        map.replaceLines(i, 1, {rows[i]});
        ASSERT_EQ(map.rowsOf(i), rows[i]) << i;
    }
    expectMapOf(map, rows);
}
