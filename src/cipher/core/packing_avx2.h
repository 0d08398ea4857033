#pragma once
// Whole groups packed and unpacked eight at a time with AVX2, on processors
// that have it; each call does what it can and leaves the rest to the plain
// loops of packing.cpp.
#include <cstddef>

namespace cipher::avx2 {

// Packs groups of three bytes into four characters each; returns how many
// groups it did (none without AVX2), always leaving the last few.
std::size_t packGroups(const unsigned char* bytes, std::size_t groups, char* out);

// Unpacks groups of four characters into three bytes each, up to the first
// block holding a character outside the alphabet; returns how many it did.
std::size_t unpackGroups(const char* chars, std::size_t groups, unsigned char* out);

}  // namespace cipher::avx2
