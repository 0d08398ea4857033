#include "platform/core/byte_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <utility>

#include "platform/core/file_error.h"
#include "platform/core/file_names.h"
#include "platform/core/system_reason.h"

namespace {

constexpr int kMaxLinkDepth = 40;

[[noreturn]] void fail(const char* what, const std::string& path, int error) {
    const std::string reason = systemReason(error);
    throw FileError(std::string(what) + " « " + path + " » : " + reason, reason);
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
    if (const int error = writeFully(fd, bytes); error != 0) {
        fail("Impossible d'écrire", path, error);
    }
}

void syncOrFail(int fd, const std::string& path) {
    if (::fsync(fd) != 0) {
        fail("Impossible d'écrire", path, errno);
    }
}

// The file a save replaces, if it exists: its mode and owner, once it is
// known to be writable.
struct Target {
    std::string path;
    bool exists = false;
    struct stat info {};
};

Target inspectTarget(const std::string& target, const std::string& path) {
    Target result{target};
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
    // is checked here; bits that let nobody write stop even root. The
    // system's reason stays: a read-only file system is not a permission.
    if ((result.info.st_mode & 0222) == 0) {
        fail("Impossible d'écrire", path, EACCES);
    }
    if (::access(target.c_str(), W_OK) != 0) {
        fail("Impossible d'écrire", path, errno);
    }
    return result;
}

std::string nameOf(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    return slash == std::string::npos ? target : target.substr(slash + 1);
}

std::string temporaryName(const std::string& target) {
    static std::mt19937 generator{std::random_device{}()};
    return folderOf(target) + "." + nameOf(target) + "." +
           std::to_string(generator() % 1000000000u) + ".tmp";
}

// A temporary of this file left by a save that never finished.
bool isLeftover(const std::string& entry, const std::string& name) {
    const std::string prefix = "." + name + ".";
    const std::string suffix = ".tmp";
    if (entry.size() <= prefix.size() + suffix.size() || entry.compare(0, prefix.size(), prefix) ||
        entry.compare(entry.size() - suffix.size(), suffix.size(), suffix)) {
        return false;
    }
    const std::string digits =
        entry.substr(prefix.size(), entry.size() - prefix.size() - suffix.size());
    return digits.find_first_not_of("0123456789") == std::string::npos;
}

void removeLeftovers(const std::string& target) {
    const std::string folder = folderOf(target);
    DIR* listing = ::opendir(folder.empty() ? "." : folder.c_str());
    if (listing == nullptr) {
        return;
    }
    const std::string name = nameOf(target);
    while (const dirent* entry = ::readdir(listing)) {
        if (isLeftover(entry->d_name, name)) {
            ::unlink((folder + entry->d_name).c_str());
        }
    }
    ::closedir(listing);
}

// The mode a new file is born with: never wider than the file it replaces.
mode_t birthMode(const Target& old) {
    return old.exists ? (old.info.st_mode & 0777) : 0666;
}

bool cannotCreateIn(int error) {
    return error == EACCES || error == EPERM;
}

// An unnamed file in the target's folder, named only when it is complete;
// a folder whose file system cannot make one gets a named temporary.
// Returns -1 with errno when the folder does not let us create a file.
int createTemporary(const Target& old, std::string& tempPath) {
    const std::string folder = folderOf(old.path);
    const int unnamed = ::open(folder.empty() ? "." : folder.c_str(),
                               O_TMPFILE | O_WRONLY | O_CLOEXEC, birthMode(old));
    if (unnamed >= 0 || cannotCreateIn(errno)) {
        tempPath.clear();
        return unnamed;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = temporaryName(old.path);
        const int fd =
            ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, birthMode(old));
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// Extended attributes, the access control lists among them, of the old file.
void copyExtendedAttributes(const std::string& from, int to) {
    const ssize_t length = ::listxattr(from.c_str(), nullptr, 0);
    if (length <= 0) {
        return;
    }
    std::string names(static_cast<std::size_t>(length), '\0');
    const ssize_t listed = ::listxattr(from.c_str(), names.data(), names.size());
    for (std::size_t at = 0; listed > 0 && at < static_cast<std::size_t>(listed);) {
        const char* name = names.c_str() + at;
        at += std::strlen(name) + 1;
        const ssize_t size = ::getxattr(from.c_str(), name, nullptr, 0);
        if (size < 0) {
            continue;
        }
        std::string value(static_cast<std::size_t>(size), '\0');
        const ssize_t got = ::getxattr(from.c_str(), name, value.data(), value.size());
        if (got >= 0) {
            // One the file system or our rights refuse is left behind.
            (void)::fsetxattr(to, name, value.data(), static_cast<std::size_t>(got), 0);
        }
    }
}

// Gives the new file the old one's owner, mode and extended attributes;
// false when the owner cannot be kept.
bool keepIdentity(int fd, const Target& old, const std::string& path) {
    if (!old.exists) {
        return true;
    }
    struct stat now {};
    if (::fstat(fd, &now) == 0 &&
        (now.st_uid != old.info.st_uid || now.st_gid != old.info.st_gid) &&
        ::fchown(fd, old.info.st_uid, old.info.st_gid) != 0) {
        return false;
    }
    if (::fchmod(fd, old.info.st_mode & 07777) != 0) {
        fail("Impossible d'écrire", path, errno);
    }
    copyExtendedAttributes(old.path, fd);
    return true;
}

void (*temporaryCreatedHook)(int fd) = nullptr;

// Gives the unnamed file a name beside the target, through /proc, which
// needs no privilege.
void nameTemporary(int fd, const Target& old, std::string& tempPath, const std::string& path) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = temporaryName(old.path);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, tempPath.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            return;
        }
        if (errno != EEXIST) {
            const int error = errno;
            tempPath.clear();
            fail("Impossible d'écrire", path, error);
        }
    }
    tempPath.clear();
    fail("Impossible d'écrire", path, EEXIST);
}

void syncFolder(const std::string& target) {
    const std::string folder = folderOf(target);
    Descriptor fd(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) {
        ::fsync(fd.get());
    }
}

// Writes a new file beside the target and renames it over it; false, with
// nothing left behind, when the folder or the owner does not allow it.
bool replaceByRename(const Target& old, std::string_view bytes, const std::string& path) {
    std::string tempPath;
    Descriptor fd(createTemporary(old, tempPath));
    if (fd.get() < 0) {
        if (old.exists && cannotCreateIn(errno)) {
            return false;
        }
        fail("Impossible d'écrire", path, errno);
    }
    try {
        if (!keepIdentity(fd.get(), old, path)) {
            if (!tempPath.empty()) {
                ::unlink(tempPath.c_str());
            }
            return false;
        }
        if (temporaryCreatedHook != nullptr) {
            temporaryCreatedHook(fd.get());
        }
        writeAll(fd.get(), bytes, path);
        syncOrFail(fd.get(), path);
        if (tempPath.empty()) {
            nameTemporary(fd.get(), old, tempPath, path);
        }
        if (::close(fd.release()) != 0) {
            fail("Impossible d'écrire", path, errno);
        }
        if (::rename(tempPath.c_str(), old.path.c_str()) != 0) {
            fail("Impossible d'écrire", path, errno);
        }
    } catch (...) {
        if (!tempPath.empty()) {
            ::unlink(tempPath.c_str());
        }
        throw;
    }
    syncFolder(old.path);
    return true;
}

// Copies that hold the last whole text of a file that a write in place left
// cut short, by the file's device and inode. Until the file is whole again
// its next save keeps that copy: copying the cut-short file over it would
// lose the only whole text.
using FileKey = std::pair<dev_t, ino_t>;

std::map<FileKey, std::string>& heldBackups() {
    static std::map<FileKey, std::string> copies;
    return copies;
}

FileKey keyOf(const Target& old) {
    return {old.info.st_dev, old.info.st_ino};
}

// The copy held for the file, if it is still there.
std::optional<std::string> heldBackup(const Target& old) {
    const auto found = heldBackups().find(keyOf(old));
    if (found == heldBackups().end()) {
        return std::nullopt;
    }
    struct stat info {};
    if (::stat(found->second.c_str(), &info) != 0) {
        heldBackups().erase(found);
        return std::nullopt;
    }
    return found->second;
}

// The file is whole again: its held copy, if any, is of no more use.
void releaseBackup(const Target& old) {
    const auto found = heldBackups().find(keyOf(old));
    if (found != heldBackups().end()) {
        ::unlink(found->second.c_str());
        heldBackups().erase(found);
    }
}

// A new file for the copy, never one that exists: it may be the copy
// another file of the same name holds, or one a crashed run left.
int createBackupFile(const Target& old, const std::string& backupFolder, std::string& copy) {
    const std::string stem =
        backupFolder + "/" + nameOf(old.path) + "." + std::to_string(::getpid());
    for (int attempt = 0;; ++attempt) {
        copy = stem;
        if (attempt > 0) {
            copy.append("-").append(std::to_string(attempt));
        }
        copy.append(".copie");
        const int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST || attempt == 99) {
            return fd;
        }
    }
}

// A complete copy of the old file in the backup folder, synced, so that a
// crash during a write in place still leaves it somewhere.
std::string makeBackup(const Target& old, const std::string& backupFolder,
                       const std::string& path) {
    if (backupFolder.empty()) {
        fail("Impossible d'écrire", path, EACCES);
    }
    Descriptor in(::open(old.path.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0) {
        fail("Impossible de copier", path, errno);
    }
    std::string copy;
    Descriptor out(createBackupFile(old, backupFolder, copy));
    if (out.get() < 0) {
        // The folder is what cannot be written, not the document.
        const std::string reason = systemReason(errno);
        throw FileError("Impossible de copier « " + path + " » dans le dossier « " + backupFolder +
                            " » : " + reason,
                        reason);
    }
    try {
        char buffer[1 << 16];
        for (;;) {
            const ssize_t count = ::read(in.get(), buffer, sizeof buffer);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count < 0) {
                fail("Impossible de copier", path, errno);
            }
            if (count == 0) {
                break;
            }
            writeAll(out.get(), std::string_view(buffer, static_cast<std::size_t>(count)), copy);
        }
        syncOrFail(out.get(), copy);
    } catch (...) {
        ::unlink(copy.c_str());
        throw;
    }
    return copy;
}

// The bytes over the file's own; touched is set once the file may differ.
void writeOver(const Target& old, std::string_view bytes, const std::string& path, bool& touched) {
    Descriptor fd(::open(old.path.c_str(), O_WRONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        fail("Impossible d'écrire", path, errno);
    }
    touched = true;
    writeAll(fd.get(), bytes, path);
    if (::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) != 0) {
        fail("Impossible d'écrire", path, errno);
    }
    syncOrFail(fd.get(), path);
}

// Keeps the file itself (its links, its owner, its inode) and changes its
// bytes, after a backup copy, or with the copy an earlier failure left.
void writeInPlace(const Target& old, std::string_view bytes, const std::string& backupFolder,
                  const std::string& path) {
    const std::optional<std::string> held = heldBackup(old);
    const std::string copy = held ? *held : makeBackup(old, backupFolder, path);
    bool touched = false;
    try {
        writeOver(old, bytes, path, touched);
    } catch (const FileError& error) {
        if (!touched && !held) {
            ::unlink(copy.c_str());  // the file is as it was
            throw;
        }
        // The file may now be half written: the user is told where the
        // whole old one is, and that copy is kept until the file is whole.
        heldBackups()[keyOf(old)] = copy;
        throw FileError(
            std::string(error.what()) + " ; l'ancien fichier est copié dans « " + copy + " »",
            error.reason());
    }
    ::unlink(copy.c_str());
    heldBackups().erase(keyOf(old));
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

void setTemporaryCreatedHook(void (*hook)(int fd)) {
    temporaryCreatedHook = hook;
}

void writeFileBytes(const std::string& path, std::string_view bytes,
                    const std::string& backupFolder) {
    const Target old = inspectTarget(resolveLinks(path), path);
    removeLeftovers(old.path);
    // A rename would give another name's link the old text.
    if (old.exists && old.info.st_nlink > 1) {
        writeInPlace(old, bytes, backupFolder, path);
        return;
    }
    if (!replaceByRename(old, bytes, path)) {
        writeInPlace(old, bytes, backupFolder, path);
        return;
    }
    if (old.exists) {
        releaseBackup(old);
    }
}

int writeFully(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return written < 0 ? errno : ENOSPC;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}
