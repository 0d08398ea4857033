#pragma once
// Parts of a file path (UTF-8), and the help files named after the program.
#include <string>

// The name without its folder.
std::string fileName(const std::string& path);

// The folder with its trailing separator; empty for a bare name.
std::string folderOf(const std::string& path);

// The path with its extension, if any, replaced by `extension` (".chm").
std::string withExtension(const std::string& path, const std::string& extension);

// The program's folder + "Aide Scrivane v480.chm" (F1).
std::string helpGuidePath(const std::string& executablePath);
