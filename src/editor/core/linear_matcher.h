#pragma once
// Matching a long find text in time linear in the text, however much the find
// text repeats itself (comparing at every position would take the text's
// length times the find text's).
#include <optional>
#include <string>
#include <vector>

#include "editor/core/search.h"

// The find text read one way, as an automaton fed one text byte at a time.
class MatchAutomaton {
  public:
    MatchAutomaton(std::string pattern, const CaseFoldingMap& map);

    int length() const { return static_cast<int>(pattern_.size()); }
    // The state after one more byte; length() means a match just ended.
    int feed(int state, unsigned char byte) const;
    // Where to go on after a match, so overlapping matches are seen too.
    int afterMatch() const { return failure_.back(); }

  private:
    std::string pattern_;
    std::vector<int> failure_;
    CaseFoldingMap map_;
};

class LinearMatcher {
  public:
    // `folded` is the find text already passed through `map`, not empty.
    LinearMatcher(const std::string& folded, const CaseFoldingMap& map);

    // The first match starting in [from, last], reading forward.
    std::optional<int> firstFrom(const unsigned char* buf, int from, int last) const;
    // The last match starting in [first, from], reading backward.
    std::optional<int> lastFrom(const unsigned char* buf, int from, int first) const;

    const MatchAutomaton& forward() const { return forward_; }
    const MatchAutomaton& backward() const { return backward_; }

  private:
    MatchAutomaton forward_;
    MatchAutomaton backward_;
};

// Answers "does a match start here?" for positions asked in one direction
// (rising forward, falling backward), reading each text byte once.
class MatchWalker {
  public:
    MatchWalker(const LinearMatcher& matcher, const unsigned char* buf, bool forward);

    // pos + length must lie within the text. Asked out of order, it compares
    // directly.
    bool startsAt(int pos);

  private:
    bool compareAt(int pos) const;

    const MatchAutomaton& automaton_;
    const unsigned char* buf_;
    int dir_;
    int origin_ = -1;  // first byte fed
    int next_ = -1;    // next byte to feed; -1 before the first question
    int state_ = 0;
    int lastEnd_ = -1;  // where the last match seen ends, in reading order
};
