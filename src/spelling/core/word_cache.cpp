/*
 * Memoizes the dictionary's verdict for each word in a map; a miss asks the dictionary once, and a
 * full map is emptied whole before the new verdict goes in.
 */
#include "spelling/core/word_cache.h"

namespace spelling {

bool WordCache::isCorrect(std::string_view word, Dictionary& dictionary) {
    std::string key(word);
    if (const auto found = verdicts_.find(key); found != verdicts_.end()) {
        return found->second;
    }
    if (verdicts_.size() >= kCapacity) {
        verdicts_.clear();
    }
    const bool correct = dictionary.isCorrect(word);
    verdicts_.emplace(std::move(key), correct);
    return correct;
}

}  // namespace spelling
