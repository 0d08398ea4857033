/*
 * Tests SettingsFile, which reads values from an INI-style file and edits it in memory until
 * Release writes it back. The reading cases cover case-insensitive names, quote stripping,
 * duplicate keys and sections, mixed line ends, an optional UTF-8 mark, and lines cut after 2047
 * characters. The editing cases check that untouched lines are kept byte for byte, where new keys
 * and sections go, and that the file is written in code page 1252 when every character fits and in
 * UTF-8 otherwise. They also check that a failed write throws SettingsWriteError and leaves the
 * file on disk unchanged.
 */
#include "settings/core/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "temp_folder.h"

using settings::SettingsFile;

namespace {

class SettingsFileTest : public ::testing::Test {
  protected:
    std::string path() const { return folder.file("scrivane.ini"); }
    // The bytes go to disk first, so each case is parsed the way a real file would be.
    SettingsFile fileWith(const std::string& bytes) const {
        TempFolder::write(path(), bytes);
        return SettingsFile(path());
    }
    TempFolder folder;
};

struct ReadCase {
    const char* name;
    std::string file;
    const char* section;
    const char* key;
    std::string expected;
};

TEST_F(SettingsFileTest, ReadsValuesByTheFileRules) {
    const std::string longValue(3000, 'a');
    std::string longAccents;
    for (int i = 0; i < 3000; ++i)
        longAccents += "é";
    // Only a matching pair of quotes at both ends is removed, and only one pair. The first of
    // duplicate keys wins, and a repeated section header continues the first block. The UTF-8 and
    // code page 1252 spellings of a line read back as the same text.
    const std::vector<ReadCase> cases = {
        {"plain", "[TForm1]\r\nKey=Value\r\n", "TForm1", "Key", "Value"},
        {"names ignore case and blanks", "[tform1]\r\n  KEY  =  Va lue  \r\n", "TFORM1", "key",
         "Va lue"},
        {"double quotes removed", "[S]\r\nK=\"  abc  \"\r\n", "S", "K", "  abc  "},
        {"single quotes removed", "[S]\r\nK='abc'\r\n", "S", "K", "abc"},
        {"unmatched quotes kept", "[S]\r\nK=\"abc'\r\n", "S", "K", "\"abc'"},
        {"a lone quote kept", "[S]\r\nK=\"\r\n", "S", "K", "\""},
        {"only one pair removed", "[S]\r\nK=\"\"\"\r\n", "S", "K", "\""},
        {"missing key", "[S]\r\nA=1\r\n", "S", "B", "default"},
        {"key of another section", "[A]\r\nK=1\r\n[B]\r\n", "B", "K", "default"},
        {"missing section", "[S]\r\nK=1\r\n", "T", "K", "default"},
        {"empty value is a value", "[S]\r\nK=\r\n", "S", "K", ""},
        {"first of duplicate keys", "[S]\r\nK=1\r\nK=2\r\n", "S", "K", "1"},
        {"duplicate section joins the first", "[S]\r\nA=1\r\n[T]\r\n[s]\r\nK=2\r\n", "S", "K", "2"},
        {"header without ]", "[S\r\nK=1\r\n", "S", "K", "1"},
        {"line without = skipped", "[S]\r\njunk line\r\nK=1\r\n", "S", "K", "1"},
        {"value holding =", "[S]\r\nK=a=b\r\n", "S", "K", "a=b"},
        {"LF and lone CR ends", "[S]\nA=1\rK=2", "S", "K", "2"},
        {"UTF-8 mark skipped", "\xEF\xBB\xBF[S]\r\nK=1\r\n", "S", "K", "1"},
        {"UTF-8 line", "[S]\r\nK=caf\xC3\xA9\r\n", "S", "K", "café"},
        {"code page 1252 line", "[S]\r\nK=caf\xE9 \x80\r\n", "S", "K", "café €"},
        {"cut after 2047 characters", "[S]\r\nK=" + longValue + "\r\n", "S", "K",
         longValue.substr(0, 2047)},
        {"100,000-character lines",
         std::string(100000, '[') + "\r\n[S]\r\nK=" + std::string(100000, 'x'), "S", "K",
         std::string(2047, 'x')},
        {"cut counts characters", "[S]\r\nK=" + longAccents + "\r\n", "S", "K",
         longAccents.substr(0, 2047 * 2)},
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(fileWith(c.file).ReadText(c.section, c.key, "default"), c.expected) << c.name;
    }
}

TEST_F(SettingsFileTest, MissingOrUnreadableFileReadsDefaults) {
    EXPECT_EQ(SettingsFile(path()).ReadText("S", "K", "d"), "d");
    // An empty name gives the folder's own path, which cannot be read as a file.
    EXPECT_EQ(SettingsFile(folder.file("")).ReadText("S", "K", "d"), "d");  // a folder
}

TEST_F(SettingsFileTest, ReadsNumbersInDecimalOrHexadecimal) {
    // Hexadecimal takes 32 bits and wraps into int, so 0xFFFFFFFF reads as -1, while 0x1FFFFFFFF
    // is too wide and falls back. Decimal text past the int range, trailing junk, or "0x" with no
    // digits also gives the default 99.
    const std::vector<std::pair<std::string, int>> cases = {
        {"12", 12},
        {"-5", -5},
        {"+7", 7},
        {" 8 ", 8},
        {"0x1F", 31},
        {"0X1f", 31},
        {"0xFFFFFFFF", -1},
        {"0x", 99},
        {"0x1FFFFFFFF", 99},
        {"abc", 99},
        {"", 99},
        {"12a", 99},
        {"2147483647", 2147483647},
        {"2147483648", 99},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(fileWith("[S]\r\nN=" + text + "\r\n").ReadNumber("S", "N", 99), expected) << text;
    }
    EXPECT_EQ(fileWith("").ReadNumber("S", "N", 42), 42);
}

TEST_F(SettingsFileTest, WritesANewFileWithCrLfLines) {
    SettingsFile file(path());
    file.WriteNumber("TForm2", "FormVersion", 0);
    file.WriteText("TForm2", "RadioGroup1_ItemIndex", "2");
    file.WriteFlag("TForm2", "Visible", true);
    // The file does not exist until Release writes the collected edits.
    file.Release();
    EXPECT_EQ(TempFolder::read(path()),
              "[TForm2]\r\nFormVersion=0\r\nRadioGroup1_ItemIndex=2\r\nVisible=1\r\n");
}

TEST_F(SettingsFileTest, EditsKeepEveryOtherLineAsItStands) {
    SettingsFile file =
        fileWith("; notes\r\n[A]\r\n  One = 1 \r\njunk\r\nTwo=2\r\n\r\n[B]\r\nX=1\r\n\r\n");
    // Existing lines keep their spacing, and the comment line and junk line survive. A new key in
    // A goes after A's last key and before the blank line that ends the section.
    file.WriteText("a", "TWO", "22");   // replaced where it stands, key spelling kept
    file.WriteText("A", "Three", "3");  // at the end of its section, before the blank line
    file.WriteText("C", "Y", "y");      // a new section at the end
    file.Release();
    EXPECT_EQ(TempFolder::read(path()),
              "; notes\r\n[A]\r\n  One = 1 \r\njunk\r\nTwo=22\r\nThree=3\r\n\r\n[B]\r\nX=1\r\n"
              "\r\n[C]\r\nY=y\r\n");
}

TEST_F(SettingsFileTest, NewSectionIsSetApartByABlankLine) {
    SettingsFile file = fileWith("[A]\r\nK=1");
    file.WriteText("B", "K", "2");
    EXPECT_EQ(file.contents(), "[A]\r\nK=1\r\n\r\n[B]\r\nK=2\r\n");
}

TEST_F(SettingsFileTest, DuplicateKeysAndSectionsChangeOnlyTheFirstMatch) {
    SettingsFile file = fileWith("[S]\r\nK=1\r\n[T]\r\n[S]\r\nK=2\r\nL=3\r\n");
    // K and the new key M go to the first S block, while L exists only in the second block and is
    // replaced where it stands.
    file.WriteText("S", "K", "9");
    file.WriteText("S", "L", "8");
    file.WriteText("S", "M", "7");
    EXPECT_EQ(file.contents(), "[S]\r\nK=9\r\nM=7\r\n[T]\r\n[S]\r\nK=2\r\nL=8\r\n");
    EXPECT_EQ(file.ReadText("S", "K", ""), "9");
}

TEST_F(SettingsFileTest, ClearSectionRemovesEveryBlockOfIt) {
    SettingsFile file = fileWith("[A]\r\nK=1\r\n[S]\r\nK=2\r\n[B]\r\nK=3\r\n[s]\r\nK=4\r\n");
    // The lowercase "[s]" block is removed as well, since section names ignore case.
    file.ClearSection("S");
    EXPECT_EQ(file.contents(), "[A]\r\nK=1\r\n[B]\r\nK=3\r\n");
    EXPECT_EQ(file.ReadText("S", "K", "gone"), "gone");
}

TEST_F(SettingsFileTest, ValuesStayOnOneLine) {
    SettingsFile file(path());
    // The line break is written as two spaces, so the value cannot start a new line and "L" still
    // reads as its own key.
    file.WriteText("S", "K", "two\r\nlines");
    file.WriteText("S", "L", "after");
    EXPECT_EQ(file.ReadText("S", "K", ""), "two  lines");
    EXPECT_EQ(file.ReadText("S", "L", ""), "after");
}

TEST_F(SettingsFileTest, QuotingRuleGivesEveryValueBackWhole) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"'abc'", "\"'abc'\""}, {"\"", "\"\"\""}, {"\"a\"", "\"\"a\"\""},
        {"abc", "abc"},         {"'a\"", "'a\""}, {"", ""},
    };
    SettingsFile file(path());
    // Each value is both quoted and written, then read back, to show that the reader's quote
    // stripping returns exactly the original.
    for (const auto& [value, written] : cases) {
        EXPECT_EQ(settings::quoteForWrite(value), written);
        file.WriteText("S", "K", settings::quoteForWrite(value));
        EXPECT_EQ(file.ReadText("S", "K", "x"), value);
    }
}

// Code page 1252 while every character has a byte there and the bytes read
// back the same; the whole file in UTF-8 otherwise.
TEST_F(SettingsFileTest, WrittenInCodePage1252WhenEveryCharacterFits) {
    struct Case {
        const char* what;
        std::string before;
        std::string value;
        std::string written;
    };
    const Case cases[] = {
        {"code page 1252 lines stay", "[S]\r\nName=caf\xE9\r\n", "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC",
         "[S]\r\nName=caf\xE9\r\nK=\xE9t\xE9 \x80\r\n"},
        {"UTF-8 lines become code page 1252", "[S]\r\nName=caf\xC3\xA9\r\n", "1",
         "[S]\r\nName=caf\xE9\r\nK=1\r\n"},
        {"a name outside code page 1252", "[S]\r\nName=caf\xE9\r\n", "\xD0\x9C\xD0\xB8\xD1\x80.txt",
         "[S]\r\nName=caf\xC3\xA9\r\nK=\xD0\x9C\xD0\xB8\xD1\x80.txt\r\n"},
        {"bytes that would read as UTF-8", "[S]\r\n", "\xC3\x83\xC2\xA9",
         "[S]\r\nK=\xC3\x83\xC2\xA9\r\n"},
        // The reader drops one mark: the line's own must not go with it.
        {"a first line that starts with the mark", "\xEF\xBB\xBF\xEF\xBB\xBF[T]\r\nX=1\r\n", "1",
         "\xEF\xBB\xBF\xEF\xBB\xBF[T]\r\nX=1\r\n\r\n[S]\r\nK=1\r\n"},
        {"code page bytes that start like the mark", "\xEF\xBB\xBF\xEF\xBB\xBF\xC5\r\n[S]\r\n", "1",
         "\xEF\xBB\xBF\xEF\xBB\xBF\xC5\r\n[S]\r\nK=1\r\n"},
    };
    // Release writes to disk, and a fresh SettingsFile rereads the result, so both the bytes and
    // the text they decode to are checked.
    for (const Case& c : cases) {
        SettingsFile file = fileWith(c.before);
        file.WriteText("S", "K", c.value);
        file.Release();
        EXPECT_EQ(TempFolder::read(path()), c.written) << c.what;
        EXPECT_EQ(SettingsFile(path()).ReadText("S", "K", ""), c.value) << c.what;
    }
}

TEST_F(SettingsFileTest, NothingIsWrittenWhenNothingChanged) {
    // The line ends and the missing final line break stay as they were, because only reading took
    // place.
    SettingsFile file = fileWith("[S]\nK=1");
    EXPECT_EQ(file.ReadText("S", "K", ""), "1");
    file.Release();
    EXPECT_EQ(TempFolder::read(path()), "[S]\nK=1");
}

TEST_F(SettingsFileTest, ReadOnlyFileFailsWithTheUsersMessageAndStaysIntact) {
    SettingsFile file = fileWith("[S]\r\nK=1\r\n");
    ::chmod(path().c_str(), 0444);
    file.WriteText("S", "K", "2");
    try {
        file.Release();
        FAIL() << "a read-only file was written";
    } catch (const settings::SettingsWriteError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Impossible d'écrire dans " + path() + " : permission refusée");
    }
    // The old content remains after the failed write.
    EXPECT_EQ(TempFolder::read(path()), "[S]\r\nK=1\r\n");
}

TEST_F(SettingsFileTest, UnreadableFileIsNeverOverwritten) {
    // Because the existing file cannot be read, its content is unknown, and Release refuses to
    // replace it.
    SettingsFile file(folder.file(""));  // a folder stands where the file should be
    file.WriteText("S", "K", "1");
    try {
        file.Release();
        FAIL() << "written";
    } catch (const settings::SettingsWriteError& error) {
        EXPECT_NE(std::string(error.what()).find(" : le fichier existant n'a pas pu être lu"),
                  std::string::npos)
            << error.what();
    }
}

TEST_F(SettingsFileTest, MissingFolderFailsTheWrite) {
    SettingsFile file(folder.file("no/such/folder.ini"));
    file.WriteText("S", "K", "1");
    // The missing parent folder makes Release throw rather than create the folders.
    EXPECT_THROW(file.Release(), settings::SettingsWriteError);
}

}  // namespace
