/*
 * Finds the first match forward, or the last backward, of an already folded find text in time
 * linear in the bytes read. Prefix-function (KMP) failure tables are kept for the text and for its
 * reverse. Both queries share firstCompletion, which folds each byte through the map and stops at
 * the first complete match.
 */
#include "editor/linear_matcher.h"

#include <utility>

namespace {

// For each prefix of the pattern, the length of its longest proper border.
std::vector<int> failureTable(const std::string& pattern) {
    std::vector<int> failure(pattern.size(), 0);
    int k = 0;
    for (size_t i = 1; i < pattern.size(); ++i) {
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

// Feeds `length` bytes in order; the number fed when the pattern is first
// complete, or none.
template <typename ByteAt>
std::optional<int> firstCompletion(const std::string& pattern, const std::vector<int>& failure,
                                   const CaseFoldingMap& map, int length, ByteAt byteAt) {
    const int m = static_cast<int>(pattern.size());
    int j = 0;
    for (int k = 0; k < length; ++k) {
        const char c = static_cast<char>(map[byteAt(k)]);
        while (j > 0 && c != pattern[static_cast<size_t>(j)]) {
            j = failure[static_cast<size_t>(j - 1)];
        }
        // j only grows on a matching byte, and reaching m means a match ends at byte k. Nothing
        // after the first match is needed.
        if (c == pattern[static_cast<size_t>(j)] && ++j == m) {
            return k + 1;
        }
    }
    return std::nullopt;
}

}  // namespace

// backward_ is the folded text reversed, so reading the text right to left meets it in reading
// order.
LinearMatcher::LinearMatcher(std::string folded, const CaseFoldingMap& map)
    : forward_(std::move(folded)),
      backward_(forward_.rbegin(), forward_.rend()),
      forwardFailure_(failureTable(forward_)),
      backwardFailure_(failureTable(backward_)),
      map_(map) {}

std::optional<int> LinearMatcher::firstFrom(const unsigned char* buf, int from, int last) const {
    const int m = static_cast<int>(forward_.size());
    // The count covers every byte a match starting at last can use, from `from` through last+m-1.
    auto fed = firstCompletion(forward_, forwardFailure_, map_, last + m - from,
                               [&](int k) { return buf[from + k]; });
    if (!fed) {
        return std::nullopt;
    }
    return from + *fed - m;
}

std::optional<int> LinearMatcher::lastFrom(const unsigned char* buf, int from, int first) const {
    const int m = static_cast<int>(backward_.size());
    const int end = from + m - 1;  // last byte a match may use
    // from+m-first equals end+1-first: the bytes from end down to first, read right to left.
    auto fed = firstCompletion(backward_, backwardFailure_, map_, from + m - first,
                               [&](int k) { return buf[end - k]; });
    if (!fed) {
        return std::nullopt;
    }
    // The last byte fed is the match's leftmost; with from=5, m=3 and fed=3, end is 7 and the
    // result is 5.
    return end + 1 - *fed;
}
