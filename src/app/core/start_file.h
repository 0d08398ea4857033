#pragma once
// The files the main window tries at start: the one named on the command
// line, then the last file, or the default file when no last file is known.
#include <functional>
#include <string>
#include <vector>

// What the choice depends on; paths in UTF-8.
struct StartFileInputs {
    std::vector<std::string> arguments;  // the command line after the program
    std::string executablePath;
    std::string lastFile;     // restored from the settings; may be empty
    std::string defaultFile;  // the program's path with ".txt"
    // Where a relative name is taken from: the folder the program was
    // started in. The files tried are full paths.
    std::string currentFolder;
};

// One file to try: the window takes it as its current file, then loads it
// when `load` is set.
struct StartFile {
    std::string path;
    bool load = false;
    bool operator==(const StartFile&) const = default;
};

// The files in the order of trial, never none. A load that works ends the
// start; one that fails is reported and the next file is tried, so the last
// file tried stays the current one. A command-line name that names nothing
// is passed over without a word, and a file that cannot be read never takes
// the place of the restored last file. A last file that exists is followed
// by the default file, taken when the last one cannot be read.
std::vector<StartFile> startFiles(const StartFileInputs& inputs,
                                  const std::function<bool(const std::string&)>& exists);
