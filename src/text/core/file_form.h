#pragma once
// A text file's own form: its encoding and its line breaks. In memory a
// text is always code page 1252 bytes with CR LF breaks; only the file's
// bytes differ, and a file read in its form is written back in it.
//
// Read as UTF-8: a valid UTF-8 file that holds at least one multi-byte
// sequence (a leading byte-order mark counts) and whose every character has
// a code page 1252 byte. Written with LF: a file that has an LF and no CR
// anywhere. Everything else, and every new file, is code page 1252 with
// CR LF, byte for byte.
#include <string>
#include <string_view>

namespace text {

enum class FileEncoding { Cp1252, Utf8, Utf8WithMark };
enum class FileBreaks { Crlf, Lf };

struct FileForm {
    FileEncoding encoding = FileEncoding::Cp1252;
    FileBreaks breaks = FileBreaks::Crlf;
    friend bool operator==(const FileForm&, const FileForm&) = default;
};

// What a file's bytes told. hasUnshownCharacters: the file is valid UTF-8
// with a character code page 1252 lacks; it is then read byte for byte and
// written back as it was.
struct FormFound {
    FileForm form;
    bool hasUnshownCharacters = false;
};

// One pass over the bytes; a code page 1252 file with accents is known for
// one at its first accent, so only its breaks are looked for further.
FormFound recogniseForm(std::string_view fileBytes);

// The file's bytes as the text holds them (code page 1252, CR LF breaks),
// and the form they were found in.
struct DecodedFile {
    std::string text;
    FormFound found;
};
DecodedFile decodeFile(std::string fileBytes);

// True when the text's bytes are the file's bytes (code page 1252, CR LF):
// a save can then write the text where it lies.
bool isTextForm(FileForm form);

// The text (code page 1252, CR LF breaks) as the bytes of a file in form.
std::string encodeFile(std::string_view text, FileForm form);

}  // namespace text
