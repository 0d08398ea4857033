#pragma once
// Matching a long find text in time linear in the text, however much the find
// text repeats itself (a scan comparing at every position would take the
// text's length times the find text's).
#include <optional>
#include <string>
#include <vector>

#include "editor/search.h"

class LinearMatcher {
  public:
    // `folded` is the find text already passed through `map`, not empty.
    LinearMatcher(std::string folded, const CaseFoldingMap& map);

    // The first match starting in [from, last], reading forward.
    std::optional<int> firstFrom(const unsigned char* buf, int from, int last) const;
    // The last match starting in [first, from], reading backward.
    std::optional<int> lastFrom(const unsigned char* buf, int from, int first) const;

  private:
    std::string forward_;
    std::string backward_;
    std::vector<int> forwardFailure_;
    std::vector<int> backwardFailure_;
    CaseFoldingMap map_;
};
