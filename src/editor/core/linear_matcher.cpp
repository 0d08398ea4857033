/*
 * Finds the find text in time linear in the text by using prefix-function (KMP) automata.
 * MatchAutomaton folds each byte and steps through the pattern's failure table. LinearMatcher
 * keeps one automaton for the find text and one for its reverse, and both of its queries feed
 * bytes through firstCompletion. MatchWalker keeps one automaton's state across questions asked in
 * one direction, and compares directly when a question cannot be answered from that state.
 */
#include "editor/core/linear_matcher.h"

#include <utility>

namespace {

// For each prefix of the pattern, the length of its longest proper border.
std::vector<int> failureTable(const std::string& pattern) {
    std::vector<int> failure(pattern.size(), 0);
    int k = 0;
    for (size_t i = 1; i < pattern.size(); ++i) {
        // On a mismatch, fall back to the next shorter border rather than to 0; for "abab" at i=3,
        // k is 1, 'b' matches, and failure[3] becomes 2.
        while (k > 0 && pattern[i] != pattern[static_cast<size_t>(k)]) {
            k = failure[static_cast<size_t>(k - 1)];
        }
        if (pattern[i] == pattern[static_cast<size_t>(k)]) {
            ++k;
        }
        failure[i] = k;
    }
    return failure;
}

// Feeds `length` bytes in order; the number fed when a match first ends.
template <typename ByteAt>
std::optional<int> firstCompletion(const MatchAutomaton& automaton, int length, ByteAt byteAt) {
    int state = 0;
    for (int k = 0; k < length; ++k) {
        state = automaton.feed(state, byteAt(k));
        // Reaching length() means the pattern ended at byte k, so k+1 bytes were fed.
        if (state == automaton.length()) {
            return k + 1;
        }
    }
    return std::nullopt;
}

}  // namespace

MatchAutomaton::MatchAutomaton(std::string pattern, const CaseFoldingMap& map)
    : pattern_(std::move(pattern)), failure_(failureTable(pattern_)), map_(map) {}

int MatchAutomaton::feed(int state, unsigned char byte) const {
    const char c = static_cast<char>(map_[byte]);
    // A full state has no pattern byte to compare with, so first step to its longest border; this
    // keeps overlapping matches.
    if (state == length()) {
        state = afterMatch();
    }
    while (state > 0 && c != pattern_[static_cast<size_t>(state)]) {
        state = failure_[static_cast<size_t>(state - 1)];
    }
    // The byte either extends the matched prefix by one or leaves the state as the fallback loop
    // set it.
    return c == pattern_[static_cast<size_t>(state)] ? state + 1 : state;
}

LinearMatcher::LinearMatcher(const std::string& folded, const CaseFoldingMap& map)
    : forward_(folded, map), backward_(std::string(folded.rbegin(), folded.rend()), map) {}

std::optional<int> LinearMatcher::firstFrom(const unsigned char* buf, int from, int last) const {
    const int m = forward_.length();
    // Feeds every byte a match starting at last can use. For from=2, last=5, m=3, six bytes are
    // fed, and completion after 4 gives start 2+4-3 = 3.
    auto fed = firstCompletion(forward_, last + m - from, [&](int k) { return buf[from + k]; });
    if (!fed) {
        return std::nullopt;
    }
    return from + *fed - m;
}

std::optional<int> LinearMatcher::lastFrom(const unsigned char* buf, int from, int first) const {
    const int end = from + backward_.length() - 1;  // last byte a match may use
    auto fed = firstCompletion(backward_, end + 1 - first, [&](int k) { return buf[end - k]; });
    if (!fed) {
        return std::nullopt;
    }
    // The match's leftmost byte is the last one fed. For from=5, m=3, end=7, fed=3 gives 5.
    return end + 1 - *fed;
}

MatchWalker::MatchWalker(const LinearMatcher& matcher, const unsigned char* buf, bool forward)
    : automaton_(forward ? matcher.forward() : matcher.backward()),
      buf_(buf),
      dir_(forward ? 1 : -1) {}

bool MatchWalker::startsAt(int pos) {
    const int m = automaton_.length();
    // The match's first and last bytes in reading order: backward, the text
    // is read from the right.
    const int first = dir_ > 0 ? pos : pos + m - 1;
    const int end = dir_ > 0 ? pos + m - 1 : pos;
    // The first question fixes where feeding begins.
    if (next_ < 0) {
        origin_ = next_ = first;
    }
    // The state only reflects bytes fed from origin_ on. If a candidate starts before origin_, or
    // its end was passed and lastEnd_ may since have moved, the state cannot answer.
    const bool fedFromBefore = (first - origin_) * dir_ >= 0;
    const bool notPassed = (end - (next_ - dir_)) * dir_ >= 0;
    if (!fedFromBefore || !notPassed) {
        return compareAt(pos);
    }
    for (; (end - next_) * dir_ >= 0; next_ += dir_) {
        state_ = automaton_.feed(state_, buf_[next_]);
        if (state_ == m) {
            lastEnd_ = next_;
        }
    }
    // A match of length m ends at end only if it starts at pos; forward with m=3, pos=4 means
    // end=6.
    return lastEnd_ == end;
}

bool MatchWalker::compareAt(int pos) const {
    int state = 0;
    const int m = automaton_.length();
    for (int k = 0; k < m; ++k) {
        // Backward, the bytes are read from pos+m-1 down to pos.
        state = automaton_.feed(state, buf_[dir_ > 0 ? pos + k : pos + m - 1 - k]);
    }
    return state == m;
}
