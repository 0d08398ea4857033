#include "text/core/row_map.h"

#include <algorithm>
#include <cassert>
#include <numeric>

namespace text {

namespace {

constexpr std::size_t kBlockLines = 1024;

}  // namespace

void RowMap::reset(std::vector<std::uint32_t> rowsPerLine) {
    assert(std::find(rowsPerLine.begin(), rowsPerLine.end(), 0u) == rowsPerLine.end());
    rows_ = std::move(rowsPerLine);
    if (rows_.empty()) {
        rows_.push_back(1);
    }
    resum(0);
}

void RowMap::resum(std::size_t fromBlock) {
    const std::size_t blocks = (rows_.size() + kBlockLines - 1) / kBlockLines;
    blockSums_.resize(blocks);
    for (std::size_t block = fromBlock; block < blocks; ++block) {
        const auto begin = rows_.begin() + static_cast<std::ptrdiff_t>(block * kBlockLines);
        const auto end = rows_.begin() + static_cast<std::ptrdiff_t>(
                                             std::min(rows_.size(), (block + 1) * kBlockLines));
        blockSums_[block] = std::accumulate(begin, end, std::uint64_t{0});
    }
    total_ = std::accumulate(blockSums_.begin(), blockSums_.end(), std::uint64_t{0});
}

void RowMap::replaceLines(std::size_t first, std::size_t removedLines,
                          const std::vector<std::uint32_t>& rows) {
    assert(first <= rows_.size() && removedLines <= rows_.size() - first);
    assert(std::find(rows.begin(), rows.end(), 0u) == rows.end());
    first = std::min(first, rows_.size());
    removedLines = std::min(removedLines, rows_.size() - first);
    if (removedLines == rows.size()) {
        // Same lines, new counts: only their blocks change.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::size_t block = (first + i) / kBlockLines;
            blockSums_[block] = blockSums_[block] - rows_[first + i] + rows[i];
            total_ = total_ - rows_[first + i] + rows[i];
            rows_[first + i] = rows[i];
        }
        return;
    }
    const auto at = rows_.begin() + static_cast<std::ptrdiff_t>(first);
    rows_.erase(at, at + static_cast<std::ptrdiff_t>(removedLines));
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(first), rows.begin(), rows.end());
    if (rows_.empty()) {
        rows_.push_back(1);
    }
    resum(first / kBlockLines);
}

std::uint64_t RowMap::firstRowOf(std::size_t line) const {
    assert(line <= rows_.size());
    line = std::min(line, rows_.size());
    const std::size_t block = line / kBlockLines;
    std::uint64_t row =
        std::accumulate(blockSums_.begin(), blockSums_.begin() + static_cast<std::ptrdiff_t>(block),
                        std::uint64_t{0});
    for (std::size_t i = block * kBlockLines; i < line; ++i) {
        row += rows_[i];
    }
    return row;
}

RowMap::Place RowMap::placeOf(std::uint64_t row) const {
    row = std::min(row, total_ - 1);
    std::size_t block = 0;
    while (block + 1 < blockSums_.size() && row >= blockSums_[block]) {
        row -= blockSums_[block];
        ++block;
    }
    std::size_t line = block * kBlockLines;
    while (line + 1 < rows_.size() && row >= rows_[line]) {
        row -= rows_[line];
        ++line;
    }
    return {line, static_cast<std::uint32_t>(std::min<std::uint64_t>(row, rows_[line] - 1))};
}

}  // namespace text
