#pragma once
// Where each line of a text starts, kept current by every edit. A line ends
// with LF (the text's breaks are CR LF); the last line has no break.
//
// The starts are split where the last edit was: those before it are stored
// as positions, those after it as distances from the end of the text, which
// an edit before them leaves unchanged. An edit costs the distance the split
// moves plus the breaks it adds or removes; a look-up is a binary search.
//
// A start takes four bytes, half what a position would: on a text of short
// lines the index is a tenth of the text's size. So the index refuses a text
// longer than four bytes can count (std::length_error, the index unchanged);
// the document refuses far smaller texts before that.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace text {

inline constexpr std::size_t kLargestIndexed = UINT32_MAX;

class LineIndex {
  public:
    // largest: the longest text indexed (kLargestIndexed at most).
    explicit LineIndex(std::size_t largest = kLargestIndexed);
    void reset(std::string_view text);

    // Call after the text's [position, position + removed) became inserted;
    // removed counts the bytes before the edit.
    void replace(std::size_t position, std::size_t removed, std::string_view inserted);

    // Right after reset(text): whether every CR is followed by LF and every
    // LF follows a CR, from the starts already found and a count of CR.
    bool hasOnlyCrlfBreaks(std::string_view text) const;

    std::size_t lineCount() const { return head_.size() + tail_.size(); }
    std::size_t textLength() const { return length_; }
    // Start of a line (line < lineCount()).
    std::size_t lineStart(std::size_t line) const;
    // The line holding position (0 ≤ position ≤ textLength()).
    std::size_t lineOf(std::size_t position) const;

  private:
    void moveSplitTo(std::size_t position);
    void refuseBeyond(std::size_t length) const;

    using Offset = std::uint32_t;
    std::vector<Offset> head_;  // starts, ascending, head_[0] == 0
    std::vector<Offset> tail_;  // length_ - start, last line first
    std::size_t length_ = 0;
    std::size_t largest_;
    std::size_t carriageReturns_ = 0;  // in the text of the last reset
};

}  // namespace text
