#include "text/core/line_index.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "text/core/line_breaks.h"

namespace text {

LineIndex::LineIndex(std::size_t largest) : largest_(std::min(largest, kLargestIndexed)) {
    reset({});
}

void LineIndex::refuseBeyond(std::size_t length) const {
    if (length > largest_) {
        throw std::length_error("text too long for its line index");
    }
}

// Counted first, so that the starts take their room once, without the
// slack of a growing vector; the CRs in the same pass, for the check of the
// breaks that follows a load.
void LineIndex::reset(std::string_view text) {
    refuseBeyond(text.size());
    const BreakCounts breaks = countBreaks(text);
    carriageReturns_ = breaks.carriageReturns;
    std::vector<Offset>().swap(head_);
    std::vector<Offset>().swap(tail_);
    head_.reserve(breaks.lineFeeds + 1);
    head_.push_back(0);
    length_ = text.size();
    for (std::size_t i = text.find('\n'); i != std::string_view::npos; i = text.find('\n', i + 1)) {
        head_.push_back(static_cast<Offset>(i + 1));
    }
}

bool LineIndex::hasOnlyCrlfBreaks(std::string_view text) const {
    assert(tail_.empty() && length_ == text.size());
    for (std::size_t line = 1; line < head_.size(); ++line) {
        if (head_[line] < 2 || text[head_[line] - 2] != '\r') {
            return false;
        }
    }
    return carriageReturns_ == head_.size() - 1;
}

std::size_t LineIndex::lineStart(std::size_t line) const {
    assert(line < lineCount());
    if (line < head_.size()) {
        return head_[line];
    }
    return length_ - tail_[tail_.size() - 1 - (line - head_.size())];
}

std::size_t LineIndex::lineOf(std::size_t position) const {
    assert(position <= length_);
    if (tail_.empty() || position < length_ - tail_.back()) {
        return static_cast<std::size_t>(std::upper_bound(head_.begin(), head_.end(), position) -
                                        head_.begin()) -
               1;
    }
    // tail_ is ascending in distance, so starts at or before position are
    // those whose distance is at least length_ - position.
    const std::size_t distance = length_ - position;
    const auto notBefore = std::lower_bound(tail_.begin(), tail_.end(), distance);
    const std::size_t inTail = static_cast<std::size_t>(tail_.end() - notBefore);
    return head_.size() + inTail - 1;
}

// Afterwards head_ holds exactly the starts at or before position.
void LineIndex::moveSplitTo(std::size_t position) {
    while (head_.size() > 1 && head_.back() > position) {
        tail_.push_back(static_cast<Offset>(length_ - head_.back()));
        head_.pop_back();
    }
    while (!tail_.empty() && length_ - tail_.back() <= position) {
        head_.push_back(static_cast<Offset>(length_ - tail_.back()));
        tail_.pop_back();
    }
}

void LineIndex::replace(std::size_t position, std::size_t removed, std::string_view inserted) {
    assert(position <= length_ && removed <= length_ - position);
    refuseBeyond(length_ - removed + inserted.size());
    moveSplitTo(position);
    // Starts inside (position, position + removed] belonged to removed breaks.
    while (!tail_.empty() && length_ - tail_.back() <= position + removed) {
        tail_.pop_back();
    }
    length_ = length_ - removed + inserted.size();
    for (std::size_t i = inserted.find('\n'); i != std::string_view::npos;
         i = inserted.find('\n', i + 1)) {
        head_.push_back(static_cast<Offset>(position + i + 1));
    }
}

}  // namespace text
