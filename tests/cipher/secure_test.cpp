#include "cipher/core/secure.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "cipher/core/any_version.h"
#include "cipher/core/packing.h"
#include "cipher/core/recipe.h"
#include "cipher/core/secure_header.h"
#include "random_bytes.h"

namespace {

using namespace std::string_literals;
using cipher::secure::Limits;

// The smallest work Argon2id allows keeps these tests fast; the format
// stores it, and the default is checked once below.
constexpr Limits kFast{1, 8};
const std::string kAlphabet = ";<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kSealOverhead = cipher::secure::kHeaderSize + 16;

std::string secureText(const std::string& text, const std::string& password = "mot de passe") {
    return cipher::secure::encipher(text, password, kFast);
}

// A secure text whose header bytes were rewritten by `edit`, repacked as
// the encoder packs.
template <typename Edit>
std::string withEditedHeader(const std::string& secured, Edit edit) {
    const auto marker = cipher::secure::kMarker.size();
    std::string sealed = cipher::unpackPrintable(secured.substr(marker));
    edit(reinterpret_cast<unsigned char*>(sealed.data()));
    return std::string(cipher::secure::kMarker) + cipher::packPrintable(sealed);
}

void putLimits(unsigned char* header, Limits limits) {
    for (int i = 0; i < 4; ++i) {
        header[1 + i] = static_cast<unsigned char>(limits.operations >> (8 * i));
        header[5 + i] = static_cast<unsigned char>(limits.memoryKiB >> (8 * i));
    }
}

TEST(Secure, RoundTripsTextsOfEverySize) {
    std::mt19937 rng(21);
    std::string everyByte;
    for (int line = 0; line < 20; ++line) {
        everyByte += cipher_test::everyByteWithLines();
    }
    const std::string texts[] = {"",        "x",
                                 "\r\n",    "Premi\xE8re ligne\r\n\r\nDeuxi\xE8me \x80 ligne\r\n",
                                 everyByte, cipher_test::randomBytes(rng, 3'000'001)};
    for (const std::string& text : texts) {
        const std::string secured = secureText(text);
        ASSERT_TRUE(secured.starts_with("Scrivane:")) << text.size();
        const std::string body = secured.substr(9);
        EXPECT_EQ(body.find_first_not_of(kAlphabet), std::string::npos);
        EXPECT_EQ(body.size(), cipher::packedLength(kSealOverhead + text.size()));
        EXPECT_EQ(cipher::secure::decipher(secured, "mot de passe"), text) << text.size();
    }
}

TEST(Secure, SameTextAndPasswordNeverEncipherAlike) {
    EXPECT_NE(secureText("Rendez-vous"), secureText("Rendez-vous"));
}

TEST(Secure, WrongPasswordIsRefused) {
    const std::string secured = secureText("Rendez-vous \xE0 midi", "caf\xE9");
    for (const std::string& wrong : {"cafe"s, "Caf\xE9"s, "caf\xE9 "s, ""s, "caf"s}) {
        EXPECT_EQ(cipher::secure::decipher(secured, wrong), std::nullopt) << wrong;
    }
    EXPECT_EQ(cipher::secure::decipher(secured, "caf\xE9"), "Rendez-vous \xE0 midi");
}

// Every character of a secure text changed (in its low bit, in its high bit,
// to a character outside the alphabet), any character removed, and one
// added anywhere: none deciphers.
TEST(Secure, EveryChangedCharacterIsDetected) {
    const std::string secured = secureText("Cher Paul,");
    const auto alphabetAt = [](std::size_t value) { return kAlphabet[value % 64]; };
    for (std::size_t at = 0; at < secured.size(); ++at) {
        const std::size_t value = kAlphabet.find(secured[at]);  // npos in the marker
        for (const char c : {alphabetAt(value + 1), alphabetAt(value + 32), '{', ' '}) {
            std::string changed = secured;
            changed[at] = c;
            if (changed != secured) {
                ASSERT_EQ(cipher::secure::decipher(changed, "mot de passe"), std::nullopt)
                    << at << " " << c;
            }
        }
        const std::string shorter = secured.substr(0, at) + secured.substr(at + 1);
        ASSERT_EQ(cipher::secure::decipher(shorter, "mot de passe"), std::nullopt) << at;
        const std::string longer = secured.substr(0, at) + ";" + secured.substr(at);
        ASSERT_EQ(cipher::secure::decipher(longer, "mot de passe"), std::nullopt) << at;
    }
    EXPECT_EQ(cipher::secure::decipher(secured + ";", "mot de passe"), std::nullopt);
    EXPECT_EQ(cipher::secure::decipher(secured, "mot de passe"), "Cher Paul,");
}

TEST(Secure, CutAndEmptyTextsAreRefused) {
    const std::string secured = secureText("abc");
    for (std::size_t size = 0; size < secured.size(); ++size) {
        ASSERT_EQ(cipher::secure::decipher(secured.substr(0, size), "mot de passe"), std::nullopt)
            << size;
    }
    EXPECT_EQ(cipher::secure::decipher("Scrivane:", "mot de passe"), std::nullopt);
    EXPECT_EQ(cipher::secure::textLimits("Scrivane:"), std::nullopt);
}

TEST(Secure, HeaderKeepsTheLimitsItWasWrittenWith) {
    for (const Limits limits : {kFast, Limits{3, 64}, Limits{1, 1024}}) {
        const std::string secured = cipher::secure::encipher("abc", "pw", limits);
        EXPECT_EQ(cipher::secure::textLimits(secured), limits);
        EXPECT_EQ(cipher::secure::decipher(secured, "pw"), "abc");
    }
}

// The real program's cost: at least 64 MiB, stored, and read back.
TEST(Secure, DefaultLimitsAreStoredAndAccepted) {
    const Limits limits = cipher::secure::kDefaultLimits;
    EXPECT_GE(limits.memoryKiB, 64u * 1024);
    const std::string secured = cipher::secure::encipher("abc", "pw");
    EXPECT_EQ(cipher::secure::textLimits(secured), limits);
    EXPECT_EQ(cipher::secure::decipher(secured, "pw"), "abc");
}

TEST(Secure, AcceptsLimitsUpToAGigabyteAndFourTimesTheDefaultWork) {
    const Limits d = cipher::secure::kDefaultLimits;
    const struct {
        Limits limits;
        bool accepted;
    } cases[] = {
        {kFast, true},
        {d, true},
        {{4 * d.operations, d.memoryKiB}, true},
        {{4 * d.operations + 1, d.memoryKiB}, false},
        {{d.operations, 4 * d.memoryKiB}, true},  // 1 GiB, four times the default work
        {{d.operations + 1, 4 * d.memoryKiB}, false},
        {{4, 1u << 20}, false},  // 1 GiB and four passes: eight times
        {{1, (1u << 20) + 1}, false},
        {{0, 8}, false},
        {{1, 7}, false},
        {{0xFFFFFFFF, 8}, false},
        {{1, 0xFFFFFFFF}, false},
        {{0xFFFFFFFF, 0xFFFFFFFF}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cipher::secure::acceptableLimits(c.limits), c.accepted)
            << c.limits.operations << " " << c.limits.memoryKiB;
    }
    EXPECT_THROW(cipher::secure::encipher("abc", "pw", {1, 7}), std::invalid_argument);
}

// A header claiming what no release writes is refused before anything is
// allocated or derived: deriving a key with 4 TiB would throw instead.
TEST(Secure, AbsurdHeaderLimitsAreRefusedBeforeDerivingAKey) {
    const std::string secured = secureText("abc");
    for (const Limits absurd :
         {Limits{1, 0xFFFFFFFF}, Limits{0xFFFFFFFF, 1024}, Limits{0, 8}, Limits{4, 1u << 20}}) {
        const std::string edited =
            withEditedHeader(secured, [&](unsigned char* header) { putLimits(header, absurd); });
        EXPECT_EQ(cipher::secure::textLimits(edited), absurd);
        EXPECT_EQ(cipher::secure::decipher(edited, "mot de passe"), std::nullopt);
    }
    // Acceptable limits other than those written: the header is sealed too.
    const std::string raised = withEditedHeader(secured, [](unsigned char* header) {
        putLimits(header, {2, 8});
    });
    EXPECT_EQ(cipher::secure::decipher(raised, "mot de passe"), std::nullopt);
    const std::string unknownFormat =
        withEditedHeader(secured, [](unsigned char* header) { header[0] = 2; });
    EXPECT_EQ(cipher::secure::decipher(unknownFormat, "mot de passe"), std::nullopt);
    EXPECT_EQ(cipher::secure::textLimits(unknownFormat), std::nullopt);
}

// Legacy texts use only the characters ";" to "z": the marker's ":" is not
// one of them, so no legacy text, whatever its bytes, is taken for a secure
// one.
TEST(Secure, NoLegacyTextStartsWithTheMarker) {
    EXPECT_NE(std::string(cipher::secure::kMarker).find_first_not_of(kAlphabet), std::string::npos);
    std::mt19937 rng(23);
    for (const int version : {0, 1, 2, -1}) {
        for (std::size_t size = 0; size < 64; ++size) {
            const std::string text =
                size == 0 ? "\x17\xB6\x98\x3A"s : cipher_test::randomBytes(rng, size);
            const std::string legacy = cipher::encipher(text, "pw", version);
            ASSERT_FALSE(cipher::secure::isSecureText(legacy)) << legacy;
            const auto deciphered = cipher::decipherAny(legacy, "pw", version);
            ASSERT_TRUE(deciphered.has_value());
            EXPECT_EQ(deciphered->text, text);
            EXPECT_TRUE(deciphered->unchecked);
        }
    }
    // What the marker's letters alone start is legacy text.
    EXPECT_FALSE(cipher::secure::isSecureText("Scrivane;abc"));
    EXPECT_TRUE(cipher::decipherAny("Scrivane;abc", "pw", 2)->unchecked);
}

TEST(AnyVersion, SecureTextsDecipherWhateverVersionIsChosen) {
    const std::string secured = cipher::encipherAny("abc", "pw", cipher::kSecureVersion, kFast);
    ASSERT_TRUE(cipher::secure::isSecureText(secured));
    for (const int version : {0, 1, 2, 3, -1}) {
        const auto deciphered = cipher::decipherAny(secured, "pw", version);
        ASSERT_TRUE(deciphered.has_value()) << version;
        EXPECT_EQ(deciphered->text, "abc");
        EXPECT_FALSE(deciphered->unchecked);
        EXPECT_EQ(cipher::decipherAny(secured, "pW", version), std::nullopt) << version;
    }
}

TEST(AnyVersion, LegacyIndexesRunTheLegacyRecipes) {
    for (const int version : {0, 1, 2, -1, 4}) {
        EXPECT_EQ(cipher::encipherAny("abc", "pw", version, kFast),
                  cipher::encipher("abc", "pw", version));
    }
    // The secure version asked of a text without its marker: nothing to open.
    EXPECT_EQ(cipher::decipherAny(cipher::encipher("abc", "pw", 2), "pw", cipher::kSecureVersion),
              std::nullopt);
}

}  // namespace
