/*
 * Reads and appends the user's word file. Reading trims each line, decodes it from UTF-8 and
 * converts it to code page 1252. A single bad line makes the whole list unusable, so it is never
 * half loaded. Appending converts the word to UTF-8 and first adds a line break if the file does
 * not end with one.
 */
#include "spelling/core/personal_list.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/core/cp1252.h"
#include "platform/core/utf8.h"

namespace spelling {

namespace {

bool isBlank(char c) {
    // '\r' is counted as a blank, so files with CRLF line ends read the same.
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trimmed(std::string_view line) {
    while (!line.empty() && isBlank(line.front())) {
        line.remove_prefix(1);
    }
    while (!line.empty() && isBlank(line.back())) {
        line.remove_suffix(1);
    }
    return line;
}

// The word of a line in code page 1252; nullopt when the line is no word.
std::optional<std::string> wordOf(std::string_view line) {
    const std::optional<std::u32string> chars = utf8::decode(line);
    if (!chars) {
        return std::nullopt;
    }
    std::string bytes;
    for (const char32_t ch : *chars) {
        const int byte = cp1252::fromUnicode(ch);
        // A negative value means code page 1252 has no byte for the character. Control characters,
        // including tab, and spaces make the line no word.
        if (byte < 0 || byte < 0x20 || byte == ' ') {
            return std::nullopt;
        }
        bytes.push_back(static_cast<char>(byte));
    }
    return bytes;
}

}  // namespace

PersonalWords readPersonalWords(const std::string& path) {
    const std::filesystem::path file = std::filesystem::u8path(path);
    std::error_code error;
    // Only a file known to be absent is an empty, usable list. If existence cannot be determined,
    // the function goes on to open the file, and a failed open makes the list unusable.
    if (!std::filesystem::exists(file, error) && !error) {
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    // A directory can be opened as a stream on some systems, so it is rejected explicitly.
    if (!in || std::filesystem::is_directory(file, error)) {
        return {{}, false};
    }
    PersonalWords list;
    std::string line;
    // Lines split on '\n' only; a trailing '\r' is removed by trimming.
    while (std::getline(in, line)) {
        const std::string_view text = trimmed(line);
        if (text.empty()) {
            continue;
        }
        const std::optional<std::string> word = wordOf(text);
        if (!word) {
            return {{}, false};
        }
        list.words.push_back(*word);
    }
    // bad() tells a read error apart from a normal end of file.
    if (in.bad()) {
        return {{}, false};
    }
    return list;
}

bool appendPersonalWord(const std::string& path, const std::string& word) {
    const std::filesystem::path file = std::filesystem::u8path(path);
    std::error_code error;
    // A failure to create the folder is not checked here; the later open then fails, and the
    // function returns false.
    std::filesystem::create_directories(file.parent_path(), error);
    // A last line written without its line break keeps its word.
    bool needsBreak = false;
    // An empty or missing file needs no leading break.
    if (std::ifstream in(file, std::ios::binary | std::ios::ate); in && in.tellg() > 0) {
        in.seekg(-1, std::ios::end);
        needsBreak = in.get() != '\n';
    }
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out << (needsBreak ? "\n" : "") << cp1252::toUtf8(word) << '\n';
    out.flush();
    // The stream state after flush also reports a failed write.
    return static_cast<bool>(out);
}

}  // namespace spelling
