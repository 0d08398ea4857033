/*
 * Checks keptCopyPath, which names a copy kept beside a file. The last extension is cut off and a
 * bracketed label with the program's name and the minute is added. The minute is written
 * day-month-year hour-minute, padded to two digits. From the second attempt a number follows, and
 * in every case the name ends in ".txt".
 */
#include "app/core/kept_copy_name.h"

#include <gtest/gtest.h>

namespace {

TEST(KeptCopyName, NamedAfterTheFileAndTheMinuteBesideIt) {
    const LocalMinute when{2026, 3, 7, 9, 5};
    struct Case {
        const char* path;
        int attempt;
        const char* expected;
    };
    // Only a dot in the last path component, and not a leading one, starts an extension. So
    // ".profil" and "/home/a.b/notes" keep their names whole, and "archive.tar.gz" loses only
    // ".gz".
    const Case cases[] = {
        {"/home/a/notes.txt", 1, "/home/a/notes (Scrivane 07-03-2026 09-05).txt"},
        {"/home/a/notes.txt", 2, "/home/a/notes (Scrivane 07-03-2026 09-05) 2.txt"},
        {"/home/a/archive.tar.gz", 1, "/home/a/archive.tar (Scrivane 07-03-2026 09-05).txt"},
        {"/home/a/LISEZMOI", 1, "/home/a/LISEZMOI (Scrivane 07-03-2026 09-05).txt"},
        {"/home/a/.profil", 1, "/home/a/.profil (Scrivane 07-03-2026 09-05).txt"},
        {"/home/a.b/notes", 1, "/home/a.b/notes (Scrivane 07-03-2026 09-05).txt"},
        {"relatif.txt", 1, "relatif (Scrivane 07-03-2026 09-05).txt"},
        {"/h/caf\xE9.txt", 1, "/h/caf\xE9 (Scrivane 07-03-2026 09-05).txt"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(keptCopyPath(each.path, when, each.attempt), each.expected) << each.path;
    }
    // Called without an attempt, keptCopyPath gives the first attempt's name, with no number.
    EXPECT_EQ(keptCopyPath("/n.txt", {2027, 12, 31, 23, 59}), "/n (Scrivane 31-12-2027 23-59).txt");
}

}  // namespace
