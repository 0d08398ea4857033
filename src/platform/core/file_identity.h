#pragma once
// What a file is, as far as telling whether another program replaced or
// rewrote it: its device and inode, its size and modification time.
#include <cstdint>
#include <string>

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds since the epoch
    bool operator==(const FileIdentity&) const = default;
};

// What one look at a path found.
struct FileLook {
    enum class Kind {
        File,     // a regular file, whose identity is given
        Missing,  // nothing of that name
        Unknown,  // something else, or the look failed: nothing can be told
    };
    Kind kind = Kind::Unknown;
    FileIdentity identity;
    bool operator==(const FileLook&) const = default;
};

// One stat of path (UTF-8 or any bytes), through symbolic links.
FileLook lookAtFile(const std::string& path);
