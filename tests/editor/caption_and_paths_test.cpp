/*
 * Checks the window caption built from a file path, and the help guide paths worked out from the
 * program's own path.
 */
#include <gtest/gtest.h>

#include "editor/core/caption.h"
#include "editor/core/path_names.h"

namespace {

// The caption keeps only the last path component, whether or not a directory comes before it;
// spaces and multibyte names pass through unchanged.
TEST(Caption, DesignedCaptionAndFileCaption) {
    EXPECT_EQ(fileCaption("/home/a/Mes documents/notes.txt"), "Scrivane v480 - notes.txt");
    EXPECT_EQ(fileCaption("notes.txt"), "Scrivane v480 - notes.txt");
    EXPECT_EQ(fileCaption("/home/a/\xC3\xA9t\xC3\xA9.txt"),
              "Scrivane v480 - \xC3\xA9t\xC3\xA9.txt");
}

TEST(PathNames, HelpGuideBesideProgram) {
    EXPECT_EQ(helpGuidePath("/opt/Mes outils/scrivane"), "/opt/Mes outils/Aide Scrivane v480.chm");
}

// The installed guide goes under share, beside the bin folder that holds the program.
TEST(PathNames, InstalledGuideInTheDataFolder) {
    EXPECT_EQ(installedGuidePath("/usr/bin/scrivane"),
              "/usr/share/scrivane/Aide Scrivane v480.chm");
}

}  // namespace
