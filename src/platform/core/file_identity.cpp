/*
 * Takes one stat of a path and sorts the outcome into a regular file with its identity, a missing
 * path, or anything else.
 */
#include "platform/core/file_identity.h"

#include <sys/stat.h>

#include <cerrno>

FileLook lookAtFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // ENOTDIR counts as missing, since a component of the path is not a folder.
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        return {missing ? FileLook::Kind::Missing : FileLook::Kind::Unknown, {}};
    }
    if (!S_ISREG(info.st_mode)) {
        return {};
    }
    const std::int64_t modified =
        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return {FileLook::Kind::File,
            {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
             static_cast<std::uint64_t>(info.st_size), modified}};
}
