#pragma once
// Upper-case folding of code page 1252, as the ANSI upper-case conversion does.
#include <string_view>

// The capital of a byte's character when code page 1252 holds a single such
// capital (é → É, ÿ → Ÿ, œ → Œ); any other byte (ß, µ, digits) is returned.
unsigned char AnsiUpper(unsigned char byte);

// Equal length and equal bytes once both sides are folded by AnsiUpper.
bool SameTextIgnoringCase(std::string_view a, std::string_view b);
