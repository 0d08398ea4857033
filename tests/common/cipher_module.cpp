/*
 * Keeps one process-wide text, password and seed, and runs each step of the cipher on them through
 * the state-free library functions. Each step reads the globals, calls one function and writes the
 * result back. The recipe steps also set `GeneratorSeed` to the seed that the library reports the
 * passes would leave.
 */
#include "cipher_module.h"

#include <span>

#include "cipher/core/generator.h"
#include "cipher/core/keystream.h"
#include "cipher/core/packing.h"
#include "cipher/core/recipe.h"

std::string CipherText;
std::string CipherPassword;
std::uint32_t GeneratorSeed = 0;

void RandomizeFromClock(int hour, int minute, int second, int millisecond) {
    GeneratorSeed = cipher::seedFromClock(hour, minute, second, millisecond);
}

// `cipher::randomBelow` steps the seed it is given, so each call advances `GeneratorSeed`.
std::uint32_t RandomBelow(std::uint32_t n) {
    return cipher::randomBelow(GeneratorSeed, n);
}

void SeedFromPassword() {
    GeneratorSeed = cipher::saltedSeed(CipherPassword, cipher::NoSalt);
}

void SeedFromSalted(const cipher::Salt& salt) {
    GeneratorSeed = cipher::saltedSeed(CipherPassword, salt);
}

void XorPass() {
    auto* data = reinterpret_cast<unsigned char*>(CipherText.data());
    // XORs the text in place and keeps the seed the keystream leaves.
    GeneratorSeed = cipher::xorKeystream(std::span(data, CipherText.size()), GeneratorSeed);
}

void PackPrintable() {
    CipherText = cipher::packPrintable(CipherText);
}

void UnpackPrintable() {
    CipherText = cipher::unpackPrintable(CipherText);
}

// The seed is taken from the plain text's size before `CipherText` is replaced by its packed form.
// `value_or` keeps the old seed when the index runs no passes.
void EncipherRecipe(int version) {
    const auto after = cipher::seedAfterPasses(CipherPassword, version, cipher::Direction::Encipher,
                                               CipherText.size());
    CipherText = cipher::encipher(CipherText, CipherPassword, version);
    GeneratorSeed = after.value_or(GeneratorSeed);
}

// The seed is taken from the unpacked size, the number of bytes the passes XOR.
void DecipherRecipe(int version) {
    std::string plain = cipher::decipher(CipherText, CipherPassword, version);
    const auto after =
        cipher::seedAfterPasses(CipherPassword, version, cipher::Direction::Decipher, plain.size());
    CipherText = std::move(plain);
    GeneratorSeed = after.value_or(GeneratorSeed);
}
