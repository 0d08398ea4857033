/*
 * Checks that decodeFile finds a file's encoding and break form and flags characters the code page
 * cannot hold, and that encodeFile writes an edited text back in that same form. A table of named
 * files fixes the load result and the saved bytes after one insertion each. Two exhaustive tests
 * cover every code page 1252 byte, read raw and written as UTF-8. A seeded property test builds
 * files of six kinds, makes one random TextDocument::replace, and requires the save to match the
 * original file everywhere outside the changed range, with the new bytes written out as
 * referenceBytes does.
 */
#include "text/core/file_form.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "latin1.h"
#include "platform/core/cp1252.h"
#include "text/core/text_document.h"

namespace {

using text::FileBreaks;
using text::FileEncoding;
using text::FileForm;

// Of these five forms, only kCp1252Crlf is one that isTextForm reports true for, as the table test
// checks for each case.
constexpr FileForm kCp1252Crlf{FileEncoding::Cp1252, FileBreaks::Crlf};
constexpr FileForm kCp1252Lf{FileEncoding::Cp1252, FileBreaks::Lf};
constexpr FileForm kUtf8Lf{FileEncoding::Utf8, FileBreaks::Lf};
constexpr FileForm kUtf8Crlf{FileEncoding::Utf8, FileBreaks::Crlf};
constexpr FileForm kMarkedCrlf{FileEncoding::Utf8WithMark, FileBreaks::Crlf};

// A file, what a load makes of it, one insertion, and the bytes saved.
struct FormCase {
    const char* name;
    // The raw bytes handed to decodeFile.
    std::string file;
    FileForm form;
    // Whether the load flags characters it cannot show. In every such case here the form is Cp1252
    // and the text keeps the file's UTF-8 bytes as they are, so a save writes them back unchanged.
    bool unshown;
    // The document text: code page 1252 bytes with every break made CR LF; a UTF-8 file's mark is
    // not in it, but a mark before bytes loaded as Cp1252 is.
    std::string text;
    // A byte offset into text, not into file: for the shell script, "#!/bin/sh\r\n" (11) plus
    // "echo bonjour" (12) gives 23, just before the last break.
    std::size_t at;
    std::string inserted;
    // What encodeFile writes for the edited text, mark and LF breaks put back when the form has
    // them.
    std::string saved;
};

// Texts in quotes below are UTF-8 as written; latin1() gives their code
// page 1252 bytes.
const std::vector<FormCase>& formCases() {
    // Files without breaks load as CR LF, and pure ASCII loads as code page 1252, not UTF-8. A
    // mixed-break file is saved with CR LF throughout, so its bytes change.
    static const std::vector<FormCase> cases = {
        {"shell script with LF", "#!/bin/sh\necho bonjour\n", kCp1252Lf, false,
         "#!/bin/sh\r\necho bonjour\r\n", 23, "!", "#!/bin/sh\necho bonjour!\n"},
        {"UTF-8 French letter", "Chère Amélie,\nÀ bientôt.\n", kUtf8Lf, false,
         latin1("Chère Amélie,\r\nÀ bientôt.\r\n"), 15, latin1("Été\r\n"),
         "Chère Amélie,\nÉté\nÀ bientôt.\n"},
        {"UTF-8 with a mark", "\xEF\xBB\xBFNoël\r\nfin", kMarkedCrlf, false, latin1("Noël\r\nfin"),
         9, "\r\n\x80 \xE0", "\xEF\xBB\xBFNoël\r\nfin\r\n€ à"},
        {"only a mark",
         "\xEF\xBB\xBF",
         {FileEncoding::Utf8WithMark, FileBreaks::Crlf},
         false,
         "",
         0,
         "a",
         "\xEF\xBB\xBF"
         "a"},
        {"narrow space U+202F", "Prix\xE2\x80\xAF: 5 €\n", kCp1252Lf, true,
         "Prix\xE2\x80\xAF: 5 \xE2\x82\xAC\r\n", 0, latin1("é"),
         "\xE9Prix\xE2\x80\xAF: 5 \xE2\x82\xAC\n"},
        {"emoji", "Salut \xF0\x9F\x98\x80\r\n", kCp1252Crlf, true, "Salut \xF0\x9F\x98\x80\r\n", 6,
         "!", "Salut !\xF0\x9F\x98\x80\r\n"},
        {"Cyrillic", "Мир", kCp1252Crlf, true, "Мир", 6, "\r\n", "Мир\r\n"},
        {"invalid UTF-8", "caf\xE9\nth\xE9\n", kCp1252Lf, false, "caf\xE9\r\nth\xE9\r\n", 6, "\r\n",
         "caf\xE9\n\nth\xE9\n"},
        {"a mark, then no UTF-8",
         "\xEF\xBB\xBF"
         "\xC3\xA9t\xC3\xA9 \xFF\n",
         kCp1252Lf, false,
         "\xEF\xBB\xBF"
         "\xC3\xA9t\xC3\xA9 \xFF\r\n",
         3, "a",
         "\xEF\xBB\xBF"
         "a\xC3\xA9t\xC3\xA9 \xFF\n"},
        {"a mark, then U+202F",
         "\xEF\xBB\xBF"
         "\xC3\xA9\xE2\x80\xAF\n",
         kCp1252Lf, true,
         "\xEF\xBB\xBF"
         "\xC3\xA9\xE2\x80\xAF\r\n",
         0, "",
         "\xEF\xBB\xBF"
         "\xC3\xA9\xE2\x80\xAF\n"},
        {"overlong form", "\xC0\xA9\r\n", kCp1252Crlf, false, "\xC0\xA9\r\n", 2, "x",
         "\xC0\xA9x\r\n"},
        {"mixed breaks made CR LF", "a\nb\r\nc\rd", kCp1252Crlf, false, "a\r\nb\r\nc\r\nd", 10, "x",
         "a\r\nb\r\nc\r\ndx"},
        {"ASCII alone", "plain\ntext\n", kCp1252Lf, false, "plain\r\ntext\r\n", 0, latin1("é"),
         "\xE9plain\ntext\n"},
        {"undefined byte as its C1 character", "\xC2\x81z", kUtf8Crlf, false, "\x81z", 1, "\x8D",
         "\xC2\x81\xC2\x8Dz"},
        {"empty file", "", kCp1252Crlf, false, "", 0, "a\r\nb", "a\r\nb"},
    };
    return cases;
}

}  // namespace

TEST(FileForm, NamedFilesLoadAndSaveInTheirForm) {
    for (const FormCase& c : formCases()) {
        SCOPED_TRACE(c.name);
        const text::DecodedFile decoded = text::decodeFile(c.file);
        EXPECT_EQ(decoded.found.form, c.form);
        EXPECT_EQ(decoded.found.hasUnshownCharacters, c.unshown);
        EXPECT_EQ(decoded.text, c.text);
        // The edit is made on a plain string, so only decodeFile and encodeFile are under test
        // here.
        std::string edited = decoded.text;
        edited.insert(c.at, c.inserted);
        EXPECT_EQ(text::encodeFile(edited, decoded.found.form), c.saved);
        EXPECT_EQ(text::isTextForm(c.form), c.form == kCp1252Crlf);
    }
}

TEST(FileForm, CodePage1252FileComesBackByteForByte) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        // Lone CR and LF are left out so that the one break is the CR LF added after; that keeps
        // the form Crlf and makes the text equal the file byte for byte (254 bytes plus 2).
        if (byte != '\r' && byte != '\n') {
            all += static_cast<char>(byte);
        }
    }
    all += "\r\n";
    const text::DecodedFile decoded = text::decodeFile(all);
    EXPECT_EQ(decoded.found.form, kCp1252Crlf);
    EXPECT_EQ(decoded.text, all);
    EXPECT_EQ(text::encodeFile(decoded.text, decoded.found.form), all);
}

// Every code page 1252 character written as UTF-8 is read back to its byte.
TEST(FileForm, EveryByteSurvivesUtf8) {
    std::string all;
    for (int byte = 0x80; byte < 256; ++byte) {
        all += static_cast<char>(byte);
    }
    const std::string file = cp1252::toUtf8(all);
    const text::DecodedFile decoded = text::decodeFile(file);
    // The file has no break, so it loads as CR LF, and no mark was written, so it is plain Utf8.
    EXPECT_EQ(decoded.found.form, kUtf8Crlf);
    EXPECT_EQ(decoded.text, all);
    EXPECT_EQ(text::encodeFile(decoded.text, decoded.found.form), file);
}

namespace {

// The property's reference: the bytes a text byte takes in a file of the
// given form, written out by hand.
std::string referenceBytes(std::string_view textBytes, FileForm form) {
    std::string out;
    for (std::size_t i = 0; i < textBytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(textBytes[i]);
        if (form.breaks == FileBreaks::Lf && byte == '\r') {
            continue;  // the text's CR always comes before an LF
        }
        const char32_t ch = cp1252::toUnicode(byte);
        if (form.encoding == FileEncoding::Cp1252 || ch < 0x80) {
            out += static_cast<char>(byte);
        } else if (ch < 0x800) {
            out += static_cast<char>(0xC0 | (ch >> 6));
            out += static_cast<char>(0x80 | (ch & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (ch >> 12));
            out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (ch & 0x3F));
        }
    }
    return out;
}

// The file offset of a text position: the mark's 3 bytes, if any, plus the written length of the
// text before it. In an Lf form, position 3 of "ab\r\ncd" gives "ab\n", so 3.
std::size_t fileOffset(std::string_view textBytes, std::size_t position, FileForm form) {
    const std::size_t mark = form.encoding == FileEncoding::Utf8WithMark ? 3 : 0;
    return mark + referenceBytes(textBytes.substr(0, position), form).size();
}

enum class Kind { RandomBytes, Cp1252Text, Utf8, Utf8WithMark, InvalidUtf8, Unshown };

struct GeneratedFile {
    std::string bytes;
    // Left empty for RandomBytes, so the test does not check that kind's encoding.
    std::optional<FileEncoding> encoding;  // when the kind makes it certain
    // Set only when a break was appended; a file without one gets a default break form, so the
    // test checks the form only when this is true.
    bool hasBreak = false;
};

class FileMaker {
  public:
    explicit FileMaker(unsigned seed) : random_(seed) {}

    // Makes zero to five body lines, each ending in lineBreak except that the last does so only on
    // a coin toss. No line contains CR or LF of its own, so every break in the file is of the one
    // kind asked for.
    GeneratedFile make(Kind kind, std::string_view lineBreak) {
        GeneratedFile file;
        const int lines = pick(0, 5);
        for (int line = 0; line < lines; ++line) {
            file.bytes += kind == Kind::RandomBytes ? randomLine() : wordLine(kind);
            if (line + 1 < lines || pick(0, 1) == 1) {
                file.bytes += lineBreak;
                file.hasBreak = true;
            }
        }
        file.bytes = wordLine(kind) + file.bytes;  // every kind shows itself at once
        if (kind == Kind::Utf8WithMark) {
            file.bytes = "\xEF\xBB\xBF" + file.bytes;
        }
        file.encoding = kind == Kind::Utf8           ? FileEncoding::Utf8
                        : kind == Kind::Utf8WithMark ? FileEncoding::Utf8WithMark
                        : kind == Kind::RandomBytes  ? std::nullopt
                                                     : std::optional(FileEncoding::Cp1252);
        return file;
    }

    // Both ends are included. The method is public because the test also draws edit positions and
    // insertion choices from the same seeded stream.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  private:
    std::string randomLine() {
        std::string line;
        for (int i = pick(0, 30); i > 0; --i) {
            // Starts as CR so that the loop draws at least once, and it redraws until the byte is
            // neither break byte.
            char byte = '\r';
            while (byte == '\r' || byte == '\n') {
                byte = static_cast<char>(pick(0, 255));
            }
            line += byte;
        }
        return line;
    }

    std::string wordLine(Kind kind) {
        static const char* const kWords[] = {"été", "la", "mer", "Noël", "\x80",
                                             "ça",  "à",  "x",   "île"};
        std::string line = latin1("déjà ") + "\x9C";  // an accent and the ligature œ
        for (int i = pick(0, 6); i > 0; --i) {
            line += latin1(kWords[pick(0, 8)]);
            line += ' ';
        }
        // Code page kinds keep the raw bytes; the others turn the line into UTF-8 first, then add
        // their telling ending.
        if (kind == Kind::Cp1252Text || kind == Kind::RandomBytes) {
            return line;
        }
        std::string utf8 = cp1252::toUtf8(line);
        if (kind == Kind::InvalidUtf8) {
            utf8 += "\xC3 ";  // a sequence cut short
        } else if (kind == Kind::Unshown) {
            utf8 += "\xE2\x80\xAF!";  // U+202F
        }
        return utf8;
    }

    std::mt19937 random_;
};

}  // namespace

// Load, one edit, save: every byte outside the edited place comes back as
// it was, and the edited place is written in the file's own form.
TEST(FileForm, OneEditKeepsEveryOtherByteInTheFilesForm) {
    const Kind kinds[] = {Kind::RandomBytes,  Kind::Cp1252Text,  Kind::Utf8,
                          Kind::Utf8WithMark, Kind::InvalidUtf8, Kind::Unshown};
    const std::string insertions[] = {"a", "\xE9", "\r\n", "\x80", "\x81", "x\r\ny", "\x9C"};
    // A fixed seed makes every run draw the same files and edits, so a failing round can be
    // replayed.
    FileMaker maker(2512);
    for (int round = 0; round < 3000; ++round) {
        const Kind kind = kinds[round % 6];
        // Each kind comes with CR LF in rounds 0 to 5, with LF in rounds 6 to 11, and so on, so
        // each of the six kinds meets each break style 250 times in 3000 rounds.
        const bool lf = (round / 6) % 2 == 1;
        const GeneratedFile file = maker.make(kind, lf ? "\n" : "\r\n");
        SCOPED_TRACE(testing::Message()
                     << "round " << round << ", file " << testing::PrintToString(file.bytes));

        const text::DecodedFile decoded = text::decodeFile(file.bytes);
        const FileForm form = decoded.found.form;
        if (file.encoding) {
            ASSERT_EQ(form.encoding, *file.encoding);
        }
        ASSERT_EQ(decoded.found.hasUnshownCharacters, kind == Kind::Unshown);
        if (file.hasBreak) {
            ASSERT_EQ(form.breaks, lf ? FileBreaks::Lf : FileBreaks::Crlf);
        }

        text::TextDocument document;
        document.load(decoded.text);
        const std::string before = document.text();
        // The position may fall between CR and LF and the removal may run past the end; replace
        // adjusts both, so the expectation is built from the returned ChangedRange and not from
        // what was asked for.
        const auto position =
            static_cast<std::size_t>(maker.pick(0, static_cast<int>(before.size())));
        const auto removed = static_cast<std::size_t>(maker.pick(0, 4));
        const text::ChangedRange changed =
            document.replace(position, removed, insertions[maker.pick(0, 6)]);
        const std::string after = document.text();

        // Both ends are measured in the text as it was before the edit, since the head and tail of
        // the original file must come back unchanged around the newly written bytes.
        const std::size_t headEnd = fileOffset(before, changed.position, form);
        const std::size_t tailStart = fileOffset(before, changed.position + changed.removed, form);
        const std::string expected =
            file.bytes.substr(0, headEnd) +
            referenceBytes(std::string_view(after).substr(changed.position, changed.inserted),
                           form) +
            file.bytes.substr(tailStart);
        ASSERT_EQ(text::encodeFile(after, form), expected);
    }
}
