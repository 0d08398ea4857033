#pragma once
// The INI settings file, opened for one restore or one save: read once into
// memory, edited there, and written once, atomically, when released.
//
// Rules: section and key names match case-insensitively; blanks around keys
// and values do not count; a value in a matching pair of double or single
// quotes is read without them; a value is read with at most 2047 characters.
// A written key replaces the first matching key where it stands, or goes at
// the end of its section; a new section goes at the end of the file; every
// other line is kept. A section that appears twice counts as one (the first
// matching key wins, new keys join the first block). Lines end in CR LF; the
// file is written in code page 1252 when every character has a byte there,
// in UTF-8 otherwise, and a line that is not UTF-8 is read as code page 1252.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

// "Impossible d'écrire dans <path>", then " : " and the reason when known.
class SettingsWriteError : public std::runtime_error {
  public:
    explicit SettingsWriteError(const std::string& path, const std::string& reason = {});
};

// A text value as the settings store writes it: a value that both starts and
// ends with the same quote gets one more double quote at each end, so that
// reading gives it back whole.
std::string quoteForWrite(std::string_view value);

class SettingsFile {
  public:
    // Reads the file; a missing or unreadable file reads as empty.
    explicit SettingsFile(std::string path);

    const std::string& path() const { return path_; }

    std::string ReadText(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;
    void WriteText(std::string_view section, std::string_view key, std::string_view value);
    int ReadNumber(std::string_view section, std::string_view key, int defaultValue) const;
    void WriteNumber(std::string_view section, std::string_view key, int value);
    void WriteFlag(std::string_view section, std::string_view key, bool value);
    void ClearSection(std::string_view section);

    // Writes the changes, if any, in one atomic replacement of the file.
    // Throws SettingsWriteError; the file on disk is then unchanged. A file
    // that exists but could not be read is never overwritten.
    void Release();

    // The text the file would hold after Release, in UTF-8, and the bytes
    // Release writes.
    std::string contents() const;
    std::string fileBytes() const;

  private:
    struct Line {
        std::string text;
        enum Kind { Other, Header, Key } kind = Other;
        std::string name;  // section name of a header, key of a key line
    };
    static Line classify(std::string text);
    std::optional<std::size_t> findKey(std::string_view section, std::string_view key) const;
    std::optional<std::size_t> findHeader(std::string_view section) const;
    std::size_t blockEnd(std::size_t header) const;
    void load();

    std::string path_;
    std::vector<Line> lines_;
    bool unreadable_ = false;
    bool changed_ = false;
};

}  // namespace settings
