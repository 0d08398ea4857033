/*
 * Checks startFiles, which turns the command-line arguments, program path, last file, default file
 * and current folder into the ordered list of files to try at start, each marked to load or only
 * to adopt. The exists callback answers from each case's set of paths, so no case touches the
 * disk. The expected lists show the rules: an existing named file comes first and the program's
 * own path is skipped, the last file follows if known, and the default file closes the list unless
 * a known last file is missing.
 */
#include "app/core/start_file.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The spaces in these paths check that arguments split at blanks are joined back and that
// surrounding quotes are dropped.
const std::string kExe = "/opt/Mes outils/scrivane";
const std::string kDefault = "/opt/Mes outils/scrivane.txt";
const std::string kLast = "/home/a/dernier.txt";
const std::string kNamed = "/home/a/Mes documents/notes.txt";

struct StartCase {
    const char* what;
    std::vector<std::string> arguments;
    std::string lastFile;
    std::set<std::string> existing;
    // The second member of each entry is the load flag: false means the path is adopted without
    // being read.
    std::vector<StartFile> expected;
};

class StartFileTest : public testing::TestWithParam<StartCase> {};

TEST_P(StartFileTest, TriesTheCommandLineThenTheLastOrDefaultFile) {
    const StartCase& c = GetParam();
    const auto exists = [&](const std::string& path) { return c.existing.count(path) > 0; };
    // The last input, "/home/a", is the current folder against which relative names are resolved.
    EXPECT_EQ(startFiles({c.arguments, kExe, c.lastFile, kDefault, "/home/a"}, exists), c.expected)
        << c.what;
}

// The empty string is listed as existing, so a blank argument would show up in the result if it
// were ever tried as a path.
const std::set<std::string> kEverything = {"", kExe, kDefault, kLast, kNamed};

INSTANTIATE_TEST_SUITE_P(
    Cases, StartFileTest,
    testing::Values(
        StartCase{
            "first start, no default file: adopted, not loaded", {}, "", {}, {{kDefault, false}}},
        StartCase{"first start with a default file", {}, "", {kDefault}, {{kDefault, true}}},
        StartCase{"last file known and present, the default file behind it",
                  {},
                  kLast,
                  {kLast, kDefault},
                  {{kLast, true}, {kDefault, true}}},
        StartCase{"last file present, no default file: adopted if the last cannot be read",
                  {},
                  kLast,
                  {kLast},
                  {{kLast, true}, {kDefault, false}}},
        StartCase{"last file gone: the default file is not tried instead",
                  {},
                  kLast,
                  {kDefault},
                  {{kLast, false}}},
        StartCase{"named file first, the last file behind it in case it cannot be read",
                  {kNamed},
                  kLast,
                  {kNamed, kLast},
                  {{kNamed, true}, {kLast, true}, {kDefault, false}}},
        StartCase{"named file with spaces given unquoted, no last file",
                  {"/home/a/Mes", "documents/notes.txt"},
                  "",
                  {kNamed},
                  {{kNamed, true}, {kDefault, false}}},
        StartCase{"named file quoted, after the program's own path",
                  {kExe, "\"" + kNamed + "\""},
                  kLast,
                  {kNamed},
                  {{kNamed, true}, {kLast, false}}},
        StartCase{"named file missing: passed over",
                  {"/tmp/absent.txt"},
                  kLast,
                  {kLast},
                  {{kLast, true}, {kDefault, false}}},
        StartCase{"blank and quoted arguments name nothing",
                  {"\"\"", " "},
                  kLast,
                  kEverything,
                  {{kLast, true}, {kDefault, true}}},
        StartCase{
            "only the program's path names nothing", {kExe}, "", kEverything, {{kDefault, true}}}));

}  // namespace

// Lets gtest print StartFile values readably in failure messages.
void PrintTo(const StartFile& file, std::ostream* out) {
    *out << "{" << file.path << (file.load ? ", load}" : ", adopt only}");
}

// A relative name would name another file once the program is started from
// another folder: every file tried is a full path.
TEST(StartFile, RelativeNamesAreTakenFromTheCurrentFolder) {
    const std::set<std::string> existing = {kNamed, "/home/a/dernier.txt"};
    const auto exists = [&](const std::string& path) { return existing.count(path) > 0; };
    // "notes.txt" joined to the folder gives kNamed, and "../dernier.txt" climbs out of "Mes
    // documents" to kLast.
    StartFileInputs inputs{
        {"notes.txt"}, kExe, "../dernier.txt", kDefault, "/home/a/Mes documents"};
    EXPECT_EQ(startFiles(inputs, exists),
              (std::vector<StartFile>{{kNamed, true}, {kLast, true}, {kDefault, false}}));
    inputs.arguments = {"./absent.txt"};
    inputs.lastFile = "dernier.txt";
    // "./absent.txt" is passed over; "dernier.txt" resolves inside "Mes documents", is missing,
    // and so is listed unloaded with no default file after it.
    EXPECT_EQ(startFiles(inputs, exists),
              (std::vector<StartFile>{{"/home/a/Mes documents/dernier.txt", false}}));
}
