/*
 * Tests the caption and help guide paths that are built from a file path or a program path. The
 * caption is the program name and version followed by the file's base name, and non-ASCII UTF-8
 * bytes pass through unchanged. The guide is looked for beside the program and in a share folder.
 * helpGuideToOpen prefers the copy beside the program and falls back to that path when neither
 * copy exists.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/core/caption.h"
#include "app/core/path_names.h"

namespace {

TEST(Caption, DesignedCaptionAndFileCaption) {
    EXPECT_EQ(fileCaption("/home/a/Mes documents/notes.txt"), "Scrivane v480 - notes.txt");
    EXPECT_EQ(fileCaption("notes.txt"), "Scrivane v480 - notes.txt");
    EXPECT_EQ(fileCaption("/home/a/\xC3\xA9t\xC3\xA9.txt"),
              "Scrivane v480 - \xC3\xA9t\xC3\xA9.txt");
}

TEST(PathNames, HelpGuideBesideProgram) {
    EXPECT_EQ(helpGuidePath("/opt/Mes outils/scrivane"), "/opt/Mes outils/Aide Scrivane v480.chm");
}

TEST(PathNames, InstalledGuideInTheDataFolder) {
    EXPECT_EQ(installedGuidePath("/usr/bin/scrivane"),
              "/usr/share/scrivane/Aide Scrivane v480.chm");
}

TEST(PathNames, GuideBesideTheProgramWinsThenTheInstalledOne) {
    const std::string beside = "/usr/bin/Aide Scrivane v480.chm";
    const std::string installed = "/usr/share/scrivane/Aide Scrivane v480.chm";
    struct Case {
        std::set<std::string> present;
        std::string expected;
    };
    // There are four cases: both copies present, only the installed one, only the one beside the
    // program, and none. The exists stub answers from each case's set, so no real files are
    // touched.
    for (const Case& c : {Case{{beside, installed}, beside}, Case{{installed}, installed},
                          Case{{beside}, beside}, Case{{}, beside}}) {
        const auto exists = [&](const std::string& path) { return c.present.count(path) > 0; };
        EXPECT_EQ(helpGuideToOpen("/usr/bin/scrivane", exists), c.expected);
    }
}

}  // namespace
