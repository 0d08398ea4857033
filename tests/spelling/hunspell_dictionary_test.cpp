/*
 * Tests the Hunspell-backed dictionary on small affix and word files written into a temporary
 * folder, and the search for French dictionary files. The words asked about are code page 1252
 * bytes: a UTF-8 dictionary must convert them, including the 0x9C ligature byte, while a Latin-1
 * dictionary leaves bytes outside its alphabet unchecked. Missing files or an unsupported encoding
 * make opening throw std::runtime_error.
 */
#include "spelling/core/hunspell_dictionary.h"

#include <gtest/gtest.h>

#include "../settings/temp_folder.h"
#include "spelling/core/dictionary_files.h"

namespace {

// A dictionary of a few words written by the test, in the encoding given.
struct SmallDictionary {
    SmallDictionary(const std::string& encoding, const std::string& words) {
        // The .aff holds only the SET line naming the encoding and a TRY line of letters used to
        // build suggestions; the .dic begins with its word count.
        TempFolder::write(folder.file("fr_FR.aff"), "SET " + encoding + "\nTRY esianrtolcdugmph\n");
        TempFolder::write(folder.file("fr_FR.dic"), words);
    }
    std::unique_ptr<spelling::Dictionary> open() const {
        return spelling::openHunspellDictionary(folder.file("fr_FR.aff"), folder.file("fr_FR.dic"));
    }
    TempFolder folder;
};

TEST(HunspellDictionary, Utf8DictionaryChecksCodePage1252Words) {
    // The .dic is written in UTF-8, while the checks below pass the single-byte code page 1252
    // forms of the same words.
    const SmallDictionary small("UTF-8", "3\n\xC3\xA9t\xC3\xA9\nmaison\n\xC5\x93uvre\n");
    const auto dictionary = small.open();
    EXPECT_TRUE(dictionary->isCorrect("\xE9t\xE9"));
    EXPECT_TRUE(
        dictionary->isCorrect("\x9C"
                              "uvre"));
    EXPECT_TRUE(dictionary->isCorrect("maison"));
    EXPECT_FALSE(dictionary->isCorrect("maisn"));
    EXPECT_EQ(dictionary->suggestions("maisn", 5), (std::vector<std::string>{"maison"}));
    EXPECT_EQ(dictionary->suggestions("\xE9tt\xE9", 5), (std::vector<std::string>{"\xE9t\xE9"}));
    // The word is not in the .dic; accept adds it to this open dictionary only.
    dictionary->accept("Scrivane");
    EXPECT_TRUE(dictionary->isCorrect("Scrivane"));
}

TEST(HunspellDictionary, Latin1DictionaryLeavesBytesOutsideItsAlphabetUnchecked) {
    const SmallDictionary small("ISO8859-1", "1\n\xE9t\xE9\n");
    const auto dictionary = small.open();
    EXPECT_TRUE(dictionary->isCorrect("\xE9t\xE9"));
    // A prefix of a listed word is not itself correct.
    EXPECT_FALSE(dictionary->isCorrect("\xE9t"));
    // 0x9C is no Latin-1 letter: such a word is never underlined.
    EXPECT_TRUE(
        dictionary->isCorrect("\x9C"
                              "uvre"));
    EXPECT_TRUE(dictionary
                    ->suggestions("\x9C"
                                  "uvre",
                                  5)
                    .empty());
}

TEST(HunspellDictionary, MissingFilesOrAnUnknownEncodingFailToOpen) {
    const SmallDictionary odd("KOI8-R", "1\nmot\n");
    // KOI8-R is refused when opening, before any word is checked.
    EXPECT_THROW(odd.open(), std::runtime_error);
    TempFolder empty;
    EXPECT_THROW(spelling::openHunspellDictionary(empty.file("fr.aff"), empty.file("fr.dic")),
                 std::runtime_error);
}

TEST(DictionaryFiles, FranceFirstThenAnyFrenchDictionaryWithBothFiles) {
    TempFolder first, second;
    TempFolder::write(first.file("fr_BE.aff"), "");
    TempFolder::write(first.file("fr_BE.dic"), "");
    TempFolder::write(second.file("fr_FR.aff"), "");  // no .dic beside it
    const std::vector<std::string> folders = {first.file(""), second.file("")};
    auto found = spelling::findFrenchDictionary(folders);
    ASSERT_TRUE(found.has_value());
    // The second folder's fr_FR lacks its .dic, so the only complete pair, fr_BE in the first
    // folder, is returned.
    EXPECT_EQ(found->dic, first.file("") + "/fr_BE.dic");
    // With both of its files present, fr_FR is preferred over fr_BE even though its folder comes
    // later in the list.
    TempFolder::write(second.file("fr_FR.dic"), "");
    found = spelling::findFrenchDictionary(folders);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->aff, second.file("") + "/fr_FR.aff");
    TempFolder none;
    EXPECT_FALSE(spelling::findFrenchDictionary({none.file("")}).has_value());
}

}  // namespace
