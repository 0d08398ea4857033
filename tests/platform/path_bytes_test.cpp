// File names as bytes through QString: any name comes back the same.
#include "platform/ui/path_bytes.h"

#include <gtest/gtest.h>

namespace {

TEST(PathBytes, AnyNameComesBackTheSame) {
    std::string everyByte;
    for (int byte = 1; byte < 256; ++byte) {
        everyByte += static_cast<char>(byte);
    }
    const std::string names[] = {
        "/home/a/notes.txt",
        "/home/a/caf\xC3\xA9 \xF0\x9F\x98\x80.txt",  // UTF-8, four bytes included
        "/home/a/caf\xE9.txt",                       // Latin-1
        "/a/\xED\xB2\x80",                           // an encoded surrogate, not UTF-8
        "/a/\xC3",                                   // cut short
        "ligne\nsuite",
        everyByte,
    };
    for (const std::string& name : names) {
        EXPECT_EQ(localPath(fromLocalPath(name)), name);
    }
}

TEST(PathBytes, UTF8NamesAreTheirCharacters) {
    EXPECT_EQ(fromLocalPath("/a/caf\xC3\xA9.txt"), QString::fromUtf8("/a/caf\xC3\xA9.txt"));
    EXPECT_EQ(localPath(QString::fromUtf8("/a/\xE2\x82\xAC")), "/a/\xE2\x82\xAC");
    const QString latin1 = fromLocalPath("caf\xE9");
    EXPECT_EQ(latin1.size(), 4);
    EXPECT_EQ(latin1[3].unicode(), 0xDCE9);
}

}  // namespace
