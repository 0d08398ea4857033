#pragma once
// Parts of a file path (UTF-8), and the help files named after the program.
#include <string>

#include "platform/file_names.h"  // withExtension, for the ".chm" file

// The name without its folder.
std::string fileName(const std::string& path);

// The folder with its trailing separator; empty for a bare name.
std::string folderOf(const std::string& path);

// The program's folder + "Aide Scrivane v480.chm" (F1).
std::string helpGuidePath(const std::string& executablePath);
