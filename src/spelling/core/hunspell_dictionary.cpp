/*
 * Puts a Hunspell object behind the Dictionary interface. Words are converted from code page 1252
 * into the dictionary's own encoding, and suggestions are converted back. The constructor accepts
 * only UTF-8 and ISO 8859-1 or -15 dictionaries and throws on any other. A word that cannot be
 * converted counts as correct, gets no suggestions and is never added.
 */
#include "spelling/core/hunspell_dictionary.h"

#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "platform/core/cp1252.h"
#include "platform/core/utf8.h"

namespace spelling {

namespace {

enum class Encoding { Utf8, Latin1 };

std::optional<Encoding> encodingNamed(std::string name) {
    // Names are compared in upper case, so "utf-8" and "Utf8" both match.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (name == "UTF-8" || name == "UTF8") {
        return Encoding::Utf8;
    }
    if (name == "ISO8859-1" || name == "ISO-8859-1" || name == "ISO8859-15" ||
        name == "ISO-8859-15") {
        return Encoding::Latin1;
    }
    return std::nullopt;
}

// Bytes 0x80-0x9F are no letters in Latin-1: a word holding one cannot be
// in such a dictionary.
std::optional<std::string> toDictionary(std::string_view word, Encoding encoding) {
    if (encoding == Encoding::Utf8) {
        // With UTF-8, every code page byte has a character, so the conversion is always attempted.
        return cp1252::toUtf8(word);
    }
    const bool outside = std::any_of(word.begin(), word.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 && byte < 0xA0;
    });
    return outside ? std::nullopt : std::optional<std::string>(word);
}

// A suggestion the code page cannot hold is no use in the text.
std::optional<std::string> fromDictionary(const std::string& word, Encoding encoding) {
    // Latin-1 suggestions go back byte for byte.
    if (encoding == Encoding::Latin1) {
        return word;
    }
    // A suggestion that is not valid UTF-8, or that holds a character with no code page byte, is
    // dropped whole rather than cut short.
    const std::optional<std::u32string> chars = utf8::decode(word);
    if (!chars) {
        return std::nullopt;
    }
    std::string bytes;
    for (const char32_t ch : *chars) {
        const int byte = cp1252::fromUnicode(ch);
        if (byte < 0) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<char>(byte));
    }
    return bytes;
}

class HunspellDictionary : public Dictionary {
  public:
    HunspellDictionary(const std::string& aff, const std::string& dic)
        : hunspell_(aff.c_str(), dic.c_str()) {
        // The encoding is read from the loaded .aff file, once the member has been built from both
        // paths.
        const std::optional<Encoding> encoding = encodingNamed(hunspell_.get_dict_encoding());
        if (!encoding) {
            throw std::runtime_error("unsupported dictionary encoding " +
                                     hunspell_.get_dict_encoding());
        }
        encoding_ = *encoding;
    }

    bool isCorrect(std::string_view word) override {
        const std::optional<std::string> converted = toDictionary(word, encoding_);
        // An unconvertible word is reported correct, so it is never flagged in the text.
        return !converted || hunspell_.spell(*converted);
    }

    std::vector<std::string> suggestions(std::string_view word, std::size_t limit) override {
        std::vector<std::string> found;
        const std::optional<std::string> converted = toDictionary(word, encoding_);
        if (!converted) {
            return found;
        }
        // Every suggestion is looked at, even after the limit is reached. The first copy of a
        // duplicate keeps its rank, so the order stays best first.
        for (const std::string& suggestion : hunspell_.suggest(*converted)) {
            const std::optional<std::string> bytes = fromDictionary(suggestion, encoding_);
            if (found.size() < limit && bytes &&
                std::find(found.begin(), found.end(), *bytes) == found.end()) {
                found.push_back(*bytes);
            }
        }
        return found;
    }

    void accept(std::string_view word) override {
        if (const std::optional<std::string> converted = toDictionary(word, encoding_)) {
            // The word is added only to this Hunspell object in memory, so it lasts for the run.
            hunspell_.add(*converted);
        }
    }

  private:
    Hunspell hunspell_;
    Encoding encoding_ = Encoding::Utf8;
};

}  // namespace

std::unique_ptr<Dictionary> openHunspellDictionary(const std::string& affPath,
                                                   const std::string& dicPath) {
    // Hunspell reports missing files only on its standard error, and then
    // knows no word at all.
    std::error_code error;
    // Both paths are checked before Hunspell is constructed. Any status error counts as
    // unreadable.
    for (const std::string& path : {affPath, dicPath}) {
        if (!std::filesystem::is_regular_file(std::filesystem::u8path(path), error)) {
            throw std::runtime_error("cannot read " + path);
        }
    }
    return std::make_unique<HunspellDictionary>(affPath, dicPath);
}

}  // namespace spelling
