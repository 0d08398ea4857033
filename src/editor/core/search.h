#pragma once
// The find scan over code page 1252 text: forward or backward from the
// selection, optional case folding and whole-word matching, no wrap-around.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "editor/core/search_options.h"

class LinearMatcher;
class MatchWalker;

using CaseFoldingMap = std::array<unsigned char, 256>;

// Each byte to itself, or to its AnsiUpper capital when case is ignored.
CaseFoldingMap BuildCaseFoldingMap(bool matchCase);

// The whole-word step: moves pos (and count, the positions left to try) to
// the start of the next word forward (dir = +1), or of the word at or
// before pos backward (dir = -1).
void SkipToWordStart(const unsigned char* buf, int dir, int& pos, int& count);

// One search's folded find text and map, built once and reusable over many
// scans of the same text.
class Scanner {
  public:
    Scanner(std::string_view findText, SearchOptions options);
    ~Scanner();
    Scanner(const Scanner&) = delete;
    Scanner& operator=(const Scanner&) = delete;

    // ScanBuffer's rule with this scanner's find text and options.
    std::optional<int> scan(const char* buf, int n, int selStart, int selLength) const;

  private:
    bool matchesAt(const unsigned char* buf, int pos) const;
    // Whether the candidate at pos is a match, by the walker when there is one.
    bool acceptedAt(const unsigned char* buf, int n, int pos, int count,
                    MatchWalker* walker = nullptr) const;
    int nextForwardCandidate(const unsigned char* buf, int pos, int last) const;
    std::optional<int> scanForwardPlain(const unsigned char* buf, int n, int start,
                                        int count) const;
    std::optional<int> scanLinear(const unsigned char* buf, int start, int count) const;
    std::optional<int> scanStepwise(const unsigned char* buf, int n, int start, int count) const;

    std::string folded_;
    CaseFoldingMap map_;
    std::array<bool, 256> firstByteMatches_{};
    SearchOptions options_;
    std::unique_ptr<LinearMatcher> linear_;  // for long find texts
};

// The position of the first match from the selection in the search's
// direction, or none. buf holds n bytes followed by a 0.
std::optional<int> ScanBuffer(const char* buf, int n, int selStart, int selLength,
                              std::string_view findText, SearchOptions options);

// A find in a whole text: none for an empty find text or an empty text.
std::optional<int> FindInBuffer(const std::string& text, int selStart, int selLength,
                                std::string_view findText, SearchOptions options);
