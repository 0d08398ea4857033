#pragma once
// The rows of a whole document at one width: how many rows each line takes
// (counted in one pass when the width, font or text changes), and the row
// starts of the lines a view asks about, kept in a small cache. An edit
// within one line lays out again only from two rows before it, so typing at
// the end of a line of millions of characters stays cheap.
//
// The counts are the layout's own cache, made at the first query after a
// change: the queries do not change the layout as its users see it, so they
// are const.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "text/core/row_map.h"
#include "text/core/text_document.h"
#include "text/core/wrap_layout.h"

namespace text {

class DocumentLayout {
  public:
    explicit DocumentLayout(const TextDocument& document) : document_(document) {}

    // New advances or width: everything is counted again at the next query.
    void setMetrics(const Advances& advances, std::int64_t rowWidth);
    // The whole text changed (a load).
    void invalidate() { valid_ = false; }
    // Whether the rows are counted for the current metrics and text.
    bool counted() const { return valid_; }
    // The document has just applied change.
    void update(const ChangedRange& change);

    std::uint64_t totalRows() const;
    // Row of the caret at position: a position where a row starts belongs
    // to that row.
    std::uint64_t rowOf(std::size_t position) const;
    // First position of a row, and the end of its text (before a line break,
    // or where the next row of the same line starts).
    std::size_t rowStart(std::uint64_t row) const;
    std::size_t rowEnd(std::uint64_t row) const;
    // Left edge of position within its row, in units (kUnitsPerPixel).
    std::int64_t xOf(std::size_t position) const;
    // The position of a row nearest x.
    std::size_t positionAt(std::uint64_t row, std::int64_t x) const;

    const Advances& advances() const { return advances_; }
    std::int64_t rowWidth() const { return rowWidth_; }

    // Throws std::logic_error when the counts or the row starts kept differ
    // from a layout made afresh. A pass over the whole text, for tests.
    void checkInvariants() const;

  private:
    void ensure() const;
    std::uint32_t countLine(std::size_t line) const;
    const std::vector<std::size_t>& startsOf(std::size_t line) const;
    std::vector<std::size_t> layLine(std::size_t line, std::size_t from,
                                     std::vector<std::size_t> kept) const;
    bool relayInPlace(std::size_t line, std::size_t firstChanged);

    const TextDocument& document_;
    Advances advances_;
    std::int64_t rowWidth_ = kUnitsPerPixel;
    // The cache, filled by the queries.
    mutable bool valid_ = false;
    mutable RowMap rows_;
    // Row starts (from the line's start) of recently asked lines.
    mutable std::unordered_map<std::size_t, std::vector<std::size_t>> cache_;
    mutable std::string scratch_;
};

}  // namespace text
