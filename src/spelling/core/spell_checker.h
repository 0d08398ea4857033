#pragma once
// What spell checking knows during a run: the dictionary, the verdicts
// already asked for, the words ignored for the run and the user's own words.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "spelling/core/dictionary.h"
#include "spelling/core/word_cache.h"
#include "text/core/text_document.h"
#include "text/core/word_bounds.h"

namespace spelling {

inline constexpr std::size_t kMaxSuggestions = 5;

class SpellChecker {
  public:
    explicit SpellChecker(std::unique_ptr<Dictionary> dictionary);

    // Whether a word (code page 1252) is to be underlined: a checkable word
    // neither in the dictionary nor ignored.
    bool isMisspelled(std::string_view word);
    // The misspelled words overlapping [from, to) of a document.
    std::vector<text::ByteRange> misspelledAround(const text::TextDocument& document,
                                                  std::size_t from, std::size_t to);
    // The misspelled word at position (touching it at either end), if any.
    std::optional<text::ByteRange> misspelledAt(const text::TextDocument& document,
                                                std::size_t position);

    std::vector<std::string> suggestions(std::string_view word);
    void ignore(std::string_view word);
    // A word of the personal list, or one just added to it.
    void accept(std::string_view word);

    std::size_t cachedWords() const { return cache_.size(); }

  private:
    std::unique_ptr<Dictionary> dictionary_;
    WordCache cache_;
    std::unordered_set<std::string> ignored_;
};

// The suggestion as it goes into the text: the typographic apostrophe the
// dictionary writes becomes the straight one when the word had that.
std::string matchApostrophes(std::string_view word, std::string suggestion);

}  // namespace spelling
