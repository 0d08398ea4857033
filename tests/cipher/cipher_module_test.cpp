/*
 * Checks the cipher module's recipes and single steps, which share process-wide state: CipherText,
 * CipherPassword and GeneratorSeed. Each recipe must be undone by its decipher counterpart.
 * Version 0 must equal seeding from the password, one xor pass and packing, and version -1 only
 * packs. The fixture resets that state before each test because every step reads and writes it.
 */
#include "cipher_module.h"

#include <gtest/gtest.h>

#include "cipher_reference.h"

namespace {

// The module keeps process-wide state: every test starts from the state the
// program starts with.
class CipherModule : public ::testing::Test {
  protected:
    void SetUp() override {
        CipherText.clear();
        CipherPassword.clear();
        GeneratorSeed = 0;
    }
};

TEST_F(CipherModule, RecipeEnciphersAndDeciphersTheWorkingText) {
    CipherPassword = "pw";
    CipherText = "abc";
    EncipherRecipe(1);
    EXPECT_EQ(CipherText, "puuG");
    DecipherRecipe(1);
    EXPECT_EQ(CipherText, "abc");
    EXPECT_EQ(CipherPassword, "pw");
}

TEST_F(CipherModule, StepsOneByOneEqualTheRecipe) {
    CipherPassword = "pw";
    CipherText = "abc";
    SeedFromPassword();
    XorPass();
    PackPrintable();
    EXPECT_EQ(CipherText, "t<Pv");
    // The seed after the steps must equal the value that the reference xor pass returns when
    // seeded with HashRol7 of the password.
    const std::uint32_t afterSteps = GeneratorSeed;

    CipherText = "abc";
    EncipherRecipe(0);
    EXPECT_EQ(CipherText, "t<Pv");
    EXPECT_EQ(GeneratorSeed, afterSteps);
    std::string plain = "abc";
    EXPECT_EQ(afterSteps, cipher::reference::xorPass(plain, HashRol7("pw")));
}

TEST_F(CipherModule, SaltedStepsEqualTheRecipeOfVersion475) {
    CipherPassword = "pw";
    CipherText = "abc";
    for (const auto& salt : {cipher::SaltB1, cipher::SaltB2, cipher::SaltB3, cipher::SaltB4}) {
        SeedFromSalted(salt);
        XorPass();
    }
    PackPrintable();
    EXPECT_EQ(CipherText, "DmrI");
    UnpackPrintable();
    EXPECT_EQ(CipherText.size(), 3u);
}

TEST_F(CipherModule, NoVersionOnlyPacksAndLeavesTheGenerator) {
    GeneratorSeed = 5;
    CipherPassword = "pw";
    CipherText = "abc";
    EncipherRecipe(-1);
    EXPECT_EQ(CipherText, "\\]^P");
    DecipherRecipe(-1);
    EXPECT_EQ(CipherText, "abc");
    EXPECT_EQ(GeneratorSeed, 5u);
}

TEST_F(CipherModule, EmptyTextStaysEmpty) {
    CipherPassword = "pw";
    for (const int version : {0, 1, 2, -1}) {
        EncipherRecipe(version);
        EXPECT_EQ(CipherText, "");
        DecipherRecipe(version);
        EXPECT_EQ(CipherText, "");
    }
}

TEST_F(CipherModule, GeneratorDrawsFromTheSharedSeed) {
    RandomizeFromClock(0, 0, 0, 0);
    EXPECT_EQ(GeneratorSeed, 0u);
    EXPECT_EQ(RandomBelow(256), 0u);
    EXPECT_EQ(RandomBelow(256), 8u);
    RandomizeFromClock(12, 30, 15, 500);
    // 12:30:15.500 is 12*3600000 + 30*60000 + 15*1000 + 500 = 45015500 milliseconds.
    EXPECT_EQ(GeneratorSeed, 45015500u);
}

}  // namespace
