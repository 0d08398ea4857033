#include "passwords/core/password_length.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using passwords::readPasswordLength;

TEST(PasswordLength, ReadAsTheProgramReadsIntegers) {
    const struct {
        const char* text;
        int count;
        std::optional<std::string> boxText;
    } cases[] = {
        {"8", 8, std::nullopt},
        {"1", 1, std::nullopt},
        {"20", 20, std::nullopt},
        {" 12", 12, std::nullopt},
        {"+7", 7, std::nullopt},
        {"0x10", 16, std::nullopt},
        {"$FF", 255, std::nullopt},
        {"1000", 1000, std::nullopt},
        // Zero or less leaves the field empty and the box as typed.
        {"0", 0, std::nullopt},
        {"-5", 0, std::nullopt},
        {"-2147483648", 0, std::nullopt},
        {"0xFFFFFFFF", 0, std::nullopt},  // -1 in 32 bits
        // Not an integer: one character, and the box shows it.
        {"abc", 1, "1"},
        {"", 1, "1"},
        {" ", 1, "1"},
        {"2.5", 1, "1"},
        {"2,5", 1, "1"},
        {"12a", 1, "1"},
        {"12 ", 1, "1"},
        {"-", 1, "1"},
        {"99999999999", 1, "1"},  // beyond 32 bits
        // Above the cap: the cap, shown in the box.
        {"1001", 1000, "1000"},
        {"2147483647", 1000, "1000"},
        {"0x7FFFFFFF", 1000, "1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const passwords::PasswordLength length = readPasswordLength(c.text);
        EXPECT_EQ(length.count, c.count);
        EXPECT_EQ(length.boxText, c.boxText);
    }
}

}  // namespace
