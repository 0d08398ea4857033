#pragma once
// How many screen rows each line takes, and the way between a row number of
// the whole text and a line: lines are summed in blocks, so a look-up walks
// the block sums and then one block.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace text {

class RowMap {
  public:
    RowMap() { reset({1}); }
    // One entry per line, each at least 1.
    void reset(std::vector<std::uint32_t> rowsPerLine);
    // Lines [first, first + removedLines) become lines with the given rows.
    void replaceLines(std::size_t first, std::size_t removedLines,
                      const std::vector<std::uint32_t>& rows);

    std::size_t lineCount() const { return rows_.size(); }
    std::uint32_t rowsOf(std::size_t line) const {
        assert(line < rows_.size());
        return rows_[line];
    }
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
    void resum(std::size_t fromBlock);

    std::vector<std::uint32_t> rows_;
    std::vector<std::uint64_t> blockSums_;
    std::uint64_t total_ = 0;
};

}  // namespace text
