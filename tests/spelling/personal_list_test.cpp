/*
 * Tests reading and appending the personal word list, which is UTF-8 on disk with one word per
 * line, while words go in and come out as code page 1252. A missing file reads as usable and
 * empty, and the first append creates the file along with its missing parent folders. A list that
 * is not valid UTF-8, has a blank inside a line, holds a character outside code page 1252 or a
 * control character is unusable, yields no words and keeps its bytes.
 */
#include "spelling/core/personal_list.h"

#include <gtest/gtest.h>

#include "../settings/temp_folder.h"

namespace {

using spelling::appendPersonalWord;
using spelling::readPersonalWords;

TEST(PersonalList, WordsWrittenInUtf8AreReadBackInCodePage1252) {
    TempFolder folder;
    const std::string path = folder.file("config/scrivane/mots.txt");
    EXPECT_TRUE(readPersonalWords(path).usable);
    EXPECT_TRUE(readPersonalWords(path).words.empty());
    ASSERT_TRUE(appendPersonalWord(path, "Scrivane"));
    ASSERT_TRUE(appendPersonalWord(path,
                                   "\xE9t\xE9"
                                   "\x9C"));
    // Each append ends its word with a newline, and the code page 1252 bytes are stored converted
    // to UTF-8, so the file differs from the bytes passed in.
    EXPECT_EQ(TempFolder::read(path), "Scrivane\n\xC3\xA9t\xC3\xA9\xC5\x93\n");
    const spelling::PersonalWords list = readPersonalWords(path);
    EXPECT_TRUE(list.usable);
    EXPECT_EQ(list.words, (std::vector<std::string>{"Scrivane", "\xE9t\xE9\x9C"}));
}

TEST(PersonalList, BlankLinesAndBlanksAroundWordsAreSkipped) {
    TempFolder folder;
    const std::string path = folder.file("mots.txt");
    // A leading empty line, a tab and CR-LF after a word, an empty CR-LF line, and a last word
    // with no line break.
    TempFolder::write(path, "\n  un\t\r\n\r\ndeux");
    EXPECT_EQ(readPersonalWords(path).words, (std::vector<std::string>{"un", "deux"}));
    // A last line without its break keeps its word when another is added.
    ASSERT_TRUE(appendPersonalWord(path, "trois"));
    EXPECT_EQ(readPersonalWords(path).words, (std::vector<std::string>{"un", "deux", "trois"}));
}

TEST(PersonalList, AMalformedListIsUnusableAndLeftAsItIs) {
    const char* malformed[] = {
        "un\n\xE9t\xE9\n",     // code page 1252, not UTF-8
        "un\ndeux mots\n",     // a blank inside a line
        "un\n\xE4\xB8\xAD\n",  // a character code page 1252 has not
        "un\n\x01\n",          // a control character
    };
    for (const char* bytes : malformed) {
        TempFolder folder;
        const std::string path = folder.file("mots.txt");
        TempFolder::write(path, bytes);
        const spelling::PersonalWords list = readPersonalWords(path);
        EXPECT_FALSE(list.usable) << bytes;
        EXPECT_TRUE(list.words.empty()) << bytes;
        // Reading a malformed list leaves its bytes on disk as they were.
        EXPECT_EQ(TempFolder::read(path), bytes);
    }
}

TEST(PersonalList, AFolderInPlaceOfTheFileIsUnreadableAndUnwritable) {
    TempFolder folder;
    const std::string path = folder.file("mots.txt");
    // A directory at the list's path makes both reading and appending fail, and the directory is
    // still there afterwards.
    std::filesystem::create_directory(path);
    EXPECT_FALSE(readPersonalWords(path).usable);
    EXPECT_FALSE(appendPersonalWord(path, "mot"));
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

}  // namespace
