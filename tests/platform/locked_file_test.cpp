// The locked file the recovery journal is written to: created new and
// private, appended to, and locked until it is closed or its writer ends.
#include "platform/core/locked_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

class LockedFile : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "scrivane-locked-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = (dir_ / "a.journal").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    static std::string contentOf(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir_;
    std::string path_;
};

TEST_F(LockedFile, IsBornPrivateAndKeepsEveryAppendInOrder) {
    LockedAppendFile file;
    ASSERT_EQ(file.create(path_), 0);
    EXPECT_TRUE(file.isOpen());
    EXPECT_EQ(file.append("en-t\xEAte\n"), 0);
    EXPECT_EQ(file.append(std::string("\0\r\n", 3)), 0);
    EXPECT_EQ(file.append(""), 0);
    EXPECT_EQ(contentOf(path_), std::string("en-t\xEAte\n\0\r\n", 11));
    struct stat info {};
    ASSERT_EQ(::stat(path_.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Another run's file, or a folder that is not there, is never taken over.
TEST_F(LockedFile, RefusesAPathThatExistsOrCannotBeMade) {
    std::ofstream(path_) << "d'un autre";
    LockedAppendFile file;
    EXPECT_EQ(file.create(path_), EEXIST);
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(contentOf(path_), "d'un autre");
    EXPECT_EQ(file.create((dir_ / "absent" / "b.journal").string()), ENOENT);
    EXPECT_EQ(file.append("x"), EBADF);
}

TEST_F(LockedFile, IsHeldWhileOpenAndFreeOnceClosed) {
    LockedAppendFile file;
    ASSERT_EQ(file.create(path_), 0);
    EXPECT_TRUE(isLockHeld(path_));
    LockedAppendFile moved = std::move(file);
    EXPECT_FALSE(file.isOpen());
    EXPECT_TRUE(isLockHeld(path_)) << "the lock goes with the file";
    moved.close();
    EXPECT_FALSE(moved.isOpen());
    EXPECT_FALSE(isLockHeld(path_));
    EXPECT_TRUE(fs::exists(path_)) << "closing keeps the file";
}

TEST_F(LockedFile, AFileNeverLockedIsFreeAndAMissingOneCountsAsHeld) {
    std::ofstream(path_) << "libre";
    EXPECT_FALSE(isLockHeld(path_));
    EXPECT_TRUE(isLockHeld((dir_ / "absent").string()));
}

// A writer that ends without closing, as a crash does, leaves its file free.
TEST_F(LockedFile, TheLockEndsWithItsWriter) {
    int ready[2];
    int stop[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(stop), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::alarm(30);  // a test gone wrong ends instead of waiting
        ::close(ready[0]);
        ::close(stop[1]);  // so that the parent's close ends the read below
        LockedAppendFile file;
        const char made = file.create(path_) == 0 ? 'y' : 'n';
        (void)!::write(ready[1], &made, 1);
        char any = 0;
        (void)!::read(stop[0], &any, 1);
        ::_exit(0);
    }
    char made = 0;
    ASSERT_EQ(::read(ready[0], &made, 1), 1);
    ASSERT_EQ(made, 'y');
    EXPECT_TRUE(isLockHeld(path_));
    ::close(stop[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_FALSE(isLockHeld(path_));
    for (const int fd : {ready[0], ready[1], stop[0]}) {
        ::close(fd);
    }
}

}  // namespace
