#include <gtest/gtest.h>

#include "editor/core/caption.h"
#include "editor/core/path_names.h"

namespace {

TEST(Caption, DesignedCaptionAndFileCaption) {
    EXPECT_STREQ(kDesignedCaption, "Scrivane v480");
    EXPECT_EQ(fileCaption("/home/a/Mes documents/notes.txt"), "Scrivane v480 - notes.txt");
    EXPECT_EQ(fileCaption("notes.txt"), "Scrivane v480 - notes.txt");
    EXPECT_EQ(fileCaption("/home/a/\xC3\xA9t\xC3\xA9.txt"),
              "Scrivane v480 - \xC3\xA9t\xC3\xA9.txt");
}

TEST(PathNames, FolderAndName) {
    EXPECT_EQ(folderOf("/opt/outils/scrivane"), "/opt/outils/");
    EXPECT_EQ(fileName("/opt/outils/scrivane"), "scrivane");
    EXPECT_EQ(folderOf("scrivane"), "");
}

TEST(PathNames, ExtensionReplacedOrAdded) {
    EXPECT_EQ(withExtension("/opt/outils/notes.exe", ".chm"), "/opt/outils/notes.chm");
    EXPECT_EQ(withExtension("/opt/outils/scrivane", ".chm"), "/opt/outils/scrivane.chm");
    EXPECT_EQ(withExtension("/opt/v1.2/scrivane", ".ini"), "/opt/v1.2/scrivane.ini");
    EXPECT_EQ(withExtension("/opt/.hidden", ".txt"), "/opt/.hidden.txt");
}

TEST(PathNames, HelpGuideBesideProgram) {
    EXPECT_EQ(helpGuidePath("/opt/Mes outils/scrivane"), "/opt/Mes outils/Aide Scrivane v480.chm");
}

}  // namespace
