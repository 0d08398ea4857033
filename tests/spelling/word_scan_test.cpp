/*
 * Tests the word scanner on code page 1252 text: wordsIn splits bytes into word ranges,
 * isCheckable decides which words go to the dictionary, and wordsAround finds whole words touching
 * a range of a document without crossing a line break or reading far into a very long line.
 * Apostrophes inside a word, ' or \x92, and single hyphens between letters keep a word whole;
 * leading and trailing hyphens and quotes are dropped, and a doubled hyphen splits.
 */
#include "spelling/core/word_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Returns the scanned words as substrings, in the order wordsIn gives them.
std::vector<std::string> wordsOf(const std::string& bytes) {
    std::vector<std::string> words;
    for (const text::ByteRange& word : spelling::wordsIn(bytes)) {
        words.push_back(bytes.substr(word.start, word.end - word.start));
    }
    return words;
}

struct ScanCase {
    const char* text;  // code page 1252
    std::vector<std::string> words;
};

TEST(WordScan, FrenchTextsSplitIntoTheWordsTheDictionaryKnows) {
    // Digits form words here; isCheckable, not the scanner, keeps them from the dictionary. Bytes
    // 0x9C and 0x8C count as word bytes, and a lone 0x85 between spaces gives no word.
    const ScanCase cases[] = {
        {"l'\xE9t\xE9 dernier", {"l'\xE9t\xE9", "dernier"}},
        {"l\x92\xE9t\xE9", {"l\x92\xE9t\xE9"}},
        {"aujourd'hui, peut-\xEAtre.", {"aujourd'hui", "peut-\xEAtre"}},
        {"c'est-\xE0-dire", {"c'est-\xE0-dire"}},
        {"\xC9T\xC9 \xC0 \xC9tretat", {"\xC9T\xC9", "\xC0", "\xC9tretat"}},
        {"le 14 juillet 1789, XVIe", {"le", "14", "juillet", "1789", "XVIe"}},
        {"-tiret- 'cit\xE9' a--b", {"tiret", "cit\xE9", "a", "b"}},
        {"\x9C"
         "uvre \x8C"
         "dipe",
         {"\x9C"
          "uvre",
          "\x8C"
          "dipe"}},
        {"un\r\ndeux\ttrois", {"un", "deux", "trois"}},
        {"", {}},
        {" \x85 ", {}},
    };
    for (const ScanCase& c : cases) {
        EXPECT_EQ(wordsOf(c.text), c.words) << c.text;
    }
}

TEST(WordScan, OnlyWordsOfLettersUpToTheLimitAreChecked) {
    EXPECT_TRUE(spelling::isCheckable("l'\xE9t\xE9"));
    // The limit is inclusive: kMaxCheckedLength letters pass, one more fails.
    EXPECT_TRUE(spelling::isCheckable(std::string(spelling::kMaxCheckedLength, 'a')));
    EXPECT_FALSE(spelling::isCheckable(std::string(spelling::kMaxCheckedLength + 1, 'a')));
    EXPECT_FALSE(spelling::isCheckable("1789"));
    // A digit anywhere in the word, or an underscore, makes it uncheckable.
    EXPECT_FALSE(spelling::isCheckable("XVIe2"));
    EXPECT_FALSE(spelling::isCheckable("nom_de_variable"));
    EXPECT_FALSE(spelling::isCheckable(""));
}

TEST(WordScan, WordsAroundARangeAreWholeAcrossItsEdges) {
    text::TextDocument document;
    document.load("le porte-monnaie\r\nde l'\xE9t\xE9");
    // From inside "porte" to inside "monnaie": the whole hyphenated word.
    const auto words = spelling::wordsAround(document, 5, 8);
    ASSERT_EQ(words.size(), 1u);
    // Bytes 3 to 16 are porte-monnaie, right after "le ".
    EXPECT_EQ(words[0].start, 3u);
    EXPECT_EQ(words[0].end, 16u);
    // A range on the second line never reaches across the line break.
    const auto second = spelling::wordsAround(document, 18, 20);
    ASSERT_EQ(second.size(), 1u);
    // The CR-LF sits at 16 and 17, so de spans 18 to 20.
    EXPECT_EQ(second[0].start, 18u);
    EXPECT_EQ(second[0].end, 20u);
    text::TextDocument empty;
    // An empty document gives no words, even for a range past its end.
    EXPECT_TRUE(spelling::wordsAround(empty, 0, 10).empty());
}

TEST(WordScan, ALineOfOneHugeWordIsReadOnlyNearTheRange) {
    text::TextDocument document;
    document.load(std::string(5'000'000, 'a'));
    const auto words = spelling::wordsAround(document, 2'000'000, 2'000'100);
    ASSERT_EQ(words.size(), 1u);
    // On a 5,000,000-byte line of one word, the returned range reaches no more than
    // kMaxCheckedLength + 1 bytes past either edge of the range asked for, which is already too
    // long to check.
    EXPECT_GE(words[0].start, 2'000'000u - spelling::kMaxCheckedLength - 1);
    EXPECT_LE(words[0].end, 2'000'100u + spelling::kMaxCheckedLength + 1);
    EXPECT_FALSE(spelling::isCheckable(std::string(words[0].end - words[0].start, 'a')));
}

}  // namespace
