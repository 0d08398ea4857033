#pragma once
// The help files named after the program.
#include <functional>
#include <string>

#include "platform/core/file_names.h"  // fileName, folderOf, withExtension

// The program's folder + "Aide Scrivane v480.chm" (F1).
std::string helpGuidePath(const std::string& executablePath);
// The same guide where an install puts it, in the program's data folder.
std::string installedGuidePath(const std::string& executablePath);

// The guide F1 opens: the one beside the program wins, else an installed
// copy; when neither exists, the one beside the program, which the notice
// then names.
std::string helpGuideToOpen(const std::string& executablePath,
                            const std::function<bool(const std::string&)>& exists);
