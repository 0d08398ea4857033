#include "editor/core/search.h"

#include <cstring>

#include "editor/core/ansi_case.h"
#include "editor/core/linear_matcher.h"
#include "editor/core/non_word_chars.h"

namespace {

// From this length on, a plain scan goes through LinearMatcher; shorter
// find texts cost little even compared at every position.
constexpr size_t kLongFindText = 16;

}  // namespace

CaseFoldingMap BuildCaseFoldingMap(bool matchCase) {
    CaseFoldingMap map{};
    for (int c = 0; c < 256; ++c) {
        auto byte = static_cast<unsigned char>(c);
        map[byte] = matchCase ? byte : AnsiUpper(byte);
    }
    return map;
}

void SkipToWordStart(const unsigned char* buf, int dir, int& pos, int& count) {
    const bool forward = dir > 0;
    // Forward: leave the current word, then its separators. Backward: leave
    // the separators, then go back over the word.
    while (count > 0 && isNonWordChar(buf[pos]) != forward) {
        pos += dir;
        --count;
    }
    while (count > 0 && isNonWordChar(buf[pos]) == forward) {
        pos += dir;
        --count;
    }
    if (!forward && isNonWordChar(buf[pos])) {
        ++pos;
        ++count;
    }
}

Scanner::Scanner(std::string_view findText, SearchOptions options)
    : map_(BuildCaseFoldingMap(options.matchCase)), options_(options) {
    folded_.reserve(findText.size());
    for (char c : findText) {
        folded_.push_back(static_cast<char>(map_[static_cast<unsigned char>(c)]));
    }
    if (!folded_.empty()) {
        for (int c = 0; c < 256; ++c) {
            firstByteMatches_[static_cast<unsigned>(c)] =
                map_[static_cast<unsigned>(c)] == static_cast<unsigned char>(folded_[0]);
        }
    }
    if (folded_.size() >= kLongFindText) {
        linear_ = std::make_unique<LinearMatcher>(folded_, map_);
    }
}

Scanner::~Scanner() = default;

bool Scanner::matchesAt(const unsigned char* buf, int pos) const {
    const int m = static_cast<int>(folded_.size());
    for (int i = 0; i < m; ++i) {
        if (map_[buf[pos + i]] != static_cast<unsigned char>(folded_[static_cast<unsigned>(i)])) {
            return false;
        }
    }
    return true;
}

bool Scanner::acceptedAt(const unsigned char* buf, int n, int pos, int count,
                         MatchWalker* walker) const {
    const int m = static_cast<int>(folded_.size());
    // A backward whole-word step may land one past the range; a candidate
    // running past the text would compare or test bytes that are not there.
    if (pos + m > n || !(walker ? walker->startsAt(pos) : matchesAt(buf, pos))) {
        return false;
    }
    return !options_.wholeWord || count == 0 || pos + m == n || isNonWordChar(buf[pos + m]);
}

int Scanner::nextForwardCandidate(const unsigned char* buf, int pos, int last) const {
    if (options_.matchCase) {
        const void* hit = std::memchr(buf + pos, folded_[0], static_cast<size_t>(last - pos + 1));
        return hit ? static_cast<int>(static_cast<const unsigned char*>(hit) - buf) : last + 1;
    }
    while (pos <= last && !firstByteMatches_[buf[pos]]) {
        ++pos;
    }
    return pos;
}

// Without whole-word steps a forward scan only needs the positions whose
// first byte matches; this is the common case and the one on long texts.
std::optional<int> Scanner::scanForwardPlain(const unsigned char* buf, int n, int start,
                                             int count) const {
    const int last = start + count;
    for (int pos = nextForwardCandidate(buf, start, last); pos <= last;
         pos = nextForwardCandidate(buf, pos + 1, last)) {
        if (acceptedAt(buf, n, pos, last - pos)) {
            return pos;
        }
    }
    return std::nullopt;
}

std::optional<int> Scanner::scanLinear(const unsigned char* buf, int start, int count) const {
    return options_.down ? linear_->firstFrom(buf, start, start + count)
                         : linear_->lastFrom(buf, start, start - count);
}

std::optional<int> Scanner::scanStepwise(const unsigned char* buf, int n, int start,
                                         int count) const {
    const int dir = options_.down ? 1 : -1;
    int pos = start;
    int lastTried = -1;
    std::optional<MatchWalker> walker;
    if (linear_) {
        walker.emplace(*linear_, buf, options_.down);
    }
    while (count >= 0) {
        if (options_.wholeWord) {
            SkipToWordStart(buf, dir, pos, count);
        }
        // Backward, the word step can bring the scan back to the candidate
        // it has just tried (a separator at position 0): every candidate has
        // been tried once, so the scan ends.
        if (dir < 0 && pos == lastTried) {
            return std::nullopt;
        }
        lastTried = pos;
        if (acceptedAt(buf, n, pos, count, walker ? &*walker : nullptr)) {
            return pos;
        }
        pos += dir;
        --count;
    }
    return std::nullopt;
}

std::optional<int> Scanner::scan(const char* buf, int n, int selStart, int selLength) const {
    if (n <= 0) {
        return std::nullopt;
    }
    const int m = static_cast<int>(folded_.size());
    int start = 0;
    int count = 0;
    if (options_.down) {
        start = selStart + selLength;
        count = n - start - m;
        if (count < 0) {
            return std::nullopt;
        }
    } else {
        start = selStart - m;
        count = start;
    }
    if (start < 0 || start > n) {
        return std::nullopt;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(buf);
    if (linear_ && !options_.wholeWord) {
        return scanLinear(bytes, start, count);
    }
    if (options_.down && !options_.wholeWord && m > 0) {
        return scanForwardPlain(bytes, n, start, count);
    }
    return scanStepwise(bytes, n, start, count);
}

std::optional<int> ScanBuffer(const char* buf, int n, int selStart, int selLength,
                              std::string_view findText, SearchOptions options) {
    return Scanner(findText, options).scan(buf, n, selStart, selLength);
}

std::optional<int> FindInBuffer(const std::string& text, int selStart, int selLength,
                                std::string_view findText, SearchOptions options) {
    if (findText.empty() || text.empty()) {
        return std::nullopt;
    }
    return ScanBuffer(text.c_str(), static_cast<int>(text.size()), selStart, selLength, findText,
                      options);
}
