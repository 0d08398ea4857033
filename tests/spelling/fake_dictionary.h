/*
 * Answers isCorrect by exact lookup in a set, and suggestions from a per-word table cut to the
 * caller's limit; accept adds to the set, so later checks of that word pass.
 */
#pragma once
// A dictionary of a few code page 1252 words, counting the questions asked.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "spelling/core/dictionary.h"

class FakeDictionary : public spelling::Dictionary {
  public:
    FakeDictionary(std::set<std::string> words,
                   std::map<std::string, std::vector<std::string>> suggestions = {})
        : words_(std::move(words)), suggestions_(std::move(suggestions)) {}

    bool isCorrect(std::string_view word) override {
        // Only isCorrect counts, so a test can tell how often a checker asked the dictionary
        // rather than reusing an answer it already had.
        ++questions;
        return words_.contains(std::string(word));
    }
    std::vector<std::string> suggestions(std::string_view word, std::size_t limit) override {
        // operator[] inserts an empty entry for an unknown word, so such a word yields no
        // suggestions.
        std::vector<std::string> found = suggestions_[std::string(word)];
        if (found.size() > limit) {
            found.resize(limit);
        }
        return found;
    }
    void accept(std::string_view word) override { words_.emplace(word); }

    int questions = 0;

  private:
    std::set<std::string> words_;
    std::map<std::string, std::vector<std::string>> suggestions_;
};
