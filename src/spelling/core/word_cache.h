#pragma once
// The dictionary's verdict on each word already seen, so a repaint asks it
// only about words new to the run.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "spelling/core/dictionary.h"

namespace spelling {

class WordCache {
  public:
    // Past this many words the cache starts again, so a long run over many
    // texts does not grow without end.
    static constexpr std::size_t kCapacity = 200000;

    bool isCorrect(std::string_view word, Dictionary& dictionary);
    // The verdict on every word changed (a word added or ignored).
    void clear() { verdicts_.clear(); }
    std::size_t size() const { return verdicts_.size(); }

  private:
    std::unordered_map<std::string, bool> verdicts_;
};

}  // namespace spelling
