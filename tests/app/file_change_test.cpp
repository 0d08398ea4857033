/*
 * Checks fileChange, which compares how a file looked when it was read with how it looks now and
 * answers Same, Changed or Gone. A FileLook pairs a kind (File, Missing or Unknown) with a
 * FileIdentity. A difference in any one of the identity fields the cases vary (device, inode,
 * size, modified) is a change. An Unknown look on either side gives Same.
 */
#include "app/core/file_change.h"

#include <gtest/gtest.h>

namespace {

using Kind = FileLook::Kind;

const FileIdentity kRead{8, 1234, 16, 1700000000000000000};

// Copies kRead with one field, chosen by pointer to member, set to value. Each case then differs
// from the remembered identity in that field only.
FileIdentity with(std::uint64_t FileIdentity::*field, std::uint64_t value) {
    FileIdentity changed = kRead;
    changed.*field = value;
    return changed;
}

struct Case {
    const char* what;
    FileLook remembered;
    FileLook now;
    FileChange expected;
};

TEST(FileChange, EachWayAFileCanChange) {
    FileIdentity touched = kRead;
    touched.modified += 1;
    // Missing then File is Changed and File then Missing is Gone. A side that could not be looked
    // at (Unknown) is not taken as a change in either direction.
    const Case cases[] = {
        {"untouched", {Kind::File, kRead}, {Kind::File, kRead}, FileChange::Same},
        {"rewritten, longer",
         {Kind::File, kRead},
         {Kind::File, with(&FileIdentity::size, 17)},
         FileChange::Changed},
        {"rewritten, same size", {Kind::File, kRead}, {Kind::File, touched}, FileChange::Changed},
        {"replaced by a rename",
         {Kind::File, kRead},
         {Kind::File, with(&FileIdentity::inode, 99)},
         FileChange::Changed},
        {"on another device",
         {Kind::File, kRead},
         {Kind::File, with(&FileIdentity::device, 9)},
         FileChange::Changed},
        {"deleted or moved away", {Kind::File, kRead}, {Kind::Missing, {}}, FileChange::Gone},
        {"made where there was none",
         {Kind::Missing, {}},
         {Kind::File, kRead},
         FileChange::Changed},
        {"still none", {Kind::Missing, {}}, {Kind::Missing, {}}, FileChange::Same},
        {"cannot be looked at now", {Kind::File, kRead}, {Kind::Unknown, {}}, FileChange::Same},
        {"could not be looked at then", {Kind::Unknown, {}}, {Kind::File, kRead}, FileChange::Same},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(fileChange(each.remembered, each.now), each.expected) << each.what;
    }
}

}  // namespace
