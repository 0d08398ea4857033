#pragma once
// How many screen rows each line takes, and the way between a row number of
// the whole text and a line: lines are summed in blocks, so a look-up walks
// the block sums and then one block.
//
// A count takes one byte: almost every line takes fewer than 255 rows, and a
// text of short lines has millions of them. The few lines of 255 rows or more
// are kept aside, in line order.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace text {

class RowMap {
  public:
    RowMap() { reset({1}); }
    // One entry per line, each at least 1.
    void reset(const std::vector<std::uint32_t>& rowsPerLine);
    // lines lines of rowsOf(line) rows each (at least 1), without a list of
    // them all.
    template <typename RowsOf>
    void reset(std::size_t lines, RowsOf rowsOf);
    // Lines [first, first + removedLines) become lines with the given rows.
    void replaceLines(std::size_t first, std::size_t removedLines,
                      const std::vector<std::uint32_t>& rows);

    std::size_t lineCount() const { return rows_.size(); }
    std::uint32_t rowsOf(std::size_t line) const;
    std::uint64_t totalRows() const { return total_; }
    // Row number of the first row of line (line ≤ lineCount()).
    std::uint64_t firstRowOf(std::size_t line) const;

    struct Place {
        std::size_t line;
        std::uint32_t rowInLine;
    };
    // The line and row within it of a row number, clamped to the last row.
    Place placeOf(std::uint64_t row) const;

  private:
    static constexpr std::uint8_t kWide = 255;  // the count is kept aside

    static std::uint8_t narrow(std::uint32_t rows);
    void resum(std::size_t fromBlock);

    std::vector<std::uint8_t> rows_;
    std::vector<std::pair<std::size_t, std::uint32_t>> wide_;  // line, rows; by line
    std::vector<std::uint64_t> blockSums_;
    std::uint64_t total_ = 0;
};

template <typename RowsOf>
void RowMap::reset(std::size_t lines, RowsOf rowsOf) {
    std::vector<std::uint8_t>().swap(rows_);
    wide_.clear();
    rows_.resize(lines == 0 ? 1 : lines, 1);
    for (std::size_t line = 0; line < lines; ++line) {
        const std::uint32_t rows = rowsOf(line);
        rows_[line] = narrow(rows);
        if (rows >= kWide) {
            wide_.emplace_back(line, rows);
        }
    }
    resum(0);
}

}  // namespace text
