/*
 * Tests SpellChecker, which sits between a text document and a Dictionary: it finds the words in a
 * byte range, skips those that are not checkable, remembers each word's verdict so the dictionary
 * is asked once per distinct word, and keeps the words ignored or accepted. Suggestions are capped
 * at five and follow the apostrophe the word was typed with. frenchWords supplies a FakeDictionary
 * with a fixed set of French words and two suggestion lists.
 */
#include "spelling/core/spell_checker.h"

#include <gtest/gtest.h>

#include "fake_dictionary.h"
#include "spelling/core/word_scan.h"

namespace {

using spelling::SpellChecker;

std::unique_ptr<FakeDictionary> frenchWords() {
    return std::make_unique<FakeDictionary>(
        std::set<std::string>{"l'\xE9t\xE9", "le", "soleil", "\xC9T\xC9", "peut-\xEAtre"},
        std::map<std::string, std::vector<std::string>>{
            {"solei", {"soleil", "solen", "sole", "soleils", "solex", "solo"}},
            {"l'\xE9tt\xE9", {"l\x92\xE9t\xE9", "l\x92\xE9tai"}}});
}

// Runs misspelledAround over the whole text and returns each flagged range as a substring, in the
// order returned.
std::vector<std::string> misspelledIn(SpellChecker& checker, const std::string& text) {
    text::TextDocument document;
    document.load(text);
    std::vector<std::string> words;
    for (const text::ByteRange& word : checker.misspelledAround(document, 0, text.size())) {
        words.push_back(text.substr(word.start, word.end - word.start));
    }
    return words;
}

TEST(SpellChecker, UnderlinesOnlyCheckableWordsTheDictionaryRejects) {
    SpellChecker checker(frenchWords());
    // de is missing from the set, so it is flagged along with solei; 1789 and XVI2 are not
    // checkable, and the capitalised and hyphenated words are in the set.
    EXPECT_EQ(misspelledIn(checker, "le solei de l'\xE9t\xE9 \xC9T\xC9 peut-\xEAtre 1789 XVI2"),
              (std::vector<std::string>{"solei", "de"}));
    // A word one byte over kMaxCheckedLength is not sent to the dictionary and so is not flagged.
    const std::string huge(spelling::kMaxCheckedLength + 1, 'z');
    EXPECT_TRUE(misspelledIn(checker, huge).empty());
}

TEST(SpellChecker, AsksTheDictionaryOncePerWord) {
    auto dictionary = frenchWords();
    FakeDictionary* fake = dictionary.get();
    SpellChecker checker(std::move(dictionary));
    // The distinct words le, soleil and solei give three questions; the repeated ones come from
    // the cache.
    misspelledIn(checker, "le soleil le soleil solei");
    EXPECT_EQ(fake->questions, 3);
    // Every word here is already cached, so the count stays at three and the cache holds three
    // entries.
    misspelledIn(checker, "solei le soleil");
    EXPECT_EQ(fake->questions, 3);
    EXPECT_EQ(checker.cachedWords(), 3u);
}

TEST(SpellChecker, IgnoredAndAcceptedWordsAreNoLongerUnderlined) {
    SpellChecker checker(frenchWords());
    // Scrivane is not in the set, so it starts misspelled.
    EXPECT_TRUE(checker.isMisspelled("solei"));
    EXPECT_TRUE(checker.isMisspelled("Scrivane"));
    checker.ignore("solei");
    checker.accept("Scrivane");
    EXPECT_FALSE(checker.isMisspelled("solei"));
    EXPECT_FALSE(checker.isMisspelled("Scrivane"));
    // Ignoring is for that spelling only.
    EXPECT_TRUE(checker.isMisspelled("Solei"));
}

TEST(SpellChecker, SuggestsAtMostFiveKeepingTheWordsApostrophe) {
    SpellChecker checker(frenchWords());
    // The fake offers six suggestions for solei; the checker keeps the first five.
    EXPECT_EQ(checker.suggestions("solei"),
              (std::vector<std::string>{"soleil", "solen", "sole", "soleils", "solex"}));
    // The fake's suggestions use the \x92 apostrophe; the word was typed with ', so the
    // suggestions come back with '.
    EXPECT_EQ(checker.suggestions("l'\xE9tt\xE9"),
              (std::vector<std::string>{"l'\xE9t\xE9", "l'\xE9tai"}));
    EXPECT_TRUE(checker.suggestions("xyz").empty());
}

TEST(SpellChecker, FindsTheMisspelledWordUnderAPosition) {
    SpellChecker checker(frenchWords());
    text::TextDocument document;
    document.load("le solei");
    // Position 3 is the word's first byte, 5 is inside it and 8 is just past its end, at the end
    // of the text; each finds solei spanning 3 to 8.
    for (const std::size_t position : {3u, 5u, 8u}) {
        const auto word = checker.misspelledAt(document, position);
        ASSERT_TRUE(word.has_value()) << position;
        EXPECT_EQ(word->start, 3u);
        EXPECT_EQ(word->end, 8u);
    }
    // Position 1 lies in le, a correct word, so nothing is found.
    EXPECT_FALSE(checker.misspelledAt(document, 1).has_value());
}

TEST(SpellChecker, ASuggestionReplacesTheWordAsOneUndoStep) {
    SpellChecker checker(frenchWords());
    text::TextDocument document;
    document.load("le solei brille");
    const auto word = checker.misspelledAt(document, 4);
    ASSERT_TRUE(word.has_value());
    // A single replace is one undo step: one undo restores the text and leaves nothing more to
    // undo.
    document.replace(word->start, word->end - word->start, checker.suggestions("solei")[0]);
    EXPECT_EQ(document.text(), "le soleil brille");
    document.undo();
    EXPECT_EQ(document.text(), "le solei brille");
    EXPECT_FALSE(document.canUndo());
}

}  // namespace
