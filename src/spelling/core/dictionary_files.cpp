/*
 * Finds the first French Hunspell .aff/.dic pair by trying each name in kNames against every
 * folder.
 */
#include "spelling/core/dictionary_files.h"

#include <filesystem>

namespace spelling {

namespace {

// The order of names decides the winner. Names form the outer loop, so fr_FR in any folder beats
// plain fr in the first folder.
constexpr const char* kNames[] = {"fr_FR", "fr", "fr_BE", "fr_CH", "fr_CA", "fr_LU"};

bool isFile(const std::string& path) {
    std::error_code error;
    // A filesystem error, such as denied access, counts as no file.
    return std::filesystem::is_regular_file(std::filesystem::u8path(path), error);
}

}  // namespace

std::vector<std::string> systemDictionaryFolders() {
    return {"/usr/share/hunspell", "/usr/share/myspell", "/usr/share/myspell/dicts"};
}

std::optional<DictionaryFiles> findFrenchDictionary(const std::vector<std::string>& folders) {
    for (const char* name : kNames) {
        for (const std::string& folder : folders) {
            const std::string stem = folder + "/" + name;
            DictionaryFiles files{stem + ".aff", stem + ".dic"};
            if (isFile(files.aff) && isFile(files.dic)) {
                return files;
            }
        }
    }
    return std::nullopt;
}

}  // namespace spelling
