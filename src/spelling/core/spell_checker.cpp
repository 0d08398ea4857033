/*
 * Holds a Dictionary, a set of words ignored for the run and a cache of answers. Checking a range
 * of a document takes the words wordsAround finds there and keeps only the misspelled ones.
 * Accepting a word clears the cache, since earlier answers may now be stale. Ignoring a word needs
 * no clearing, because the ignore set is consulted before the cache.
 */
#include "spelling/core/spell_checker.h"

#include <algorithm>

#include "spelling/core/word_scan.h"

namespace spelling {

SpellChecker::SpellChecker(std::unique_ptr<Dictionary> dictionary)
    : dictionary_(std::move(dictionary)) {}

bool SpellChecker::isMisspelled(std::string_view word) {
    // The dictionary, through the cache, is asked only after the ignore set has been checked.
    return isCheckable(word) && !ignored_.contains(std::string(word)) &&
           !cache_.isCorrect(word, *dictionary_);
}

std::vector<text::ByteRange> SpellChecker::misspelledAround(const text::TextDocument& document,
                                                            std::size_t from, std::size_t to) {
    std::vector<text::ByteRange> words = wordsAround(document, from, to);
    // A single scratch buffer serves every word; the view may point into it, so it is used before
    // the next word.
    std::string scratch;
    std::erase_if(words, [&](const text::ByteRange& word) {
        return !isMisspelled(document.view(word.start, word.end - word.start, scratch));
    });
    return words;
}

std::optional<text::ByteRange> SpellChecker::misspelledAt(const text::TextDocument& document,
                                                          std::size_t position) {
    for (const text::ByteRange& word : misspelledAround(document, position, position)) {
        // Both ends are inclusive, so a caret just after the last letter still finds the word. For
        // example, word [4,9) matches position 9.
        if (word.start <= position && position <= word.end) {
            return word;
        }
    }
    return std::nullopt;
}

std::vector<std::string> SpellChecker::suggestions(std::string_view word) {
    std::vector<std::string> found = dictionary_->suggestions(word, kMaxSuggestions);
    for (std::string& suggestion : found) {
        suggestion = matchApostrophes(word, std::move(suggestion));
    }
    return found;
}

void SpellChecker::ignore(std::string_view word) {
    ignored_.emplace(word);
}

void SpellChecker::accept(std::string_view word) {
    dictionary_->accept(word);
    // The cache may hold "incorrect" for this word; clearing it makes the next check ask the
    // dictionary again.
    cache_.clear();
}

std::string matchApostrophes(std::string_view word, std::string suggestion) {
    // Suggestions may carry the code page's typographic apostrophe 0x92. They are turned straight
    // only when the word has straight apostrophes and no typographic one. For example, "l'abre"
    // with "l\x92arbre" gives "l'arbre". In any other case the suggestion is left unchanged.
    const bool straight = word.find('\'') != std::string_view::npos;
    const bool typographic = word.find('\x92') != std::string_view::npos;
    if (straight && !typographic) {
        std::replace(suggestion.begin(), suggestion.end(), '\x92', '\'');
    }
    return suggestion;
}

}  // namespace spelling
