#pragma once
// One password of the given length from a character set; empty for a length
// of 0 or less.
#include <string>

#include "passwords/core/character_set.h"
#include "passwords/core/random_source.h"

namespace passwords {

std::string drawPassword(int length, const CharacterSet& set, RandomSource& source);

}  // namespace passwords
