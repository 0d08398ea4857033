/*
 * Keeps each line's screen-row count in one byte, with 255 marking a count of 255 or more whose
 * real value sits in wide_, sorted by line. Sums over blocks of 1024 lines, plus a total, turn a
 * row number into a line and back by walking the sums and then one block. An edit replaces a run
 * of lines; when the line count changes, later wide_ entries are renumbered and the sums are
 * redone from the edited block on. The map keeps at least one line.
 */
#include "text/core/row_map.h"

#include <algorithm>
#include <cassert>
#include <numeric>

namespace text {

namespace {

constexpr std::size_t kBlockLines = 1024;

// Orders wide_ entries against a line, so lower_bound finds the first entry at or after that line.
bool lineBefore(const std::pair<std::size_t, std::uint32_t>& entry, std::size_t line) {
    return entry.first < line;
}

}  // namespace

void RowMap::reset(const std::vector<std::uint32_t>& rowsPerLine) {
    reset(rowsPerLine.size(), [&rowsPerLine](std::size_t line) { return rowsPerLine[line]; });
}

std::uint8_t RowMap::narrow(std::uint32_t rows) {
    assert(rows != 0);
    // For example, 300 rows are stored as 255, and the 300 goes into wide_.
    return rows >= kWide ? kWide : static_cast<std::uint8_t>(rows);
}

std::uint32_t RowMap::rowsOf(std::size_t line) const {
    assert(line < rows_.size());
    if (rows_[line] != kWide) {
        return rows_[line];
    }
    const auto found = std::lower_bound(wide_.begin(), wide_.end(), line, lineBefore);
    assert(found != wide_.end() && found->first == line);
    return found->second;
}

// A block's sum is that of its bytes, with each wide count in place of kWide.
void RowMap::resum(std::size_t fromBlock) {
    const std::size_t blocks = (rows_.size() + kBlockLines - 1) / kBlockLines;
    blockSums_.resize(blocks);
    for (std::size_t block = fromBlock; block < blocks; ++block) {
        const auto begin = rows_.begin() + static_cast<std::ptrdiff_t>(block * kBlockLines);
        const auto end = rows_.begin() + static_cast<std::ptrdiff_t>(
                                             std::min(rows_.size(), (block + 1) * kBlockLines));
        blockSums_[block] = std::accumulate(begin, end, std::uint64_t{0});
    }
    // Each wide line adds its count less the 255 already summed (300 adds 45), and only from
    // fromBlock on, since earlier blocks' sums stand.
    for (auto at =
             std::lower_bound(wide_.begin(), wide_.end(), fromBlock * kBlockLines, lineBefore);
         at != wide_.end(); ++at) {
        blockSums_[at->first / kBlockLines] += at->second - kWide;
    }
    total_ = std::accumulate(blockSums_.begin(), blockSums_.end(), std::uint64_t{0});
}

void RowMap::replaceLines(std::size_t first, std::size_t removedLines,
                          const std::vector<std::uint32_t>& rows) {
    assert(first <= rows_.size() && removedLines <= rows_.size() - first);
    assert(std::find(rows.begin(), rows.end(), 0u) == rows.end());
    first = std::min(first, rows_.size());
    removedLines = std::min(removedLines, rows_.size() - first);
    const bool sameLines = removedLines == rows.size();
    if (sameLines) {
        // Same lines, new counts: only their blocks change.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // The old count is read before rows_ and wide_ are rewritten below. When a count
            // shrinks, the unsigned difference wraps, and the addition wraps back: going from 3 to
            // 1 adds 2^64 − 2.
            const std::uint32_t old = rowsOf(first + i);
            blockSums_[(first + i) / kBlockLines] += std::uint64_t{rows[i]} - old;
            total_ += std::uint64_t{rows[i]} - old;
        }
    } else {
        const auto at = rows_.begin() + static_cast<std::ptrdiff_t>(first);
        rows_.erase(at, at + static_cast<std::ptrdiff_t>(removedLines));
        // Placeholder ones, overwritten by the loop below.
        rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(first), rows.size(), 1);
    }
    // The wide counts of the lines give way to those of the new lines; those
    // after them move by the difference in lines.
    std::vector<std::pair<std::size_t, std::uint32_t>> added;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows_[first + i] = narrow(rows[i]);
        if (rows[i] >= kWide) {
            added.emplace_back(first + i, rows[i]);
        }
    }
    const auto from = std::lower_bound(wide_.begin(), wide_.end(), first, lineBefore);
    const auto to = std::lower_bound(from, wide_.end(), first + removedLines, lineBefore);
    // These entries lie at or after first + removedLines, so the subtraction cannot wrap.
    for (auto later = to; later != wide_.end(); ++later) {
        later->first = later->first - removedLines + rows.size();
    }
    // added is in line order and lies between the entries kept on each side, so wide_ stays
    // sorted.
    wide_.insert(wide_.erase(from, to), added.begin(), added.end());
    if (!sameLines) {
        // When every line was removed, one line of one row remains, so total_ stays positive and
        // placeOf's total_ - 1 cannot wrap.
        if (rows_.empty()) {
            rows_.push_back(1);
        }
        // Blocks before first's block are unchanged.
        resum(first / kBlockLines);
    }
}

std::uint64_t RowMap::firstRowOf(std::size_t line) const {
    assert(line <= rows_.size());
    line = std::min(line, rows_.size());
    const std::size_t block = line / kBlockLines;
    std::uint64_t row =
        std::accumulate(blockSums_.begin(), blockSums_.begin() + static_cast<std::ptrdiff_t>(block),
                        std::uint64_t{0});
    for (std::size_t i = block * kBlockLines; i < line; ++i) {
        row += rowsOf(i);
    }
    return row;
}

RowMap::Place RowMap::placeOf(std::uint64_t row) const {
    row = std::min(row, total_ - 1);
    std::size_t block = 0;
    // The last block takes any rest. With sums 1500 and 1200, row 1600 lands in block 1 as row
    // 100.
    while (block + 1 < blockSums_.size() && row >= blockSums_[block]) {
        row -= blockSums_[block];
        ++block;
    }
    std::size_t line = block * kBlockLines;
    while (line + 1 < rows_.size() && row >= rowsOf(line)) {
        row -= rowsOf(line);
        ++line;
    }
    return {line, static_cast<std::uint32_t>(std::min<std::uint64_t>(row, rowsOf(line) - 1))};
}

}  // namespace text
