#pragma once
// The module Cipher: one working text, one password and the generator's
// seed for the whole process. The caller fills CipherPassword and
// CipherText, runs one recipe and reads CipherText back. The work itself is
// done by the state-free functions of recipe.h, packing.h and keystream.h.
//
// The program does not use it: the dialog and the command-line tool call
// those functions with state of their own, and the password generator has
// its own source. Tests keep it to hold the steps one by one against the
// recipes, and to check that the windows leave this state alone.
#include <cstdint>
#include <string>
#include <string_view>

#include "cipher/core/hash.h"
#include "cipher/core/salts.h"

extern std::string CipherText;
extern std::string CipherPassword;
// The cipher's alone (passwords have a source of their own); starts at 0.
extern std::uint32_t GeneratorSeed;

// GeneratorSeed := milliseconds since midnight of the caller's UTC clock.
void RandomizeFromClock(int hour, int minute, int second, int millisecond);
// Steps GeneratorSeed; returns a value in 0 .. n - 1.
std::uint32_t RandomBelow(std::uint32_t n);

void SeedFromPassword();
void SeedFromSalted(const cipher::Salt& salt);
void XorPass();
void PackPrintable();
void UnpackPrintable();

// Version index 0, 1 or 2; any other index only packs or unpacks.
void EncipherRecipe(int version);
void DecipherRecipe(int version);

using cipher::HashRol5;
using cipher::HashRol7;
