#include "platform/core/file_names.h"

#include <gtest/gtest.h>

TEST(WithExtension, ReplacesOrAppendsTheExtensionOfTheName) {
    struct Case {
        const char* path;
        const char* extension;
        const char* expected;
    };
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
    EXPECT_EQ(folderOf("/opt/outils/scrivane"), "/opt/outils/");
    EXPECT_EQ(fileName("/opt/outils/scrivane"), "scrivane");
    EXPECT_EQ(folderOf("/scrivane"), "/");
    EXPECT_EQ(folderOf("scrivane"), "");
    EXPECT_EQ(fileName("scrivane"), "scrivane");
}
