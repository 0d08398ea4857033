/*
 * Checks the path string helpers by tables of cases, each printed on failure: withExtension, the
 * split of a path into folder and name, and absolutePath resolving a relative path against a
 * folder.
 */
#include "platform/core/file_names.h"

#include <gtest/gtest.h>

TEST(WithExtension, ReplacesOrAppendsTheExtensionOfTheName) {
    struct Case {
        const char* path;
        const char* extension;
        const char* expected;
    };
    // Only a dot in the last name counts: a dot in a folder name is ignored, archive.tar.gz loses
    // only .gz, a name that starts with a dot gets the extension added, and a bare trailing dot is
    // replaced.
    for (const Case c : {
             Case{"/opt/outils/notes.exe", ".ini", "/opt/outils/notes.ini"},
             Case{"/usr/bin/scrivane", ".txt", "/usr/bin/scrivane.txt"},
             Case{"/home/a.b/scrivane", ".ini", "/home/a.b/scrivane.ini"},
             Case{"/home/x/archive.tar.gz", ".txt", "/home/x/archive.tar.txt"},
             Case{"/home/x/.scrivane", ".ini", "/home/x/.scrivane.ini"},
             Case{"/home/x/nom.", ".txt", "/home/x/nom.txt"},
             Case{"scrivane", ".chm", "scrivane.chm"},
             Case{"/home/Dossier à espaces/Écrire v2", ".txt",
                  "/home/Dossier à espaces/Écrire v2.txt"},
         }) {
        EXPECT_EQ(withExtension(c.path, c.extension), c.expected) << c.path;
    }
}

TEST(FileNames, FolderKeepsItsSeparatorAndNameDropsIt) {
    // The folder part keeps the last slash, so folder and name joined give back the path; with no
    // slash the folder is empty.
    EXPECT_EQ(folderOf("/opt/outils/scrivane"), "/opt/outils/");
    EXPECT_EQ(fileName("/opt/outils/scrivane"), "scrivane");
    EXPECT_EQ(folderOf("/scrivane"), "/");
    EXPECT_EQ(folderOf("scrivane"), "");
    EXPECT_EQ(fileName("scrivane"), "scrivane");
}

TEST(FileNames, ARelativePathIsTakenFromTheFolder) {
    struct Case {
        const char* path;
        const char* expected;
    };
    for (const Case c : {
             // Dot segments and doubled slashes are dropped and .. climbs one folder, so
             // ../b/été.txt leaves Mes documents; an absolute path is kept as is and an empty one
             // stays empty.
             Case{"notes.txt", "/home/a/Mes documents/notes.txt"},
             Case{"./notes.txt", "/home/a/Mes documents/notes.txt"},
             Case{"../b/été.txt", "/home/a/b/été.txt"},
             Case{"sous//dossier/./x", "/home/a/Mes documents/sous/dossier/x"},
             Case{"/etc/motd", "/etc/motd"},
             Case{"", ""},
         }) {
        EXPECT_EQ(absolutePath(c.path, "/home/a/Mes documents"), c.expected) << c.path;
    }
}
