// No edit makes the text larger than the program reads back; a refused edit
// changes nothing.
#include <gtest/gtest.h>

#include <memory>

#include "cipher/core/decipher_key.h"
#include "text/core/text_document.h"

namespace {

// Limit 10 on an 8-byte text. The cases run in order on one document, so each starts from what the
// accepted ones left. The fourth case, "ab" to "xy", is the last accepted step, and the final undo
// takes back only that step, keeping the "ij" added by the first.
TEST(SizeLimit, EditsThatWouldPassTheLimitAreRefusedAndChangeNothing) {
    text::TextDocument document;
    document.setLargestSize(10);
    document.load("abcdefgh");
    struct Case {
        const char* what;
        std::size_t position;
        std::size_t removed;
        const char* inserted;
        bool refused;
    };
    // In the last case the text is "xycdefghij", 10 bytes; removing one byte and inserting a lone
    // LF that is stored as CR LF gives 10 - 1 + 2 = 11, one past the limit.
    for (const Case& c : {Case{"insertion up to the limit", 8, 0, "ij", false},
                          Case{"one byte past it", 10, 0, "k", true},
                          Case{"a replacement that grows past it", 0, 2, "xyz", true},
                          Case{"a replacement of the same size", 0, 2, "xy", false},
                          Case{"a lone break that becomes two bytes", 0, 1, "\n", true}}) {
        SCOPED_TRACE(c.what);
        const std::string before = document.text();
        const std::size_t revision = document.revision();
        if (c.refused) {
            EXPECT_THROW(document.replace(c.position, c.removed, c.inserted), text::TextTooLarge);
            EXPECT_EQ(document.text(), before);
            EXPECT_EQ(document.revision(), revision);
        } else {
            EXPECT_NO_THROW(document.replace(c.position, c.removed, c.inserted));
        }
    }
    EXPECT_EQ(document.text(), "xycdefghij");
    EXPECT_TRUE(document.undo());
    EXPECT_EQ(document.text(), "abcdefghij") << "the refused edits left no undo step";
}

// "ancien" is exactly the 6-byte limit, so the first load is accepted and the refused load must
// leave it in place.
TEST(SizeLimit, ALoadWhoseBreaksGrowPastTheLimitIsRefused) {
    text::TextDocument document;
    document.setLargestSize(6);
    document.load("ancien");
    EXPECT_THROW(document.load("a\nb\nc"), text::TextTooLarge) << "a\\r\\nb\\r\\nc is 7 bytes";
    EXPECT_EQ(document.text(), "ancien");
    // A default-constructed TextTooLarge carries the same message the text area tests expect as a
    // notice.
    EXPECT_EQ(std::string(text::TextTooLarge().what()),
              "Le texte d\xC3\xA9passerait la taille maximale de 512 Mo");
}

}  // namespace

namespace {

// An encryption refused for its size leaves the text deciphered, so it stays
// off the disk.
TEST(SizeLimit, ARefusedReplacementLeavesTheDecipheredMarkAsItWas) {
    // Limit 8. The first replacement is marked through the key set just before it. After
    // setDeciphered(nullptr) the mark is still reported, and the 9-byte replacement, one past the
    // limit, is refused without changing it. Here only the load of other text clears it.
    text::TextDocument document;
    document.setLargestSize(8);
    document.load("X;;Yz");
    document.setDeciphered(std::make_shared<const cipher::DecipherKey>("pw", 2));
    document.replace(0, document.size(), "clair");
    EXPECT_TRUE(document.deciphered());
    document.setDeciphered(nullptr);
    EXPECT_THROW(document.replace(0, document.size(), "X;;Yz;;;;"), text::TextTooLarge);
    EXPECT_TRUE(document.deciphered());
    document.replace(0, 0, "a");
    EXPECT_TRUE(document.deciphered()) << "the mark went with the refused replacement";
    document.load("autre");
    EXPECT_FALSE(document.deciphered());
}

}  // namespace
