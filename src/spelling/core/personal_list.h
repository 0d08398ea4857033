#pragma once
// The user's own words: a file of one word a line, in UTF-8, kept in the
// user's configuration folder. Paths are UTF-8.
#include <string>
#include <vector>

namespace spelling {

struct PersonalWords {
    std::vector<std::string> words;  // code page 1252
    // False when the file exists but cannot be read or is not such a list;
    // its words are then not used, and the file is left as it is.
    bool usable = true;
};

// A missing file is an empty, usable list. Blank lines and the blanks around
// a word are skipped; a line that is not UTF-8, holds a character code page
// 1252 cannot hold or a blank inside it makes the whole file unusable.
PersonalWords readPersonalWords(const std::string& path);

// Appends the word (code page 1252) as a UTF-8 line, creating the folder and
// the file when needed; false when it cannot be written.
bool appendPersonalWord(const std::string& path, const std::string& word);

}  // namespace spelling
