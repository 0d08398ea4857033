/*
 * Checks lookAtFile against the system's own stat: for a regular file it gives the device, inode,
 * size and modification time in nanoseconds, and it sorts other paths into Missing or Unknown.
 * Each test gets a fresh folder made by mkdtemp in SetUp and removed in TearDown. Rewriting,
 * replacing by rename and touching a file are each shown to change one field of what a later look
 * finds, and symbolic links are looked through.
 */
#include "platform/core/file_identity.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class FileIdentityTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp fills in the XXXXXX in place inside the string's buffer, so afterwards pattern
        // names the folder it made.
        std::string pattern = (fs::temp_directory_path() / "scrivane-identity-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    static void write(const std::string& file, const std::string& bytes) {
        // The stream is a temporary, closed at the end of the statement, so the bytes are on disk
        // before the next look.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    fs::path dir_;
};

TEST_F(FileIdentityTest, AFileGivesItsDeviceInodeSizeAndTime) {
    const std::string file = path("notes.txt");
    write(file, "quatre");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    const FileLook look = lookAtFile(file);
    ASSERT_EQ(look.kind, FileLook::Kind::File);
    EXPECT_EQ(look.identity.device, info.st_dev);
    EXPECT_EQ(look.identity.inode, info.st_ino);
    EXPECT_EQ(look.identity.size, 6u);
    // The time is one count of nanoseconds: the seconds times 1000000000, plus the nanoseconds
    // part.
    EXPECT_EQ(look.identity.modified, info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec);
    EXPECT_EQ(lookAtFile(file), look) << "a second look finds the same";
}

// Each way another program can change a file changes what a look finds.
TEST_F(FileIdentityTest, RewrittenReplacedOrTouchedFilesLookDifferent) {
    const std::string file = path("notes.txt");
    write(file, "avant");
    const FileLook before = lookAtFile(file);

    write(file, "apres!");  // rewritten in place, longer
    EXPECT_NE(lookAtFile(file).identity.size, before.identity.size);

    // The new file is made while the old one still exists, so it has another inode; with equal
    // sizes, only the inode tells the two apart.
    write(path("neuf"), "avant");  // replaced by a rename, same size
    fs::rename(path("neuf"), file);
    EXPECT_NE(lookAtFile(file).identity.inode, before.identity.inode);

    // UTIME_OMIT leaves the access time alone; the modification time becomes 1000 s and 5 ns,
    // which is 1000 × 1000000000 + 5 = 1000000000005.
    const struct timespec times[2] = {{0, UTIME_OMIT}, {1000, 5}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    EXPECT_EQ(lookAtFile(file).identity.modified, 1000000000005LL);
}

TEST_F(FileIdentityTest, MissingAndOtherThingsAreToldApart) {
    EXPECT_EQ(lookAtFile(path("absent.txt")).kind, FileLook::Kind::Missing);
    EXPECT_EQ(lookAtFile(path("absent/sous.txt")).kind, FileLook::Kind::Missing);
    write(path("fichier"), "x");
    // A path that runs through a regular file counts as missing too, not as an error.
    EXPECT_EQ(lookAtFile(path("fichier/sous.txt")).kind, FileLook::Kind::Missing);
    EXPECT_EQ(lookAtFile(dir_.string()).kind, FileLook::Kind::Unknown) << "a folder";
    fs::create_symlink("fichier", path("lien"));
    // The relative link target is resolved from the link's own folder, so it reaches the file.
    EXPECT_EQ(lookAtFile(path("lien")), lookAtFile(path("fichier"))) << "links are followed";
}

}  // namespace
