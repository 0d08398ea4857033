/*
 * Checks how commandLineFileName turns the program's arguments into one file name. The arguments
 * are joined with single spaces and every double quote is dropped. The program's own path is
 * removed when it appears whole, and blanks and control characters are trimmed from both ends.
 * Each row carries a label that is printed when it fails.
 */
#include "app/core/command_line.h"

#include <gtest/gtest.h>

namespace {

// One row: a label for the failure message, the argument list as received, and the file name
// expected from it.
struct CommandLineCase {
    const char* what;
    std::vector<std::string> arguments;
    std::string expected;
};

// The program path holds a space. An unquoted program path therefore arrives split over two
// arguments and must still be recognised once they are joined.
const std::string kExe = "/opt/Mes outils/scrivane";

class CommandLineTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, JoinsUnquotesStripsProgramAndTrims) {
    const CommandLineCase& c = GetParam();
    EXPECT_EQ(commandLineFileName(c.arguments, kExe), c.expected) << c.what;
}

// The program path is removed only as a whole. The row where it is followed by ".txt" keeps it,
// since that names another file.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    testing::Values(CommandLineCase{"nothing", {}, ""},
                    CommandLineCase{"one plain argument", {"notes.txt"}, "notes.txt"},
                    CommandLineCase{"path with spaces, unquoted",
                                    {"/home/a/Mes", "documents/notes.txt"},
                                    "/home/a/Mes documents/notes.txt"},
                    CommandLineCase{"path with spaces, quoted as one argument",
                                    {"\"/home/a/Mes documents/notes.txt\""},
                                    "/home/a/Mes documents/notes.txt"},
                    CommandLineCase{"quotes anywhere are removed", {"no\"tes\".txt"}, "notes.txt"},
                    CommandLineCase{"blanks and control characters trimmed at both ends",
                                    {" \t notes.txt \x01"},
                                    "notes.txt"},
                    CommandLineCase{"inner double blanks kept", {"a  b"}, "a  b"},
                    CommandLineCase{"program path as an argument is removed",
                                    {"/opt/Mes", "outils/scrivane", "notes.txt"},
                                    "notes.txt"},
                    CommandLineCase{"quoted program path is removed too",
                                    {"\"/opt/Mes outils/scrivane\"", "x.txt"},
                                    "x.txt"},
                    CommandLineCase{"only the program path leaves nothing", {kExe}, ""},
                    CommandLineCase{"the default file named after the program stays whole",
                                    {"/opt/Mes outils/scrivane.txt"},
                                    "/opt/Mes outils/scrivane.txt"},
                    CommandLineCase{"only quotes and blanks", {"\"\"", " "}, ""}));

// With an empty program path nothing counts as the program, so the argument comes back unchanged.
TEST(CommandLine, EmptyExecutablePathRemovesNothing) {
    EXPECT_EQ(commandLineFileName({"a.txt"}, ""), "a.txt");
}

}  // namespace
