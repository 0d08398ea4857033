/*
 * Builds the help guide's paths from the program's path and chooses which of them F1 opens.
 */
#include "app/core/path_names.h"

#include "platform/core/data_folder.h"

namespace {

constexpr const char* kHelpGuideName = "Aide Scrivane v480.chm";

}  // namespace

std::string helpGuidePath(const std::string& executablePath) {
    return folderOf(executablePath) + kHelpGuideName;
}

std::string installedGuidePath(const std::string& executablePath) {
    return installedDataFolder(executablePath) + kHelpGuideName;
}

std::string helpGuideToOpen(const std::string& executablePath,
                            const std::function<bool(const std::string&)>& exists) {
    const std::string beside = helpGuidePath(executablePath);
    const std::string installed = installedGuidePath(executablePath);
    // The guide beside the program is kept unless it is missing and the installed copy exists. The
    // installed copy is only checked when the one beside is missing.
    return !exists(beside) && exists(installed) ? installed : beside;
}
