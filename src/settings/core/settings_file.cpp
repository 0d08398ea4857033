/*
 * Keeps an INI-style settings file as a list of classified lines, so edits preserve comments,
 * blank lines and the spelling of existing keys. The constructor loads the file once, removing a
 * leading kUtf8Mark and converting any line that is not valid UTF-8 from code page 1252. Reads and
 * writes then search lines_ for header and key lines by case-insensitive name. Writes change only
 * memory and set changed_; Release writes the file back and throws SettingsWriteError when it
 * cannot.
 */
#include "settings/core/settings_file.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/byte_file.h"
#include "platform/core/cp1252.h"
#include "platform/core/file_error.h"
#include "platform/core/integer_text.h"
#include "platform/core/trim.h"
#include "platform/core/utf8.h"
#include "settings/core/text_rules.h"

namespace settings {
namespace {

// ReadText cuts each value to this many characters with utf8::prefix.
constexpr std::size_t kMaxValueCharacters = 2047;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool isQuote(char c) {
    return c == '"' || c == '\'';
}

// A single quote character alone also passes, because its front and back are the same char.
bool startsAndEndsWithQuote(std::string_view value) {
    return !value.empty() && isQuote(value.front()) && value.front() == value.back();
}

bool quotedPair(std::string_view value) {
    // Requiring two characters keeps a lone quote as a value instead of stripping it to nothing.
    return value.size() >= 2 && startsAndEndsWithQuote(value);
}

// A value written on one line: line breaks would split the file's lines.
std::string oneLine(std::string_view value) {
    std::string line(value);
    // Both CR and LF become spaces, so "a\r\nb" turns into "a  b".
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return line;
}

// CRLF, a lone CR and a lone LF all end a line. A final line end adds no empty line, while
// "a\n\nb" gives three lines.
std::vector<std::string> splitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        if (bytes[at] != '\r' && bytes[at] != '\n')
            continue;
        lines.emplace_back(bytes.substr(start, at - start));
        // A CR followed by LF counts as one line end.
        if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n')
            ++at;
        start = at + 1;
    }
    if (start < bytes.size())
        lines.emplace_back(bytes.substr(start));
    return lines;
}

// A line's code page 1252 bytes, when it has them and they read back as the
// same line: bytes that would pass for UTF-8 would not.
std::optional<std::string> codePageLine(std::string_view line) {
    std::string bytes;
    bool ascii = true;
    for (std::size_t pos = 0; pos < line.size();) {
        const std::optional<char32_t> ch = utf8::decodeAt(line, pos);
        // Every character must exist in code page 1252; one that does not, or a position that does
        // not decode, keeps the whole line in UTF-8.
        const int byte = ch ? cp1252::fromUnicode(*ch) : -1;
        if (byte < 0)
            return std::nullopt;
        ascii = ascii && byte < 0x80;
        bytes += static_cast<char>(byte);
    }
    // A non-ASCII result that is itself valid UTF-8 would be read back as UTF-8 and change its
    // characters, so such a line stays in UTF-8. Pure ASCII lines always qualify.
    if (!ascii && utf8::isValid(bytes))
        return std::nullopt;
    return bytes;
}

// The file's bytes as the reader will take them: bytes that start with the
// byte-order mark, in either encoding, get one more, since it drops one.
std::string markedForReading(std::string text) {
    // Load removes one leading kUtf8Mark, so doubling it keeps a first line that really begins
    // with those bytes intact.
    if (text.starts_with(kUtf8Mark))
        text.insert(0, kUtf8Mark);
    return text;
}

bool isBlankLine(std::string_view text) {
    return trimBlanks(text).empty();
}

}  // namespace

SettingsWriteError::SettingsWriteError(const std::string& path, const std::string& reason)
    : std::runtime_error("Impossible d'écrire dans " + path +
                         (reason.empty() ? "" : " : " + reason)) {}

std::string quoteForWrite(std::string_view value) {
    // A value that already begins and ends with the same quote gets an extra pair, because
    // ReadText strips one pair: 'x' is written as "'x'" and reads back as 'x'.
    if (startsAndEndsWithQuote(value))
        return concat({"\"", value, "\""});
    return std::string(value);
}

SettingsFile::SettingsFile(std::string path) : path_(std::move(path)) {
    load();
}

void SettingsFile::load() {
    std::error_code missing;
    // A file known not to exist leaves the list empty; when existence cannot be checked, the read
    // below decides.
    if (!std::filesystem::exists(path_, missing) && !missing)
        return;
    std::string bytes;
    try {
        bytes = readFileBytes(path_);
    } catch (const std::exception&) {
        // An unreadable existing file is marked, so Release refuses to overwrite it with only this
        // session's keys.
        unreadable_ = true;
        return;
    }
    std::string_view view = bytes;
    if (view.substr(0, kUtf8Mark.size()) == kUtf8Mark)
        view.remove_prefix(kUtf8Mark.size());
    for (std::string& text : splitLines(view)) {
        // Lines are decoded one at a time, so a file may mix UTF-8 lines with code page 1252
        // lines.
        if (!utf8::isValid(text))
            text = cp1252::toUtf8(text);
        lines_.push_back(classify(std::move(text)));
    }
}

// A line whose trimmed text starts with '[' is a header, and one holding '=' is a key. Any other
// text is kept as-is for writing back, and only headers and keys get a name.
SettingsFile::Line SettingsFile::classify(std::string text) {
    Line line;
    line.text = std::move(text);
    const std::string_view trimmed = trimBlanks(line.text);
    if (!trimmed.empty() && trimmed.front() == '[') {
        // A header missing its "]" still names its section.
        const std::string_view inside = trimmed.substr(1);
        // For example, "[Main" names Main and "[ Main ] x" also names Main.
        line.kind = Line::Header;
        line.name = std::string(trimBlanks(inside.substr(0, inside.find(']'))));
        return line;
    }
    const std::size_t equals = trimmed.find('=');
    if (equals != std::string_view::npos) {
        line.kind = Line::Key;
        line.name = std::string(trimBlanks(trimmed.substr(0, equals)));
    }
    return line;
}

std::optional<std::size_t> SettingsFile::findHeader(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == Line::Header && sameName(lines_[i].name, section))
            return i;
    }
    return std::nullopt;
}

// Returns the index one past the section's last line: the next header, or the end of the list.
std::size_t SettingsFile::blockEnd(std::size_t header) const {
    std::size_t end = header + 1;
    while (end < lines_.size() && lines_[end].kind != Line::Header)
        ++end;
    return end;
}

std::optional<std::size_t> SettingsFile::findKey(std::string_view section,
                                                 std::string_view key) const {
    // Keys before the first header belong to no section. When a section's header appears twice,
    // both blocks are searched and the first match wins.
    bool inSection = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.kind == Line::Header)
            inSection = sameName(line.name, section);
        if (inSection && line.kind == Line::Key && sameName(line.name, key))
            return i;
    }
    return std::nullopt;
}

std::string SettingsFile::ReadText(std::string_view section, std::string_view key,
                                   std::string_view defaultValue) const {
    const auto at = findKey(section, key);
    if (!at)
        return std::string(defaultValue);
    const std::string& text = lines_[*at].text;
    // Everything after the first '=' is the value, so "a=b=c" reads "b=c".
    std::string_view value = trimBlanks(std::string_view(text).substr(text.find('=') + 1));
    // One pair of matching quotes is removed: "'x'" reads as x, while a mismatched pair is kept.
    if (quotedPair(value))
        value = value.substr(1, value.size() - 2);
    return std::string(utf8::prefix(value, kMaxValueCharacters));
}

void SettingsFile::WriteText(std::string_view section, std::string_view key,
                             std::string_view value) {
    // Set first, so even rewriting the same value makes Release write the file.
    changed_ = true;
    if (const auto at = findKey(section, key)) {
        // The key keeps its spelling; only the value changes.
        lines_[*at] = classify(concat({lines_[*at].name, "=", oneLine(value)}));
        return;
    }
    Line line = classify(concat({key, "=", oneLine(value)}));
    if (const auto header = findHeader(section)) {
        std::size_t end = blockEnd(*header);
        // The new key goes after the section's last non-blank line, so blank lines separating
        // sections stay below it.
        while (end > *header + 1 && isBlankLine(lines_[end - 1].text))
            --end;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(end), std::move(line));
        return;
    }
    // A new section is separated from earlier text by one blank line, unless the list is empty or
    // already ends with a blank line.
    if (!lines_.empty() && !isBlankLine(lines_.back().text))
        lines_.push_back(classify(""));
    lines_.push_back(classify(concat({"[", section, "]"})));
    lines_.push_back(std::move(line));
}

int SettingsFile::ReadNumber(std::string_view section, std::string_view key,
                             int defaultValue) const {
    // Longer than "0x" and starting with it (either case): hexadecimal.
    const std::string text = ReadText(section, key, "");
    // "0x1F" reads as 31, while "0x" alone goes to decimal parsing and so to the default.
    // Unparsable text gives defaultValue.
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const auto number = hex ? readHex32(std::string_view(text).substr(2)) : readDecimal32(text);
    return number.value_or(defaultValue);
}

void SettingsFile::WriteNumber(std::string_view section, std::string_view key, int value) {
    WriteText(section, key, std::to_string(value));
}

void SettingsFile::WriteFlag(std::string_view section, std::string_view key, bool value) {
    WriteText(section, key, value ? "1" : "0");
}

void SettingsFile::ClearSection(std::string_view section) {
    // Loops because a section may have several header blocks; each one is removed with its lines.
    while (const auto header = findHeader(section)) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*header),
                     lines_.begin() + static_cast<std::ptrdiff_t>(blockEnd(*header)));
        changed_ = true;
    }
}

std::string SettingsFile::contents() const {
    std::string text;
    // Every line, the last one too, ends with CRLF.
    for (const Line& line : lines_)
        text.append(line.text).append("\r\n");
    return text;
}

// In code page 1252 when every line fits, as older copies of the program
// read it; in UTF-8 as a whole otherwise.
std::string SettingsFile::fileBytes() const {
    std::string bytes;
    for (const Line& line : lines_) {
        const std::optional<std::string> codePage = codePageLine(line.text);
        // One line outside code page 1252 switches the whole file to UTF-8, so the written file
        // never mixes encodings.
        if (!codePage) {
            bytes = contents();
            break;
        }
        bytes.append(*codePage).append("\r\n");
    }
    return markedForReading(std::move(bytes));
}

void SettingsFile::Release() {
    // An unchanged file is never rewritten.
    if (!changed_)
        return;
    if (unreadable_)
        throw SettingsWriteError(path_, "le fichier existant n'a pas pu être lu");
    try {
        writeFileBytes(path_, fileBytes());
    } catch (const FileError& error) {
        throw SettingsWriteError(path_, error.reason());
    }
    // Cleared only after a successful write, so a failed Release can be called again.
    changed_ = false;
}

}  // namespace settings
