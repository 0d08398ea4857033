#include "text/core/file_form.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/core/cp1252.h"
#include "platform/core/utf8.h"
#include "text/core/line_breaks.h"

namespace text {

namespace {

constexpr std::string_view kMark = "\xEF\xBB\xBF";
constexpr std::uint64_t kHighBits = 0x8080808080808080u;
// A word's first byte is its lowest.
static_assert(std::endian::native == std::endian::little);

std::uint64_t word(const char* at) {
    std::uint64_t value = 0;
    std::memcpy(&value, at, sizeof value);
    return value;
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// One UTF-8 sequence at data[0], of at most `left` bytes: its character and
// length, or a length of 0 when it is not UTF-8 (overlong forms,
// surrogates, values past U+10FFFF and cut sequences are not).
struct Sequence {
    char32_t ch = 0;
    std::size_t length = 0;
};

Sequence sequenceAt(const unsigned char* data, std::size_t left) {
    const unsigned char lead = data[0];
    if (lead < 0xC2 || lead > 0xF4) {
        return {};
    }
    if (lead < 0xE0) {
        if (left < 2 || !isContinuation(data[1])) {
            return {};
        }
        return {(static_cast<char32_t>(lead & 0x1F) << 6) | (data[1] & 0x3F), 2};
    }
    if (lead < 0xF0) {
        if (left < 3 || !isContinuation(data[1]) || !isContinuation(data[2])) {
            return {};
        }
        const char32_t ch = (static_cast<char32_t>(lead & 0x0F) << 12) |
                            (static_cast<char32_t>(data[1] & 0x3F) << 6) | (data[2] & 0x3F);
        const bool valid = ch >= 0x800 && (ch < 0xD800 || ch > 0xDFFF);
        return valid ? Sequence{ch, 3} : Sequence{};
    }
    if (left < 4 || !isContinuation(data[1]) || !isContinuation(data[2]) ||
        !isContinuation(data[3])) {
        return {};
    }
    const char32_t ch = (static_cast<char32_t>(lead & 0x07) << 18) |
                        (static_cast<char32_t>(data[1] & 0x3F) << 12) |
                        (static_cast<char32_t>(data[2] & 0x3F) << 6) | (data[3] & 0x3F);
    const bool valid = ch >= 0x10000 && ch <= 0x10FFFF;
    return valid ? Sequence{ch, 4} : Sequence{};
}

// A two- or three-byte sequence from the four bytes at hand, without a
// branch on its length, which a text rich in accents and punctuation mixes
// unpredictably; anything else gives a length of 0, for sequenceAt.
inline Sequence shortSequence(std::uint32_t bytes) {
    const std::uint32_t lead = bytes & 0xFF;
    const std::uint32_t second = (bytes >> 8) & 0x3F;
    const std::uint32_t third = (bytes >> 16) & 0x3F;
    // All ones for a three-byte lead, else none: both readings are made and
    // the mask picks one.
    const std::uint32_t three = 0u - static_cast<std::uint32_t>(lead >= 0xE0);
    const std::uint32_t ch = ((((lead & 0x0F) << 12) | (second << 6) | third) & three) |
                             ((((lead & 0x1F) << 6) | second) & ~three);
    const std::uint32_t continuations = bytes & (0xC000u | (0xC00000u & three));
    const std::uint32_t expected = 0x8000u | (0x800000u & three);
    const std::uint32_t smallest = 0x80u | (0x800u & three);
    const std::uint32_t valid = static_cast<std::uint32_t>(continuations == expected) &
                                static_cast<std::uint32_t>(lead >= 0xC2) &
                                static_cast<std::uint32_t>(lead < 0xF0) &
                                static_cast<std::uint32_t>(ch >= smallest) &
                                static_cast<std::uint32_t>(ch - 0xD800u > 0x7FFu);
    return {ch, valid * (2 + (three & 1))};
}

// How far a walk over UTF-8 went: it stops at the end, at the first byte
// that is no UTF-8, or, when it writes, at the first character without a
// code page 1252 byte.
struct Walk {
    std::size_t read = 0;
    std::size_t written = 0;
    bool multiByte = false;
    bool unshown = false;  // a character without a byte was met
    bool notUtf8 = false;  // stopped at a byte that is no UTF-8
};

// With kWrite, each character's byte is written at target[written], target
// being the source's own buffer: never ahead of the reading, so the file's
// bytes become the text's where they lie, as a character never takes more
// room as one byte. Without, target is null.
template <bool kWrite>
Walk walkUtf8(const char* source, char* target, std::size_t size, std::size_t from) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(source);
    const std::int16_t* const byteOf = cp1252::byteTable();
    // Local counts: the writes through a char pointer could otherwise touch
    // them, for all the compiler knows, and it would reload them each time.
    Walk walk;
    std::size_t in = from;
    std::size_t out = 0;
    bool multiByte = false;
    const auto stop = [&](bool notUtf8) {
        walk.multiByte = multiByte;
        walk.read = in;
        walk.written = out;
        walk.notUtf8 = notUtf8;
        return walk;
    };
    while (in < size) {
        // Away from the end, runs of ASCII and two- or three-byte characters
        // that fit go the short way; the word that holds a run holds, most
        // often, the character after it too.
        while (in + 16 <= size) {
            const std::uint64_t eight = word(source + in);
            const std::uint64_t high = eight & kHighBits;
            const std::size_t run =
                high == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(high)) / 8;
            if constexpr (kWrite) {
                // A whole word may be written only where it overwrites
                // nothing still to be read.
                if (in == out || in - out >= 8) {
                    std::memcpy(target + out, &eight, sizeof eight);
                } else {
                    std::memmove(target + out, source + in, run);
                }
            }
            in += run;
            out += run;
            if (run == 8) {
                continue;
            }
            std::uint32_t four = static_cast<std::uint32_t>(eight >> (run * 8));
            if (run > 4) {
                std::memcpy(&four, source + in, sizeof four);
            }
            const Sequence sequence = shortSequence(four);
            const int byte = byteOf[sequence.ch & 0xFFFF];
            if (sequence.length == 0 || byte < 0) {
                break;
            }
            multiByte = true;
            if constexpr (kWrite) {
                target[out] = static_cast<char>(byte);
            }
            ++out;
            // The length from the lead byte alone, not from the checks
            // above: the next word's address then waits for less.
            in += 2 + static_cast<std::size_t>((four & 0xFF) >= 0xE0);
        }
        if (in >= size) {
            break;
        }
        // One step the long way: near the end, a four-byte sequence, a
        // character without a byte, or no UTF-8.
        if (bytes[in] < 0x80) {
            if constexpr (kWrite) {
                target[out] = source[in];
            }
            ++out;
            ++in;
            continue;
        }
        const Sequence sequence = sequenceAt(bytes + in, size - in);
        if (sequence.length == 0) {
            return stop(true);
        }
        multiByte = true;
        const int byte = sequence.ch < 0x10000 ? byteOf[sequence.ch] : -1;
        if (byte < 0) {
            walk.unshown = true;
            if constexpr (kWrite) {
                return stop(false);
            }
        }
        if constexpr (kWrite) {
            target[out] = static_cast<char>(byte);
        }
        ++out;
        in += sequence.length;
    }
    return stop(false);
}

// The UTF-8 form of each byte from 0x80 on.
const std::array<std::string, 128>& utf8OfHighBytes() {
    static const std::array<std::string, 128> table = [] {
        std::array<std::string, 128> forms;
        for (int byte = 0x80; byte < 0x100; ++byte) {
            forms[byte - 0x80] = utf8::encode(cp1252::toUnicode(static_cast<unsigned char>(byte)));
        }
        return forms;
    }();
    return table;
}

// A walk that wrote and then met what ends UTF-8 reading: the bytes it
// turned into the text's go back to UTF-8, which gives exactly the file's
// bytes again, since only the one valid form of each character was taken.
void undoWalk(std::string& bytes, const Walk& walk, std::string_view mark) {
    if (walk.written == walk.read || walk.written == 0) {
        return;  // nothing moved
    }
    const std::array<std::string, 128>& highForms = utf8OfHighBytes();
    std::string restored;
    restored.reserve(bytes.size());
    restored += mark;
    for (std::size_t i = 0; i < walk.written; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            restored += static_cast<char>(byte);
        } else {
            restored += highForms[byte - 0x80];
        }
    }
    restored.append(bytes, walk.read, std::string::npos);
    bytes = std::move(restored);
}

// CR, LF and CR LF pairs, counted in one pass in blocks short enough for
// one-byte counts, which the compiler compares many bytes at a time.
struct BreakTally {
    std::size_t carriageReturns = 0;
    std::size_t lineFeeds = 0;
    std::size_t pairs = 0;
};

BreakTally tallyBreaks(std::string_view text) {
    constexpr std::size_t kBlock = 128;
    const auto* data = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    BreakTally tally;
    std::size_t i = 0;
    for (; i + kBlock + 1 <= size; i += kBlock) {
        unsigned char cr = 0;
        unsigned char lf = 0;
        unsigned char pairs = 0;
        for (std::size_t j = 0; j < kBlock; ++j) {
            const unsigned char isCr = data[i + j] == '\r' ? 1 : 0;
            const unsigned char nextIsLf = data[i + j + 1] == '\n' ? 1 : 0;
            cr = static_cast<unsigned char>(cr + isCr);
            lf = static_cast<unsigned char>(lf + (data[i + j] == '\n' ? 1 : 0));
            pairs = static_cast<unsigned char>(pairs + (isCr & nextIsLf));
        }
        tally.carriageReturns += cr;
        tally.lineFeeds += lf;
        tally.pairs += pairs;
    }
    for (; i < size; ++i) {
        tally.carriageReturns += data[i] == '\r' ? 1 : 0;
        tally.lineFeeds += data[i] == '\n' ? 1 : 0;
        tally.pairs += data[i] == '\r' && i + 1 < size && data[i + 1] == '\n' ? 1 : 0;
    }
    return tally;
}

FileBreaks breaksOf(const BreakTally& tally) {
    return tally.carriageReturns == 0 && tally.lineFeeds > 0 ? FileBreaks::Lf : FileBreaks::Crlf;
}

bool hasLoneBreaks(const BreakTally& tally) {
    return tally.carriageReturns != tally.pairs || tally.lineFeeds != tally.pairs;
}

FileEncoding utf8Encoding(bool marked) {
    return marked ? FileEncoding::Utf8WithMark : FileEncoding::Utf8;
}

}  // namespace

FormFound recogniseForm(std::string_view fileBytes) {
    const bool marked = fileBytes.starts_with(kMark);
    const Walk walk =
        walkUtf8<false>(fileBytes.data(), nullptr, fileBytes.size(), marked ? kMark.size() : 0);
    const bool valid = !walk.notUtf8;
    FormFound found;
    found.form.breaks = breaksOf(tallyBreaks(fileBytes));
    if (valid && !walk.unshown && (walk.multiByte || marked)) {
        found.form.encoding = utf8Encoding(marked);
    }
    found.hasUnshownCharacters = valid && walk.unshown;
    return found;
}

// The file's characters are decoded in the pass that checks them; a file
// that turns out not to be UTF-8 is put back as it was.
DecodedFile decodeFile(std::string fileBytes) {
    const bool marked = fileBytes.starts_with(kMark);
    const std::string_view mark = marked ? kMark : std::string_view();
    const Walk walk =
        walkUtf8<true>(fileBytes.data(), fileBytes.data(), fileBytes.size(), mark.size());
    FormFound found;
    if (!walk.notUtf8 && !walk.unshown && (walk.multiByte || marked)) {
        fileBytes.resize(walk.written);
        found.form.encoding = utf8Encoding(marked);
    } else {
        undoWalk(fileBytes, walk, mark);
        if (walk.unshown) {
            found.hasUnshownCharacters =
                !walkUtf8<false>(fileBytes.data(), nullptr, fileBytes.size(), walk.read).notUtf8;
        }
    }
    const BreakTally tally = tallyBreaks(fileBytes);
    found.form.breaks = breaksOf(tally);
    if (hasLoneBreaks(tally)) {
        fileBytes = withCrlfBreaks(fileBytes);
    }
    return {std::move(fileBytes), found};
}

bool isTextForm(FileForm form) {
    return form == FileForm{};
}

// Runs of bytes that stay as they are go out whole; a byte from 0x80 on
// becomes its UTF-8 form, and a CR before LF is dropped, as the form asks.
std::string encodeFile(std::string_view text, FileForm form) {
    const bool utf8 = form.encoding != FileEncoding::Cp1252;
    const bool lf = form.breaks == FileBreaks::Lf;
    std::string out;
    out.reserve(text.size() + (utf8 ? text.size() / 8 + kMark.size() : 0));
    if (form.encoding == FileEncoding::Utf8WithMark) {
        out += kMark;
    }
    const std::array<std::string, 128>& highForms = utf8OfHighBytes();
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool converted = utf8 && byte >= 0x80;
        const bool dropped = lf && byte == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        if (!converted && !dropped) {
            continue;
        }
        out.append(text.substr(start, i - start));
        if (converted) {
            out += highForms[byte - 0x80];
        }
        start = i + 1;
    }
    out.append(text.substr(start));
    return out;
}

}  // namespace text
