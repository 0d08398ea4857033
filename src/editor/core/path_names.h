#pragma once
// The help files named after the program.
#include <string>

#include "platform/core/file_names.h"  // fileName, folderOf, withExtension

// The program's folder + "Aide Scrivane v480.chm" (F1).
std::string helpGuidePath(const std::string& executablePath);
// The same guide where an install puts it, in the program's data folder.
std::string installedGuidePath(const std::string& executablePath);
