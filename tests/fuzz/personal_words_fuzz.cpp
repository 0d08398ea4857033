// The personal word list as anyone may have left it, then a word of a text
// added to it as the spelling menu does. A usable list holds words only;
// once a word is added, the list is still usable, keeps its words and has
// the new one last.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_folder.h"
#include "fuzz_input.h"
#include "spelling/core/personal_list.h"
#include "spelling/core/word_scan.h"

namespace {

void checkWords(const spelling::PersonalWords& list) {
    for (const std::string& word : list.words) {
        require(!word.empty(), "no empty word");
        for (const char byte : word) {
            require(static_cast<unsigned char>(byte) > ' ', "no blank or control inside a word");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzFolder folder;
    FuzzInput input(data, size);
    const std::string text(input.piece());
    const std::string path = folder.file("mots.txt");
    FuzzFolder::write(path, input.rest());

    const spelling::PersonalWords before = spelling::readPersonalWords(path);
    checkWords(before);
    const auto words = spelling::wordsIn(text);
    if (!before.usable || words.empty()) {
        return 0;
    }
    const std::string word =
        text.substr(words.front().start, words.front().end - words.front().start);
    if (!spelling::isCheckable(word)) {
        return 0;
    }
    require(spelling::appendPersonalWord(path, word), "a word is added to a usable list");
    const spelling::PersonalWords after = spelling::readPersonalWords(path);
    std::vector<std::string> expected = before.words;
    expected.push_back(word);
    require(after.usable && after.words == expected, "an added word joins the words kept");
    return 0;
}
