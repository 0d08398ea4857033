#pragma once
// The Hunspell dictionary of a pair of .aff/.dic files.
#include <memory>
#include <string>

#include "spelling/core/dictionary.h"

namespace spelling {

// Throws std::runtime_error when the files cannot be read or their encoding
// is not one this program can convert code page 1252 into.
std::unique_ptr<Dictionary> openHunspellDictionary(const std::string& affPath,
                                                   const std::string& dicPath);

}  // namespace spelling
