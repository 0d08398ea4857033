#pragma once
// The file system's plain operations on UTF-8 paths. They answer with the
// system's error number (0 for success) rather than throwing: the caller
// words the failure, or has nothing to say about it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a path names, links followed.
struct FileStatus {
    bool regular = false;  // a plain file: no folder, device or pipe
    std::uint64_t size = 0;
    // The last change of the content: seconds since the epoch, and the
    // nanoseconds within that second (0 to 999 999 999).
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
};

// Nothing when path names nothing that can be examined.
std::optional<FileStatus> fileStatus(const std::string& path);

struct FolderEntry {
    std::string name;
    FileStatus status;
};

// The entries of folder but "." and "..", in the system's order, with their
// status; those that cannot be examined (gone meanwhile, a dangling link)
// are left out. Empty when the folder cannot be read.
std::vector<FolderEntry> listFolder(const std::string& folder);

// A new folder that only the user may read, write or enter.
int makePrivateFolder(const std::string& folder);
// Puts from in the place of to, at once, replacing a file there.
int renameFile(const std::string& from, const std::string& to);
int removeFile(const std::string& path);

// This process's number, to tell its files from another run's.
long processId();
