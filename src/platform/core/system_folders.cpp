/*
 * Normalizes a folder path lexically and compares the resulting text with three fixed system
 * folders and the install bin folder. Symbolic links are not resolved, so only the written form
 * counts.
 */
#include "platform/core/system_folders.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace {

std::string normalFolder(const std::string& folder) {
    std::string normal = std::filesystem::path(folder).lexically_normal().string();
    // lexically_normal keeps a trailing separator ("/usr/bin/" stays so), which this loop removes;
    // it stops at a bare "/".
    while (normal.size() > 1 && normal.back() == '/') {
        normal.pop_back();
    }
    return normal;
}

}  // namespace

bool isSystemProgramFolder(const std::string& folder, const std::string& installBinFolder) {
    if (folder.empty()) {
        return false;
    }
    const std::string normal = normalFolder(folder);
    const std::array<std::string, 3> fixed = {"/bin", "/usr/bin", "/usr/local/bin"};
    return std::find(fixed.begin(), fixed.end(), normal) != fixed.end() ||
           (!installBinFolder.empty() && normal == normalFolder(installBinFolder));
}
