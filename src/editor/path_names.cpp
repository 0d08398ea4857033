/*
 * Splits a path at its last separator (a backslash or a slash on Windows, a slash elsewhere); the
 * name is what follows it, and the folder keeps the separator.
 */
#include "editor/path_names.h"

namespace {

#ifdef _WIN32
constexpr const char* kSeparators = "\\/";
#else
constexpr const char* kSeparators = "/";
#endif

// Index just past the last separator, or 0 when there is none: for "a/b.txt" it is 2, so fileName
// gives "b.txt" and folderOf gives "a/".
std::size_t nameStart(const std::string& path) {
    const std::size_t slash = path.find_last_of(kSeparators);
    return slash == std::string::npos ? 0 : slash + 1;
}

}  // namespace

std::string fileName(const std::string& path) {
    return path.substr(nameStart(path));
}

std::string folderOf(const std::string& path) {
    return path.substr(0, nameStart(path));
}

// An executable path with no folder gives the bare help file name.
std::string helpGuidePath(const std::string& executablePath) {
    return folderOf(executablePath) + "Aide Scrivane v480.chm";
}
