/*
 * LockedAppendFile owns one descriptor. create makes the file exclusively and takes a non-blocking
 * exclusive flock on it, append writes and then syncs the data, and close or the destructor
 * releases both the descriptor and the lock. isLockHeld tests another writer by trying to take the
 * same lock itself.
 */
#include "platform/core/locked_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/core/byte_file.h"

LockedAppendFile::~LockedAppendFile() {
    close();
}

// The moved-from object is left at -1, so its destructor closes nothing.
LockedAppendFile::LockedAppendFile(LockedAppendFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

LockedAppendFile& LockedAppendFile::operator=(LockedAppendFile&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

int LockedAppendFile::create(const std::string& path) {
    close();
    // O_EXCL makes an existing path fail with EEXIST, so the file removed below is always one this
    // call has just made.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        return errno;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(path.c_str());
        return error;
    }
    fd_ = fd;
    return 0;
}

int LockedAppendFile::append(std::string_view bytes) {
    if (fd_ < 0) {
        return EBADF;
    }
    if (const int error = writeFully(fd_, bytes); error != 0) {
        return error;
    }
    // fdatasync makes append report success only once the bytes are on the disk, not when they are
    // merely in the cache.
    return ::fdatasync(fd_) != 0 ? errno : 0;
}

void LockedAppendFile::close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

bool isLockHeld(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return true;
    }
    // When the probe does get the lock, the close that follows releases it at once.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}
