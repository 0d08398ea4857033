#pragma once
// Names of the files that travel with the program: the executable's path
// with another extension.
#include <string>

// path with the extension of its last component replaced by extension (given
// with its dot, e.g. ".txt"); a name without an extension gets it appended.
// A leading dot names a hidden file, not an extension. UTF-8 in and out.
std::string withExtension(const std::string& path, const std::string& extension);
