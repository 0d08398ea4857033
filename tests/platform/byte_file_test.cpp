/*
 * Tests readFileBytes and writeFileBytes in a fresh temporary folder per test. It covers
 * byte-for-byte round trips, replacement that leaves no temporary, kept permission bits, symbolic
 * and hard links, and extended attributes. It also checks that failures leave the old file intact
 * and that their message names the path and the system's reason. Several tests cut writes short by
 * lowering the process file size limit while SIGXFSZ is ignored. Tests needing another user or a
 * private mount fork a child, read its exit status, and skip when the environment cannot provide
 * it.
 */
#include "platform/core/byte_file.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include "byte_texts.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/core/file_error.h"
#include "platform/core/system_reason.h"

namespace fs = std::filesystem;

namespace {

class ByteFile : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "scrivane-bytes-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place and returns null on failure, so it needs the
        // writable buffer that data() gives on a non-const string.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // Owner rights are added back to the folder before removal, and errors are swallowed so
        // that teardown itself never fails a test.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(dir_, ignored);
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    static std::string contentOf(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void put(const std::string& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static mode_t modeOf(const std::string& file) {
        struct stat info {};
        ::stat(file.c_str(), &info);
        // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
        // file-type bits, so a plain 0640 compares equal.
        return info.st_mode & 07777;
    }
    // Only the files the test made: a failed save leaves no temporary behind.
    std::size_t entries() const {
        // Counts every entry directly in the test folder, hidden temporaries and subfolders
        // included, without descending into them.
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
    }

    fs::path dir_;
};

// While it lives, the system refuses to let a file grow past `bytes`, as a
// full disk would.
class FileSizeLimit {
  public:
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process. The previous handler is kept so it can be restored.
    explicit FileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        // Only the soft limit changes, so restoring it later needs no privilege. ok() reports
        // whether the change took effect.
        ok_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    // Undoes the constructor's steps in reverse order: the limit first, then the handler.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool ok() const { return ok_; }

  private:
    void (*handler_)(int);
    rlimit saved_{};
    bool ok_ = false;
};

// The message of the save's failure, empty when it succeeded.
std::string failureOf(const std::string& path, const std::string& bytes,
                      const std::string& backupFolder) {
    // Only FileError is turned into a message; any other exception propagates to the test.
    try {
        writeFileBytes(path, bytes, backupFolder);
    } catch (const FileError& error) {
        return error.what();
    }
    return {};
}

}  // namespace

TEST_F(ByteFile, EveryByteValueIsReadAndWrittenAsItIs) {
    // The line feeds and carriage returns appended in mixed order check that no line ending is
    // translated on reading or writing.
    put(path("in.txt"), allBytes() + "\r\n\n\r");
    EXPECT_EQ(readFileBytes(path("in.txt")), allBytes() + "\r\n\n\r");
    writeFileBytes(path("out.txt"), allBytes());
    EXPECT_EQ(contentOf(path("out.txt")), allBytes());
    EXPECT_EQ(readFileBytes(path("out.txt")), allBytes());
}

TEST_F(ByteFile, ReplacesTheWholeContentAndLeavesNoTemporary) {
    put(path("a.txt"), std::string(10000, 'x'));
    // Shrinking from 10000 bytes to 5 and then to none checks that nothing of the old content
    // survives past the new end.
    writeFileBytes(path("a.txt"), "court");
    EXPECT_EQ(contentOf(path("a.txt")), "court");
    writeFileBytes(path("a.txt"), "");
    EXPECT_EQ(contentOf(path("a.txt")), "");
    // A single entry means the save left no temporary beside a.txt.
    EXPECT_EQ(entries(), 1u);
}

TEST_F(ByteFile, KeepsThePermissionBitsOfTheFileItReplaces) {
    put(path("a.txt"), "old");
    ::chmod(path("a.txt").c_str(), 0640);
    writeFileBytes(path("a.txt"), "new");
    EXPECT_EQ(modeOf(path("a.txt")), 0640u);

    // With umask 022, a file that did not exist before gets 0644, the usual creation mode. The old
    // mask is put back right after the save.
    const mode_t mask = ::umask(022);
    writeFileBytes(path("new.txt"), "new");
    ::umask(mask);
    EXPECT_EQ(modeOf(path("new.txt")), 0644u);
}

TEST_F(ByteFile, WritesThroughSymbolicLinksAndKeepsThem) {
    fs::create_directory(dir_ / "real");
    put(path("real/target.txt"), "old");
    fs::create_symlink("real/target.txt", dir_ / "link.txt");  // relative to the link's folder
    // chain.txt points to link.txt, which points to the real file, so the save has to follow two
    // links.
    fs::create_symlink(dir_ / "link.txt", dir_ / "chain.txt");

    writeFileBytes(path("chain.txt"), "new");

    // Both names are still links: the new content reached the final target rather than turning
    // either link into a plain file.
    EXPECT_TRUE(fs::is_symlink(dir_ / "chain.txt"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.txt"));
    EXPECT_EQ(contentOf(path("real/target.txt")), "new");
}

TEST_F(ByteFile, ADanglingLinkCreatesItsTarget) {
    // The relative target is resolved from the link's folder, so the created file appears as
    // made.txt in the test folder.
    fs::create_symlink("made.txt", dir_ / "link.txt");
    writeFileBytes(path("link.txt"), "new");
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.txt"));
    EXPECT_EQ(contentOf(path("made.txt")), "new");
}

// The save fails with the system's description and the previous file, or
// the folder, stays as it was.
TEST_F(ByteFile, AFailedSaveLeavesThePreviousFileIntact) {
    put(path("readonly.txt"), "keep");
    ::chmod(path("readonly.txt").c_str(), 0444);  // read-only even when run as root
    fs::create_directory(dir_ / "folder");
    struct Case {
        std::string target;
        std::string description;
    };
    // The three targets fail for three reasons: permission denied on a read-only file, a folder
    // where a file was expected, and a missing parent folder. Each message must contain the path
    // and systemReason of its errno.
    for (const Case& c : {Case{path("readonly.txt"), systemReason(EACCES)},
                          Case{path("folder"), systemReason(EISDIR)},
                          Case{path("missing/a.txt"), systemReason(ENOENT)}}) {
        try {
            writeFileBytes(c.target, "lost");
            ADD_FAILURE() << "saved " << c.target;
        } catch (const FileError& error) {
            EXPECT_NE(std::string(error.what()).find(c.target), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.description), std::string::npos)
                << error.what();
        }
    }
    EXPECT_EQ(contentOf(path("readonly.txt")), "keep");
    EXPECT_EQ(modeOf(path("readonly.txt")), 0444u);
    EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
    // Two entries, readonly.txt and folder: none of the three failed saves left anything behind.
    EXPECT_EQ(entries(), 2u);
}

// A write that stops half-way, as on a full disk: the file size limit makes
// the system refuse the rest.
TEST_F(ByteFile, AWriteCutShortLeavesThePreviousFileIntact) {
    put(path("a.txt"), "previous");
    // Same arrangement as FileSizeLimit, set by hand. A 4096-byte limit against a 100000-byte
    // write makes the write stop part-way.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limited = saved;
    limited.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);

    EXPECT_THROW(writeFileBytes(path("a.txt"), std::string(100000, 'z')), FileError);

    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    // a.txt still holds its old text and no partial copy remains, so the cut-short bytes never
    // replaced it.
    EXPECT_EQ(contentOf(path("a.txt")), "previous");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(ByteFile, OnlyRegularFilesAreReadAndNeverBeyondTheLimit) {
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    // A FIFO with no writer would block an ordinary open, so the read must fail at once. /dev/zero
    // is not a regular file either and never reaches its end.
    EXPECT_THROW(readFileBytes(path("pipe")), FileError) << "without waiting for a writer";
    EXPECT_THROW(readFileBytes("/dev/zero"), FileError) << "a device that never ends";

    put(path("a.txt"), std::string(100, 'x'));
    // The second argument bounds the size in bytes: a 100-byte file is read with a limit of 100
    // and refused with 99.
    EXPECT_EQ(readFileBytes(path("a.txt"), 100).size(), 100u);
    EXPECT_THROW(readFileBytes(path("a.txt"), 99), FileError);
}

TEST_F(ByteFile, ReadingAFolderOrAMissingFileFails) {
    EXPECT_THROW(readFileBytes(dir_.string()), FileError);
    try {
        readFileBytes(path("absent.txt"));
        ADD_FAILURE() << "read a missing file";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find(systemReason(ENOENT)), std::string::npos);
    }
}

namespace {

// Written by recordBirthMode when the save reports its temporary's descriptor through the hook.
mode_t bornMode = 0;
void recordBirthMode(int fd) {
    struct stat info {};
    ::fstat(fd, &info);
    bornMode = info.st_mode & 07777;
}

}  // namespace

// No copy wider than the file ever exists, whatever the umask.
TEST_F(ByteFile, TheTemporaryIsBornWithTheFilesPermissionBits) {
    put(path("secret.txt"), "old");
    ::chmod(path("secret.txt").c_str(), 0600);
    // Under umask 0, a temporary created with default bits would be readable by others. The test
    // requires it to start at 0600, the mode of the file it replaces.
    const mode_t mask = ::umask(0);
    setTemporaryCreatedHook(recordBirthMode);
    writeFileBytes(path("secret.txt"), std::string(100000, 's'));
    // The hook is cleared before the umask is restored, so later saves no longer record into
    // bornMode.
    setTemporaryCreatedHook(nullptr);
    ::umask(mask);
    EXPECT_EQ(bornMode, 0600u);
    EXPECT_EQ(modeOf(path("secret.txt")), 0600u);
    EXPECT_EQ(contentOf(path("secret.txt")), std::string(100000, 's'));
}

TEST_F(ByteFile, HardLinksKeepSharingTheFileAndTheBackupIsRemoved) {
    put(path("a.txt"), "old text");
    fs::create_hard_link(dir_ / "a.txt", dir_ / "b.txt");
    fs::create_directory(dir_ / "state");
    // For a hard-linked file, both names must keep sharing one file. The state folder holds a
    // backup during the write, and it is emptied once the save succeeds.
    writeFileBytes(path("a.txt"), "new", path("state"));
    EXPECT_EQ(contentOf(path("b.txt")), "new");
    // Still two links, so a.txt was not split from b.txt by being replaced with a new file.
    EXPECT_EQ(fs::hard_link_count(dir_ / "a.txt"), 2u);
    EXPECT_TRUE(fs::is_empty(dir_ / "state"));
}

TEST_F(ByteFile, TemporariesOfAnEarlierSaveAreRemovedOthersStay) {
    put(path("a.txt"), "old");
    // Only a name of the form .a.txt.digits.tmp counts as a leftover of this file's earlier save.
    // The 12x one has a non-digit and the .b.txt one belongs to another file, so both stay.
    put(path(".a.txt.123456.tmp"), std::string(1000, 'x'));
    put(path(".a.txt.12x.tmp"), "not ours");
    put(path(".b.txt.123456.tmp"), "another file's");
    writeFileBytes(path("a.txt"), "new");
    EXPECT_FALSE(fs::exists(dir_ / ".a.txt.123456.tmp"));
    EXPECT_TRUE(fs::exists(dir_ / ".a.txt.12x.tmp"));
    EXPECT_TRUE(fs::exists(dir_ / ".b.txt.123456.tmp"));
    // Three entries: a.txt plus the two temporaries that are not its own.
    EXPECT_EQ(entries(), 3u);
}

TEST_F(ByteFile, ExtendedAttributesAreCarriedOver) {
    put(path("a.txt"), "old");
    const std::string value = "valeur";
    // Where the file system refuses user attributes, the test is skipped rather than failed.
    if (::setxattr(path("a.txt").c_str(), "user.scrivane", value.data(), value.size(), 0) != 0) {
        GTEST_SKIP() << "no user attributes here: " << std::strerror(errno);
    }
    writeFileBytes(path("a.txt"), "new");
    char read[32] = {};
    const ssize_t length = ::getxattr(path("a.txt").c_str(), "user.scrivane", read, sizeof read);
    // A negative length from getxattr is clamped to zero, so a missing attribute fails the
    // comparison as an empty string.
    EXPECT_EQ(std::string(read, static_cast<std::size_t>(std::max<ssize_t>(length, 0))), value);
}

// A folder where the user may write the file but not create one, and a file
// whose owner a rename could not keep: both are written in place, as an
// ordinary user (root may always create and give away files).
TEST_F(ByteFile, NoCreatableFolderOrOwnerNotKeepableWritesInPlace) {
    // When the test runs as root, the child switches to this uid and gid, so its writes run
    // without root's rights.
    constexpr uid_t kUser = 65534;
    fs::create_directory(dir_ / "closed");
    fs::create_directory(dir_ / "open");
    fs::create_directory(dir_ / "state");
    put(path("closed/a.txt"), "old a");
    // After the chmods below, closed can be entered but nothing can be created in it, so no
    // temporary can sit beside a.txt. open allows creation, but b.txt belongs to the test's user,
    // not the child's.
    put(path("open/b.txt"), "old b");
    ::chmod(path("closed/a.txt").c_str(), 0666);
    ::chmod(path("open/b.txt").c_str(), 0666);
    ::chmod(path("closed").c_str(), 0555);
    ::chmod(path("open").c_str(), 0777);
    ::chmod(dir_.c_str(), 0755);
    const bool root = ::geteuid() == 0;
    if (root) {
        // As root, state is handed to kUser so the child can still write backups into it after
        // switching.
        ASSERT_EQ(::chown(path("state").c_str(), kUser, kUser), 0);
    }
    struct stat before {};
    ::stat(path("closed/a.txt").c_str(), &before);
    // The identity change happens in a child so the test process keeps its own uid. Exit code 2
    // means the switch failed, 1 means a save threw, 0 means both saved.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (root && (::setgid(kUser) != 0 || ::setuid(kUser) != 0)) {
            ::_exit(2);
        }
        try {
            writeFileBytes(path("closed/a.txt"), "new a", path("state"));
            writeFileBytes(path("open/b.txt"), "new b", path("state"));
        } catch (const FileError&) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(contentOf(path("closed/a.txt")), "new a");
    EXPECT_EQ(contentOf(path("open/b.txt")), "new b");
    struct stat info {};
    ::stat(path("closed/a.txt").c_str(), &info);
    // The same inode shows that a.txt was overwritten in place, not replaced by a rename.
    EXPECT_EQ(info.st_ino, before.st_ino);
    ::stat(path("open/b.txt").c_str(), &info);
    EXPECT_EQ(info.st_uid, ::geteuid()) << "the owner stays";
    // Both backups were removed once the saves succeeded.
    EXPECT_TRUE(fs::is_empty(dir_ / "state"));
}

// A backup folder that cannot be written is named as the reason's place,
// and the file is left as it was.
TEST_F(ByteFile, ABackupFolderThatCannotBeWrittenIsNamed) {
    put(path("a.txt"), "old");
    // The hard link makes the save go in place, which needs a backup first. Because the backup
    // folder is missing, the copy fails before the file is touched.
    fs::create_hard_link(dir_ / "a.txt", dir_ / "b.txt");
    const std::string folder = path("absent");
    try {
        writeFileBytes(path("a.txt"), "new", folder);
        ADD_FAILURE() << "saved without a backup";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()), "Impossible de copier « " + path("a.txt") +
                                                 " » dans le dossier « " + folder +
                                                 " » : fichier ou dossier introuvable");
        EXPECT_EQ(error.reason(), "fichier ou dossier introuvable");
    }
    // b.txt shares the file, so its old content proves a.txt was not written either.
    EXPECT_EQ(contentOf(path("b.txt")), "old");
}

// A file on a read-only mount: the reason is the file system, not a
// permission. Needs a mount of its own (root, in a namespace of its own).
TEST_F(ByteFile, AReadOnlyFileSystemIsSaidAsSuch) {
    const std::string mount = path("ro");
    fs::create_directory(mount);
    // Expectations checked inside a forked child would not reach the parent's results, so the
    // child sends its findings back through the pipe.
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipe[0]);
        // A private mount namespace with propagation turned off keeps the tmpfs mount and its
        // remount from reaching the rest of the system. Any step that fails exits with 3.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", mount.c_str(), "tmpfs", 0, nullptr) != 0) {
            ::_exit(3);
        }
        // The file is written before the remount to read-only, so it exists with known content.
        put(mount + "/a.txt", "old");
        if (::mount(nullptr, mount.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            ::_exit(3);
        }
        std::string message = "saved";
        try {
            // The backup folder, path("."), lies outside the read-only mount.
            writeFileBytes(mount + "/a.txt", "new", path("."));
        } catch (const FileError& error) {
            message = error.what();
        }
        // The message and the file's content after the attempt travel as one string, separated by
        // a line feed.
        message += "\n" + contentOf(mount + "/a.txt");
        (void)!::write(pipe[1], message.data(), message.size());
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string said;
    char buffer[512];
    // Reads until the child's write end closes at its exit. The parent closed its own copy of the
    // write end first, or read would never see end of file.
    for (ssize_t count; (count = ::read(pipe[0], buffer, sizeof buffer)) > 0;) {
        said.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    // Exit 3 means the namespace or mounts could not be set up, so the test is skipped rather than
    // failed.
    if (WEXITSTATUS(status) == 3) {
        GTEST_SKIP() << "no mount of our own here";
    }
    EXPECT_EQ(said, "Impossible d'écrire « " + mount +
                        "/a.txt » : système de fichiers en lecture "
                        "seule\nold");
}

// A write in place cut short (the file size limit, as a full disk would):
// the message names the backup copy, which holds the whole old file.
TEST_F(ByteFile, AWriteInPlaceCutShortKeepsTheBackupAndSaysWhere) {
    const std::string old(1000, 'o');
    put(path("a.txt"), old);
    // The hard link makes the save go in place, so a cut-short write damages a.txt itself and only
    // the backup keeps the old 1000 bytes.
    fs::create_hard_link(dir_ / "a.txt", dir_ / "b.txt");
    fs::create_directory(dir_ / "state");
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limited = saved;
    limited.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    std::string message;
    try {
        writeFileBytes(path("a.txt"), std::string(100000, 'n'), path("state"));
    } catch (const FileError& error) {
        message = error.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    // Exactly one backup is left in state after the failure.
    ASSERT_EQ(std::distance(fs::directory_iterator(dir_ / "state"), fs::directory_iterator()), 1);
    const fs::path copy = fs::directory_iterator(dir_ / "state")->path();
    EXPECT_EQ(contentOf(copy.string()), old);
    EXPECT_NE(message.find(copy.string()), std::string::npos) << message;
}

// Two saves in place cut short in a row (a hard-linked file on a full
// disk): the second must not copy the cut-short file over the backup, which
// holds the only whole text, and both messages name that backup. Once a
// save succeeds the file is whole again and the backup goes.
TEST_F(ByteFile, ASecondWriteInPlaceCutShortKeepsTheWholeBackup) {
    const std::string old(1000, 'o');
    put(path("a.txt"), old);
    fs::create_hard_link(dir_ / "a.txt", dir_ / "b.txt");
    fs::create_directory(dir_ / "state");
    std::string first;
    std::string second;
    {
        // FileSizeLimit restores the limit and the signal handler when this block ends, before the
        // checks below read any files.
        const FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.ok());
        first = failureOf(path("a.txt"), std::string(100000, 'n'), path("state"));
        // The second, larger save also fails. It must keep the existing backup rather than copy
        // the now partial a.txt over it.
        second = failureOf(path("a.txt"), std::string(200000, 'm'), path("state"));
    }
    ASSERT_EQ(std::distance(fs::directory_iterator(dir_ / "state"), fs::directory_iterator()), 1);
    const std::string copy = fs::directory_iterator(dir_ / "state")->path().string();
    // The message prints the backup's size instead of dumping both long strings.
    EXPECT_TRUE(contentOf(copy) == old)
        << "the backup holds " << contentOf(copy).size() << " bytes, not the old text";
    EXPECT_NE(first.find(copy), std::string::npos) << first;
    EXPECT_NE(second.find(copy), std::string::npos) << second;
    EXPECT_NE(contentOf(path("a.txt")), old) << "the file was cut short";

    // A small save that fits under the restored limit makes the file whole again, so the backup is
    // deleted.
    writeFileBytes(path("a.txt"), "whole", path("state"));
    EXPECT_EQ(contentOf(path("b.txt")), "whole");
    EXPECT_TRUE(fs::is_empty(dir_ / "state"));
}

// Another file of the same name, saved in place while the first one's
// backup is kept, gets a backup of its own.
TEST_F(ByteFile, TheBackupOfAnotherFileOfTheSameNameIsNeverOverwritten) {
    fs::create_directory(dir_ / "one");
    fs::create_directory(dir_ / "two");
    fs::create_directory(dir_ / "state");
    put(path("one/notes.txt"), "first whole text");
    put(path("two/notes.txt"), "second whole text");
    // Both files are hard-linked, so each save goes in place and keeps its backup when cut short.
    fs::create_hard_link(dir_ / "one/notes.txt", dir_ / "one/link.txt");
    fs::create_hard_link(dir_ / "two/notes.txt", dir_ / "two/link.txt");
    std::string first;
    std::string second;
    {
        const FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.ok());
        first = failureOf(path("one/notes.txt"), std::string(100000, 'n'), path("state"));
        second = failureOf(path("two/notes.txt"), std::string(100000, 'm'), path("state"));
    }
    std::vector<std::string> copies;
    for (const auto& entry : fs::directory_iterator(dir_ / "state")) {
        copies.push_back(contentOf(entry.path().string()));
    }
    std::sort(copies.begin(), copies.end());
    EXPECT_EQ(copies, (std::vector<std::string>{"first whole text", "second whole text"}));
    // The two failures concern different files and different backups, so their messages differ.
    EXPECT_NE(first, second);
}
