#include "platform/core/byte_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <random>
#include <utility>

#include "platform/core/file_error.h"
#include "platform/core/file_names.h"

namespace {

constexpr int kMaxLinkDepth = 40;

[[noreturn]] void fail(const char* what, const std::string& path, int error) {
    throw FileError(std::string(what) + " « " + path + " » : " + std::strerror(error));
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

// Follows symbolic links, even dangling ones, so the save replaces the file
// the link points at and the link itself stays.
std::string resolveLinks(const std::string& path) {
    std::string current = path;
    for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return current;
        }
        char target[PATH_MAX];
        const ssize_t length = ::readlink(current.c_str(), target, sizeof target - 1);
        if (length < 0) {
            fail("Impossible de suivre le lien", path, errno);
        }
        const std::string link(target, static_cast<std::size_t>(length));
        current = !link.empty() && link.front() == '/' ? link : folderOf(current) + link;
    }
    fail("Impossible de suivre le lien", path, ELOOP);
}

void writeAll(int fd, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            fail("Impossible d'écrire", path, written < 0 ? errno : ENOSPC);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// The file a save replaces, if it exists: its mode and owner, once it is
// known to be writable.
struct Target {
    bool exists = false;
    struct stat info {};
};

Target inspectTarget(const std::string& target, const std::string& path) {
    Target result;
    if (::stat(target.c_str(), &result.info) != 0) {
        if (errno != ENOENT) {
            fail("Impossible d'écrire", path, errno);
        }
        return result;
    }
    result.exists = true;
    if (S_ISDIR(result.info.st_mode)) {
        fail("Impossible d'écrire", path, EISDIR);
    }
    // The rename below needs only the folder's permission, so the file's own
    // is checked here; bits that let nobody write stop even root.
    if ((result.info.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0) {
        fail("Impossible d'écrire", path, EACCES);
    }
    return result;
}

std::string temporaryName(const std::string& target) {
    static std::mt19937 generator{std::random_device{}()};
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    return folder + "." + name + "." + std::to_string(generator() % 1000000000u) + ".tmp";
}

int createTemporary(const std::string& target, const std::string& path, std::string& tempPath) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = temporaryName(target);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            return fd;
        }
        if (errno != EEXIST) {
            fail("Impossible d'écrire", path, errno);
        }
    }
    fail("Impossible d'écrire", path, EEXIST);
}

// Gives the new file the old one's mode and owner; the owner may only be kept
// by a privileged user, which is why a failure there is not one.
void keepAttributes(int fd, const Target& old, const std::string& path) {
    if (!old.exists) {
        return;
    }
    if (::fchown(fd, old.info.st_uid, old.info.st_gid) != 0) {
        const int groupOnly = ::fchown(fd, static_cast<uid_t>(-1), old.info.st_gid);
        (void)groupOnly;
    }
    if (::fchmod(fd, old.info.st_mode & 07777) != 0) {
        fail("Impossible d'écrire", path, errno);
    }
}

void writeTemporary(int fd, std::string_view bytes, const Target& old, const std::string& path) {
    writeAll(fd, bytes, path);
    keepAttributes(fd, old, path);
    if (::fsync(fd) != 0) {
        fail("Impossible d'écrire", path, errno);
    }
}

[[noreturn]] void tooLarge(const std::string& path, std::size_t largest) {
    throw FileError("Impossible de lire « " + path + " » : fichier trop volumineux (plus de " +
                    std::to_string(largest >> 20) + " Mo)");
}

// Reads to the end, which may come before or after the size the file had
// when it was opened.
std::string readAll(int fd, const std::string& path, std::size_t expected, std::size_t largest) {
    if (expected > largest) {
        tooLarge(path, largest);
    }
    // One byte more than the size found, so that the read finding the end
    // needs no larger buffer: growing it would hold the file twice at once.
    std::string bytes(expected + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            bytes.resize(filled + (1 << 16));
        }
        const ssize_t count = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            fail("Impossible de lire", path, errno);
        }
        if (count == 0) {
            bytes.resize(filled);
            return bytes;
        }
        filled += static_cast<std::size_t>(count);
        if (filled > largest) {
            tooLarge(path, largest);
        }
    }
}

}  // namespace

// Only a regular file is read: a pipe would wait for a writer and a device
// might never end. Opening without blocking keeps a pipe from stalling here.
std::string readFileBytes(const std::string& path, std::size_t largest) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        fail("Impossible d'ouvrir", path, errno);
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        fail("Impossible de lire", path, errno);
    }
    if (S_ISDIR(info.st_mode)) {
        fail("Impossible de lire", path, EISDIR);
    }
    if (!S_ISREG(info.st_mode)) {
        throw FileError("Impossible de lire « " + path + " » : ce n'est pas un fichier ordinaire");
    }
    return readAll(fd.get(), path, static_cast<std::size_t>(info.st_size), largest);
}

void writeFileBytes(const std::string& path, std::string_view bytes) {
    const std::string target = resolveLinks(path);
    const Target old = inspectTarget(target, path);
    std::string tempPath;
    Descriptor fd(createTemporary(target, path, tempPath));
    try {
        writeTemporary(fd.get(), bytes, old, path);
        if (::close(fd.release()) != 0) {
            fail("Impossible d'écrire", path, errno);
        }
        if (::rename(tempPath.c_str(), target.c_str()) != 0) {
            fail("Impossible d'écrire", path, errno);
        }
    } catch (...) {
        ::unlink(tempPath.c_str());
        throw;
    }
}
