/*
 * Checks isSystemProgramFolder over a table of folders with "/opt/scrivane/bin" as the install
 * folder: a trailing slash or a ".." segment still matches a system or install folder, while a
 * subfolder, a parent or an empty path does not.
 */
#include "platform/core/system_folders.h"

#include <gtest/gtest.h>

TEST(SystemFolders, TheSystemsProgramFoldersAndTheInstallOne) {
    struct Case {
        const char* folder;
        bool system;
    };
    for (const Case c : {
             Case{"/usr/bin", true},
             Case{"/usr/bin/", true},
             Case{"/usr/local/bin", true},
             Case{"/bin", true},
             Case{"/usr/lib/../bin", true},
             Case{"/opt/scrivane/bin", true},
             Case{"/opt/scrivane/bin/", true},
             Case{"/opt/scrivane", false},
             Case{"/home/a/outils", false},
             Case{"/home/a/bin", false},
             Case{"/usr/bin/outils", false},
             Case{"", false},
         }) {
        EXPECT_EQ(isSystemProgramFolder(c.folder, "/opt/scrivane/bin"), c.system) << c.folder;
    }
    // With an empty install folder, a folder outside the system ones is not taken as a program
    // folder.
    EXPECT_FALSE(isSystemProgramFolder("/home/a/outils", "")) << "no install folder known";
}
