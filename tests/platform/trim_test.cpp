/*
 * Runs both trims over one table: trimControls strips every byte from zero up to the space at
 * either end, trimBlanks only spaces and tabs, and neither strips the 0x7F byte or a byte above
 * it.
 */
#include "platform/core/trim.h"

#include <gtest/gtest.h>

namespace {

struct TrimCase {
    std::string_view text, controls, blanks;
};

TEST(Trim, ControlsTakeEverythingUpToTheSpaceBlanksOnlySpacesAndTabs) {
    for (const TrimCase& c : {
             TrimCase{"", "", ""},
             TrimCase{"  a b  ", "a b", "a b"},
             TrimCase{"\t a\t", "a", "a"},
             TrimCase{"\r\na\x01", "a", "\r\na\x01"},
             TrimCase{"\x7F"
                      "a",
                      "\x7F"
                      "a",
                      "\x7F"
                      "a"},
             TrimCase{" \xA0"
                      "a",
                      "\xA0"
                      "a",
                      "\xA0"
                      "a"},
             TrimCase{" \t\r\n", "", "\r\n"},
         }) {
        EXPECT_EQ(trimControls(c.text), c.controls) << c.text;
        // Inner control bytes stay in either trim, as the "a b" row keeps its middle space.
        EXPECT_EQ(trimBlanks(c.text), c.blanks) << c.text;
    }
}

}  // namespace
