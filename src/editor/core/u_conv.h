#pragma once
// Capitals without accents, for "Minuscules en Majuscules".
#include <array>
#include <string>

// One entry per byte: 0 keeps the byte, anything else replaces it.
using UpperNoAccentTableType = std::array<unsigned char, 256>;

// Built on first use, once per process, and never changed afterwards.
const UpperNoAccentTableType& UpperNoAccentTable();

// Replaces in place every byte whose table entry is non-zero.
void UpperNoAccent(std::string& buffer);
