#pragma once
// Parts of a file path, and the names of the files that travel with the
// program: the executable's path with another extension. UTF-8 in and out.
#include <string>

// The name without its folder.
std::string fileName(const std::string& path);

// The folder with its trailing separator; empty for a bare name.
std::string folderOf(const std::string& path);

// path with the extension of its last component replaced by extension (given
// with its dot, e.g. ".txt"); a name without an extension gets it appended.
// A leading dot names a hidden file, not an extension. UTF-8 in and out.
std::string withExtension(const std::string& path, const std::string& extension);

// path taken from folder when it is relative, with "." and ".." steps and
// doubled separators resolved by name alone; an empty path stays empty.
std::string absolutePath(const std::string& path, const std::string& folder);
