#pragma once
// Where the text goes when the user keeps both versions of a file another
// program changed: a new file beside it, named after it and the minute.
#include <string>

struct LocalMinute {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
};

// "notes.txt" in a folder gives "notes (Scrivane 13-12-2026 09-05).txt" in
// the same folder: the name without its last extension, then ".txt".
// Attempts after the first (that name being taken) end in " 2", " 3"...
// before ".txt". path is bytes, '/' the only separator.
std::string keptCopyPath(const std::string& path, const LocalMinute& when, int attempt = 1);
