#pragma once
// Where the system keeps its French Hunspell dictionary.
#include <optional>
#include <string>
#include <vector>

namespace spelling {

struct DictionaryFiles {
    std::string aff;
    std::string dic;
};

// The folders Debian installs Hunspell dictionaries into.
std::vector<std::string> systemDictionaryFolders();

// The first French dictionary of the folders, France's own first; both files
// must exist.
std::optional<DictionaryFiles> findFrenchDictionary(const std::vector<std::string>& folders);

}  // namespace spelling
