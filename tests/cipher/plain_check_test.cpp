#include "cipher/core/plain_check.h"

#include <gtest/gtest.h>

#include <string>

#include "cipher/core/recipe.h"

namespace {

using namespace std::string_literals;

std::string withControls(std::size_t size, std::size_t controls, char control = '\x01') {
    std::string s(size, 'a');
    for (std::size_t i = 0; i < controls; ++i) {
        s[i * 7 % size] = control;
    }
    return s;
}

TEST(PlainCheck, ZeroBytesOrMoreThanOnePercentOfControlsAreNotText) {
    const struct {
        std::string bytes;
        bool text;
    } cases[] = {
        {"", true},
        {"abc", true},
        {"\t\r\n\t\r\n", true},                  // tab, CR and LF are text
        {"Caf\xE9 \x80\x81\x8D\x9D\xFF", true},  // high bytes are text
        {"a\0b"s, false},
        {std::string(5000, 'a') + '\0', false},  // a single zero anywhere
        {withControls(100, 1), true},            // 1 % exactly
        {withControls(100, 2), false},
        {withControls(99, 1), false},  // just over 1 %
        {withControls(1000, 10, '\x1F'), true},
        {withControls(1000, 11, '\x1F'), false},
        {withControls(1000, 11, '\x7F'), false},  // DEL is a control
        {withControls(1000, 11, '\x1B'), false},
        {"\x01", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cipher::looksLikeText(c.bytes), c.text) << c.bytes.size();
    }
}

// A right decryption of a text someone wrote passes; a wrong password or
// version does not. The legacy vectors' lines hold a zero byte: a binary
// text enciphered on purpose, which may be asked about.
TEST(PlainCheck, RightLegacyDecryptionsPassAndWrongOnesDoNot) {
    std::string letter;
    for (int i = 0; i < 40; ++i) {
        letter += "Cher Paul,\r\n\tJe t'\xE9\x63ris \xE0 propos du \x80 pr\xEAt\xE9.\r\n";
    }
    const struct {
        std::string text, password;
        bool text_like;
    } cases[] = {
        {"abc", "pw", true},
        {"Caf\xE9\r\nl\xE0-bas \x80\x00\xFF"s, "caf\xE9", false},
        {letter, "mot de passe", true},
    };
    for (const int version : {0, 1, 2}) {
        for (const auto& c : cases) {
            const std::string enciphered = cipher::encipher(c.text, c.password, version);
            EXPECT_EQ(cipher::looksLikeText(cipher::decipher(enciphered, c.password, version)),
                      c.text_like)
                << version;
        }
        const std::string enciphered = cipher::encipher(letter, "mot de passe", version);
        EXPECT_FALSE(cipher::looksLikeText(cipher::decipher(enciphered, "mot de pass", version)));
        EXPECT_FALSE(
            cipher::looksLikeText(cipher::decipher(enciphered, "mot de passe", (version + 1) % 3)));
    }
}

}  // namespace
