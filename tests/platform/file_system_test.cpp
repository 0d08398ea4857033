// The file system's plain operations: status with times, folder listings,
// private folders, renames and removals, each with its error number.
#include "platform/core/file_system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Fixture giving each test a fresh folder from mkdtemp, removed after the test with everything
// left in it.
class FileSystem : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "scrivane-fs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is examined.
    void put(const std::string& name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    // Sets the modification time, to the nanosecond.
    void touch(const std::string& name, time_t seconds, long nanoseconds) const {
        // Access and modification times both get the same value; flags 0 means a link would be
        // followed.
        const timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path(name).c_str(), times, 0), 0);
    }

    fs::path dir_;
};

TEST_F(FileSystem, StatusGivesKindSizeAndTimeToTheNanosecond) {
    put("notes.txt", "douze octets");
    // Twelve bytes, and a nanoseconds part that a clock counting whole seconds would lose.
    touch("notes.txt", 1700000000, 123456789);
    const auto status = fileStatus(path("notes.txt"));
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(status->regular);
    EXPECT_EQ(status->size, 12u);
    EXPECT_EQ(status->modifiedSeconds, 1700000000);
    EXPECT_EQ(status->modifiedNanoseconds, 123456789);

    // Before the epoch the seconds go below zero and the nanoseconds stay
    // within their second, as the system keeps them.
    touch("notes.txt", -2, 500000000);
    EXPECT_EQ(fileStatus(path("notes.txt"))->modifiedSeconds, -2);
    EXPECT_EQ(fileStatus(path("notes.txt"))->modifiedNanoseconds, 500000000);

    // A folder has a status but is not regular; an absent path gives no status at all.
    const auto folder = fileStatus(dir_.string());
    ASSERT_TRUE(folder.has_value());
    EXPECT_FALSE(folder->regular);
    EXPECT_FALSE(fileStatus(path("absent")).has_value());
}

TEST_F(FileSystem, ListingNamesEachEntryWithItsStatusAndLeavesOutWhatCannotBeExamined) {
    put("a.journal", "abc");
    touch("a.journal", 1600000000, 0);
    put("b.txt", "");
    fs::create_directory(path("sous-dossier"));
    // Five names are made, but the dead link's target cannot be examined, so the listing holds
    // four; the count also shows that . and .. are left out.
    fs::create_symlink(path("nulle-part"), path("lien-mort"));
    fs::create_symlink(path("b.txt"), path("lien"));

    std::vector<FolderEntry> entries = listFolder(dir_.string());
    // Nothing fixes the order of the listing, so it is sorted by name before being checked.
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& x, const FolderEntry& y) { return x.name < y.name; });
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].name, "a.journal");
    EXPECT_TRUE(entries[0].status.regular);
    EXPECT_EQ(entries[0].status.size, 3u);
    EXPECT_EQ(entries[0].status.modifiedSeconds, 1600000000);
    EXPECT_EQ(entries[1].name, "b.txt");
    EXPECT_EQ(entries[2].name, "lien");
    EXPECT_TRUE(entries[2].status.regular) << "a link is looked through";
    EXPECT_EQ(entries[3].name, "sous-dossier");
    EXPECT_FALSE(entries[3].status.regular);

    EXPECT_TRUE(listFolder(path("absent")).empty());
    // A path that is not a folder lists nothing, just like an absent one.
    EXPECT_TRUE(listFolder(path("b.txt")).empty());
}

TEST_F(FileSystem, PrivateFolderRenameAndRemoveSayWhyTheyFail) {
    // Zero is success; failures return the error number instead of throwing.
    EXPECT_EQ(makePrivateFolder(path("etat")), 0);
    struct stat info {};
    ASSERT_EQ(::stat(path("etat").c_str(), &info), 0);
    // Only the owner may read, write or enter the new folder.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(makePrivateFolder(path("etat")), EEXIST);
    EXPECT_EQ(makePrivateFolder(path("absent/etat")), ENOENT);

    put("neuf", "nouveau");
    put("vieux", "ancien");
    // Renaming onto an existing file replaces it with the new file's content.
    EXPECT_EQ(renameFile(path("neuf"), path("vieux")), 0);
    EXPECT_FALSE(fs::exists(path("neuf")));
    std::ifstream in(path("vieux"));
    std::string kept;
    in >> kept;
    EXPECT_EQ(kept, "nouveau");
    EXPECT_EQ(renameFile(path("neuf"), path("vieux")), ENOENT);

    EXPECT_EQ(removeFile(path("vieux")), 0);
    EXPECT_FALSE(fs::exists(path("vieux")));
    // Removing again fails, since the first remove succeeded.
    EXPECT_EQ(removeFile(path("vieux")), ENOENT);
}

}  // namespace
