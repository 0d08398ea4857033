/*
 * Thin wrappers over POSIX calls: stat, the folder listing, mkdir, rename, unlink and getpid. Each
 * call that can fail either yields nothing or returns errno, read right after the failing call.
 */
#include "platform/core/file_system.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>

std::optional<FileStatus> fileStatus(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return FileStatus{S_ISREG(info.st_mode), static_cast<std::uint64_t>(info.st_size),
                      static_cast<std::int64_t>(info.st_mtim.tv_sec),
                      static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

std::vector<FolderEntry> listFolder(const std::string& folder) {
    std::vector<FolderEntry> entries;
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) {
        return entries;
    }
    // readdir's null ends the loop both at the end and on an error, so a failed read yields a
    // partial list.
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        // The entry is examined by its path, so links are followed and an entry that vanished
        // meanwhile is skipped.
        if (const auto status = fileStatus(folder + "/" + entry->d_name)) {
            entries.push_back({entry->d_name, *status});
        }
    }
    ::closedir(listing);
    return entries;
}

int makePrivateFolder(const std::string& folder) {
    return ::mkdir(folder.c_str(), 0700) != 0 ? errno : 0;
}

int renameFile(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) != 0 ? errno : 0;
}

int removeFile(const std::string& path) {
    return ::unlink(path.c_str()) != 0 ? errno : 0;
}

long processId() {
    return static_cast<long>(::getpid());
}
