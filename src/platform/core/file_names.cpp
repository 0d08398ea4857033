/*
 * Splits paths at their last separator, which on Windows may be either slash, and joins and
 * normalises them with std::filesystem by name alone.
 */
#include "platform/core/file_names.h"

#include <filesystem>

namespace {

#ifdef _WIN32
constexpr const char* kSeparators = "/\\";
#else
constexpr const char* kSeparators = "/";
#endif

std::size_t nameStart(const std::string& path) {
    const std::size_t separator = path.find_last_of(kSeparators);
    return separator == std::string::npos ? 0 : separator + 1;
}

}  // namespace

std::string fileName(const std::string& path) {
    return path.substr(nameStart(path));
}

std::string folderOf(const std::string& path) {
    return path.substr(0, nameStart(path));
}

std::string withExtension(const std::string& path, const std::string& extension) {
    const std::size_t dot = path.rfind('.');
    // A dot at the start of the name or inside a folder is no extension: "dir.d/.profile" with
    // ".txt" gives "dir.d/.profile.txt".
    const bool hasExtension = dot != std::string::npos && dot > nameStart(path);
    return (hasExtension ? path.substr(0, dot) : path) + extension;
}

std::string absolutePath(const std::string& path, const std::string& folder) {
    if (path.empty()) {
        return path;
    }
    // An absolute path replaces folder in this join.
    const std::filesystem::path full = std::filesystem::path(folder) / std::filesystem::path(path);
    return full.lexically_normal().string();
}
