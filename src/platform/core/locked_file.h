#pragma once
// A file written only at its end and locked for as long as it is open, so
// that another process can tell whether its writer still runs: the system
// releases the lock when the writer ends, however it ends.
#include <string>
#include <string_view>

class LockedAppendFile {
  public:
    LockedAppendFile() = default;
    ~LockedAppendFile();
    LockedAppendFile(LockedAppendFile&& other) noexcept;
    LockedAppendFile& operator=(LockedAppendFile&& other) noexcept;

    // Creates the file at path, which must not exist yet, readable and
    // writable by the user alone, and locks it: 0, or the error number. A
    // file made but not locked is removed again.
    int create(const std::string& path);
    // Writes every byte after those already written and waits until they are
    // on the disk: 0, or the error number.
    int append(std::string_view bytes);
    bool isOpen() const { return fd_ >= 0; }
    // Releases the lock; the file stays.
    void close();

  private:
    int fd_ = -1;
};

// Whether an open file holds the lock of the file at path. A file that
// cannot be opened counts as held: nothing can be known of its writer.
bool isLockHeld(const std::string& path);
