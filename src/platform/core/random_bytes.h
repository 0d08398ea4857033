#pragma once
// The operating system's secure random source.
#include <span>

// Fills bytes from the system's source, waiting if it is not ready yet;
// false when the system refuses (what was filled then is not to be used).
bool systemRandomBytes(std::span<unsigned char> bytes);
