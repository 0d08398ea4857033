// Case folding, the two case commands' tables, ROT13 and the word
// separators, each checked for every byte value.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "byte_texts.h"

#include "editor/core/ansi_case.h"
#include "editor/core/lower_capitals.h"
#include "editor/core/non_word_chars.h"
#include "editor/core/not_found_notice.h"
#include "editor/core/rott13.h"
#include "editor/core/u_conv.h"
#include "latin1.h"

namespace {

// Any byte missing from the map must come back unchanged.
TEST(AnsiUpper, FoldsToTheCapitalsCodePage1252Holds) {
    std::map<int, int> expected;
    for (int c = 'a'; c <= 'z'; ++c)
        expected[c] = c - 32;
    for (int c = 0xE0; c <= 0xFE; ++c) {
        if (c != 0xF7)
            expected[c] = c - 32;  // à → À ... þ → Þ, not ÷
    }
    expected[0x9A] = 0x8A;  // š → Š
    expected[0x9C] = 0x8C;  // œ → Œ
    expected[0x9E] = 0x8E;  // ž → Ž
    expected[0xFF] = 0x9F;  // ÿ → Ÿ
    for (int c = 0; c < 256; ++c) {
        int want = expected.count(c) ? expected[c] : c;  // ß, µ, ƒ and the rest stay
        EXPECT_EQ(AnsiUpper(static_cast<unsigned char>(c)), want) << "byte " << c;
    }
}

// Bytes are compared one by one after folding, so texts of different lengths never match: "ß" is
// not "SS".
TEST(SameTextIgnoringCase, ComparesFoldedBytes) {
    EXPECT_TRUE(SameTextIgnoringCase("ABC", "abc"));
    EXPECT_TRUE(SameTextIgnoringCase(latin1("été"), latin1("ÉTÉ")));
    EXPECT_TRUE(SameTextIgnoringCase("", ""));
    EXPECT_FALSE(SameTextIgnoringCase("ab", "abc"));
    EXPECT_FALSE(SameTextIgnoringCase(latin1("ß"), "SS"));
}

// Every entry not listed, from a to z or in a row, must be 0.
TEST(UpperNoAccentTable, HoldsExactlyTheListedEntries) {
    std::map<int, int> expected;
    for (int c = 'a'; c <= 'z'; ++c)
        expected[c] = c - 32;
    const std::map<int, std::vector<int>> rows = {
        {'C', {199, 231}},
        {'E', {201, 232, 233, 234, 235}},
        {'I', {236, 237, 238, 239}},
        {'N', {209, 241}},
        {'O', {214, 242, 243, 244, 246}},
        {'U', {220, 249, 250, 251, 252}},
        {'A', {224, 225, 226, 228, 229}},
        {'Y', {255}},
        {' ', {179, 180, 191, 192, 193, 194, 195, 196, 197, 217, 218}},  // Ä, Å as spaces
    };
    // Each row is read backwards: every byte listed in it maps to the row's key.
    for (const auto& [entry, bytes] : rows) {
        for (int b : bytes)
            expected[b] = entry;
    }
    const auto& table = UpperNoAccentTable();
    for (int c = 0; c < 256; ++c) {
        int want = expected.count(c) ? expected[c] : 0;
        EXPECT_EQ(table[static_cast<size_t>(c)], want) << "byte " << c;
    }
}

TEST(UpperNoAccent, ConvertsInPlace) {
    // Bytes without a table entry, such as 0x80, the "ãõæøýß" row and an embedded NUL, pass
    // through unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {latin1("Été à Noël"), "ETE A NOEL"},
        {latin1("Ärger"), " RGER"},
        {latin1("Ça coûte 5 ") + "\x80", "CA COUTE 5 \x80"},
        {latin1("ãõæøýß"), latin1("ãõæøýß")},
        {std::string("a\0b", 3), std::string("A\0B", 3)},
    };
    // The pair is bound by value, so converting in place changes only the copy.
    for (auto [text, want] : cases) {
        UpperNoAccent(text);
        EXPECT_EQ(text, want);
    }
}

TEST(LowerPlainCapitals, LowersOnlyAToZ) {
    // Byte c is read back at index c, so the 256 values are taken in order.
    std::string bytes = allBytes();
    LowerPlainCapitals(bytes);
    for (int c = 0; c < 256; ++c) {
        int want = (c >= 'A' && c <= 'Z') ? c + 32 : c;
        EXPECT_EQ(static_cast<unsigned char>(bytes[static_cast<size_t>(c)]), want) << "byte " << c;
    }
    std::string text = latin1("Été à Noël");
    LowerPlainCapitals(text);
    // Only N changes: É lies outside A to Z.
    EXPECT_EQ(text, latin1("Été à noël"));
}

TEST(Rot13Text, TurnsPlainLettersOnly) {
    EXPECT_EQ(Rot13Text(latin1("Bonjour, Zoé !")), latin1("Obawbhe, Mbé !"));
    EXPECT_EQ(Rot13Text("AMNZamnz\r\n09"), "NZAMnzam\r\n09");
    EXPECT_EQ(Rot13Text(""), "");
    const std::string bytes = allBytes();
    const std::string once = Rot13Text(bytes);
    for (int c = 0; c < 256; ++c) {
        bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        // Each letter changes and every other byte stays; applying it twice gives the bytes back,
        // since 13 + 13 = 26.
        EXPECT_EQ(once[static_cast<size_t>(c)] != bytes[static_cast<size_t>(c)], letter) << c;
    }
    EXPECT_EQ(Rot13Text(once), bytes);
}

TEST(NonWordChars, OnlyDigitsAndPlainLettersMakeWords) {
    int wordChars = 0;
    for (int c = 0; c < 256; ++c) {
        bool word = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        EXPECT_EQ(isNonWordChar(static_cast<unsigned char>(c)), !word) << "byte " << c;
        wordChars += word;
    }
    // 10 digits and 26 letters in each case make 62 word characters; every other byte separates
    // words.
    EXPECT_EQ(wordChars, 62);
}

TEST(NotFoundNotice, QuotesTheFindText) {
    // The quotes are written even around an empty find text.
    EXPECT_EQ(NotFoundNotice("abc"), latin1("Expression non trouvée : \"abc\"."));
    EXPECT_EQ(NotFoundNotice(""), latin1("Expression non trouvée : \"\"."));
}

}  // namespace
