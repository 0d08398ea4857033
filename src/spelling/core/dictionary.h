#pragma once
// A word list that says whether a word is spelled right and what might have
// been meant. Words cross this boundary in code page 1252; an implementation
// converts them to its own encoding.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace spelling {

class Dictionary {
  public:
    virtual ~Dictionary() = default;

    virtual bool isCorrect(std::string_view word) = 0;
    // At most `limit` replacements, best first.
    virtual std::vector<std::string> suggestions(std::string_view word, std::size_t limit) = 0;
    // Accepted from now on, for this run.
    virtual void accept(std::string_view word) = 0;
};

}  // namespace spelling
