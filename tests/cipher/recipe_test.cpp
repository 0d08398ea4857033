/*
 * Checks the legacy recipes against stored vectors, against the plain pass-by-pass reference and
 * against themselves. Enciphering maps each 3 bytes to 4 of the 64 characters ";" to "z", and
 * deciphering must undo it byte for byte, zero bytes and line breaks included. Salted seeds, the
 * generator state after the passes and the multi-seed keystream are checked one by one, so a
 * mismatch points at a single step.
 */
#include "cipher/core/recipe.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "cipher/core/generator.h"
#include "cipher/core/hash.h"
#include "cipher/core/keystream.h"
#include "cipher/core/salts.h"
#include "cipher_reference.h"
#include "random_bytes.h"

namespace {

using namespace std::string_literals;

// Besides 0 to 2, -1 and 3 go through the round-trip and reference checks below.
const int kVersions[] = {0, 1, 2, -1, 3};

// Stored texts must keep deciphering: these were computed once by a separate
// plain implementation written from the algorithm in Python (hashes, one
// generator step per byte and per pass, packing group by group), whose
// generator and hashes reproduce the published values (seeds 1, 134775814,
// 3698175007; HashRol7("abc") = 1601891; HashRol5("abc") = 102563).
TEST(Recipe, FixedVectorsOfEveryVersion) {
    // The s suffix keeps the bytes after the embedded zero, where a plain literal would stop.
    // These 16 bytes give 16 + (16 + 2) / 3 = 22 characters, the length of each vector below.
    const std::string lines = "Caf\xE9\r\nl\xE0-bas \x80\x00\xFF"s;
    const struct {
        int version;
        std::string text, password, enciphered;
    } cases[] = {
        {0, "abc", "pw", "t<Pv"},
        {1, "abc", "pw", "puuG"},
        {2, "abc", "pw", "DmrI"},
        {-1, "abc", "pw", R"(\]^P)"},
        {0, lines, "caf\xE9", R"(=\sEnvk`_JoVbgz`biKWg[)"},
        {1, lines, "caf\xE9", R"(pY`_=<xnn<QVs];re_SM@K)"},
        {2, lines, "caf\xE9", R"(OmLG^V^i??\T>@^Nlvehw;)"},
        {-1, lines, "caf\xE9", R"(>\aPdHEkg[hW]\nP[;;Czk)"},
    };
    // Each vector is checked both ways, so a change that only breaks the deciphering of stored
    // texts is caught too.
    for (const auto& c : cases) {
        EXPECT_EQ(cipher::encipher(c.text, c.password, c.version), c.enciphered) << c.version;
        EXPECT_EQ(cipher::decipher(c.enciphered, c.password, c.version), c.text) << c.version;
    }
}

TEST(Recipe, RoundTripKeepsEveryByteAndLineBreak) {
    // 2000 copies of 288 bytes (256 byte values plus 16 CR LF pairs) make 576000 bytes.
    std::string text;
    for (int line = 0; line < 2000; ++line) {
        text += cipher_test::everyByteWithLines();
    }
    for (const int version : kVersions) {
        const std::string enciphered = cipher::encipher(text, "mot de passe", version);
        // Four characters per three bytes, rounded up: 576000 bytes give 576000 + 192000 = 768000
        // characters, and 10 bytes would give 14.
        EXPECT_EQ(enciphered.size(), text.size() + (text.size() + 2) / 3);
        EXPECT_EQ(enciphered.find_first_not_of(
                      ";<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz"),
                  std::string::npos);
        EXPECT_EQ(cipher::decipher(enciphered, "mot de passe", version), text) << version;
        // The legacy recipes take no random input, so the same text and password give the same
        // characters again.
        EXPECT_EQ(cipher::encipher(text, "mot de passe", version), enciphered) << "not repeatable";
    }
}

TEST(Recipe, MatchesThePlainPassByPassComputation) {
    std::mt19937 rng(7);
    for (const int version : kVersions) {
        // Sizes 0 to 100 cover every remainder of the 3-byte grouping, and the password length
        // runs from 1 to 9 bytes with the size.
        for (std::size_t size = 0; size <= 100; ++size) {
            const std::string text = cipher_test::randomBytes(rng, size);
            const std::string password = cipher_test::randomBytes(rng, 1 + size % 9);
            const std::string enciphered = cipher::reference::encipher(text, password, version);
            ASSERT_EQ(cipher::encipher(text, password, version), enciphered) << version << size;
            // Random bytes, most of them outside the alphabet, must decipher exactly as the
            // reference does rather than fail.
            const std::string junk = cipher_test::randomBytes(rng, size);
            ASSERT_EQ(cipher::decipher(junk, password, version),
                      cipher::reference::decipher(junk, password, version))
                << version << size;
        }
    }
}

// Long texts go through in chunks and wide blocks: their seams, and
// characters outside the alphabet amid valid ones, must not show.
TEST(Recipe, LongTextsMatchThePlainComputationAcrossChunks) {
    std::mt19937 rng(9);
    // Sizes one below, at and one above 12288, and one far past it, put the end of the text on a
    // boundary and beside it.
    for (const std::size_t size : {12287u, 12288u, 12289u, 40001u}) {
        const std::string text = cipher_test::randomBytes(rng, size);
        for (const int version : {0, 2}) {
            std::string enciphered = cipher::encipher(text, "pw", version);
            ASSERT_EQ(enciphered, cipher::reference::encipher(text, "pw", version)) << size;
            // 0xE9 lies above "z", so the first, middle and last of these positions hold
            // characters outside the alphabet.
            for (const std::size_t at : {std::size_t{5}, size / 2, size - 1}) {
                enciphered[at] = static_cast<char>(0xE9);
            }
            ASSERT_EQ(cipher::decipher(enciphered, "pw", version),
                      cipher::reference::decipher(enciphered, "pw", version))
                << size;
        }
    }
}

TEST(Recipe, WrongPasswordOrVersionGivesOtherBytesSilently) {
    const std::string text = "Rendez-vous \xE0 midi\r\n";
    const std::string enciphered = cipher::encipher(text, "secret", 2);
    // A one-letter change of password, or another version, yields different bytes of the same
    // length, with no error to tell them from a right decryption.
    EXPECT_NE(cipher::decipher(enciphered, "secreT", 2), text);
    EXPECT_NE(cipher::decipher(enciphered, "secret", 1), text);
    EXPECT_EQ(cipher::decipher(enciphered, "secret", 1).size(), text.size());
}

TEST(Recipe, OneChangedPasswordCharacterChangesEverySaltedSeed) {
    for (const int version : {1, 2}) {
        // Every salt of versions 1 and 2 must carry a change in the password's last byte into its
        // seed.
        for (const cipher::Salt& salt : cipher::versionSalts(version)) {
            EXPECT_NE(cipher::saltedSeed("password", salt), cipher::saltedSeed("passwore", salt));
        }
    }
}

TEST(Recipe, PasswordAndSaltHashAsOneString) {
    // The seed is the hash of the password with the salt's text appended, as one string. Which
    // hash is used depends on the salt, and NoSalt hashes the password alone.
    EXPECT_EQ(cipher::saltedSeed("pw", cipher::SaltA1), cipher::HashRol7("pwKp%"));
    EXPECT_EQ(cipher::saltedSeed("pw", cipher::SaltB4), cipher::HashRol5("pwhT8w-e"));
    EXPECT_EQ(cipher::saltedSeed("pw", cipher::NoSalt), cipher::HashRol7("pw"));
}

TEST(Recipe, LeavesTheGeneratorWhereTheLastPassEnds) {
    const std::string text = "0123456789";
    for (const auto direction : {cipher::Direction::Encipher, cipher::Direction::Decipher}) {
        // Version 2 ends on SaltB4 when enciphering and on SaltB1 when deciphering, so each
        // direction has its own last pass.
        const cipher::Salt& last =
            direction == cipher::Direction::Encipher ? cipher::SaltB4 : cipher::SaltB1;
        std::string plain = text;
        // xorPass returns the generator state after one pass over the bytes; seedAfterPasses must
        // reach the same state from the length alone.
        const std::uint32_t expected =
            cipher::reference::xorPass(plain, cipher::saltedSeed("pw", last));
        EXPECT_EQ(cipher::seedAfterPasses("pw", 2, direction, text.size()), expected);
    }
    // Version -1 enciphers, but it has no pass state to report, so the result is empty.
    EXPECT_FALSE(cipher::seedAfterPasses("pw", -1, cipher::Direction::Encipher, 10).has_value());
}

TEST(Keystream, AnyNumberOfSeedsEqualsOnePassEach) {
    std::mt19937 rng(11);
    const std::uint32_t seeds[] = {1, 0xFFFFFFFF, 42, 7, 123456, 99};
    // Sizes around 64, and zero seeds, cover partial blocks and the case where the bytes stay
    // unchanged.
    for (std::size_t size : {0u, 1u, 63u, 64u, 65u, 200u, 1000u}) {
        for (std::size_t count = 0; count <= 6; ++count) {
            std::string fast = cipher_test::randomBytes(rng, size);
            std::string plain = fast;
            // A single call applies every seed's keystream, and it must equal one xorPass per
            // seed, in order, for the first count seeds.
            cipher::xorKeystreams(
                std::span(reinterpret_cast<unsigned char*>(fast.data()), fast.size()),
                std::span(seeds, count));
            for (std::size_t s = 0; s < count; ++s) {
                cipher::reference::xorPass(plain, seeds[s]);
            }
            ASSERT_EQ(fast, plain) << size << " bytes, " << count << " seeds";
        }
    }
}

}  // namespace
