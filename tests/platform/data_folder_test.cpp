/*
 * Checks that installedDataFolder resolves the share folder beside the executable's folder, ending
 * in a slash. Paths may be absolute or relative, and may contain spaces or non-ASCII bytes.
 */
#include "platform/core/data_folder.h"

#include <gtest/gtest.h>

namespace {

struct FolderCase {
    const char* executable;
    const char* folder;
};

TEST(InstalledDataFolder, ShareFolderBesideTheProgramsFolder) {
    const FolderCase cases[] = {
        {"/usr/bin/scrivane", "/usr/share/scrivane/"},
        {"/usr/local/bin/scrivane", "/usr/local/share/scrivane/"},
        {"/home/a/Mes outils/bin/scrivane", "/home/a/Mes outils/share/scrivane/"},
        {"/tmp/\xC3\xA9t\xC3\xA9/bin/scrivane", "/tmp/\xC3\xA9t\xC3\xA9/share/scrivane/"},
        {"/bin/scrivane", "/share/scrivane/"},
        {"/scrivane", "/share/scrivane/"},  // the root is its own parent
        {"bin/scrivane", "share/scrivane/"},
        {"scrivane", "../share/scrivane/"},
    };
    // For a bare name with no folder, the parent is reached with .. from the current folder.
    for (const FolderCase& c : cases) {
        EXPECT_EQ(installedDataFolder(c.executable), c.folder) << c.executable;
    }
}

}  // namespace
