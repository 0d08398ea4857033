#include "text/core/file_form.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/core/cp1252.h"
#include "platform/core/utf8.h"
#include "text/core/line_breaks.h"

namespace text {

namespace {

constexpr std::string_view kMark = "\xEF\xBB\xBF";
constexpr std::uint64_t kHighBits = 0x8080808080808080u;

std::uint64_t word(const char* at) {
    std::uint64_t value = 0;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// Bytes below 0x80 from the start; 32 at a time while they last, since a
// UTF-8 text is mostly such runs.
std::size_t asciiRun(std::string_view bytes) {
    const char* const data = bytes.data();
    const std::size_t size = bytes.size();
    std::size_t i = 0;
    while (i + 32 <= size &&
           ((word(data + i) | word(data + i + 8) | word(data + i + 16) | word(data + i + 24)) &
            kHighBits) == 0) {
        i += 32;
    }
    while (i < size && static_cast<unsigned char>(data[i]) < 0x80) {
        ++i;
    }
    return i;
}

enum class Utf8Verdict { NotUtf8, Fits, HasUnshown };

// Stops at the first byte that is no UTF-8, which for a code page 1252
// text is its first accented letter.
Utf8Verdict scanUtf8(std::string_view bytes, bool marked) {
    bool multiByte = marked;
    bool unshown = false;
    std::size_t pos = marked ? kMark.size() : 0;
    while (true) {
        pos += asciiRun(bytes.substr(pos));
        if (pos == bytes.size()) {
            break;
        }
        const std::optional<char32_t> ch = utf8::decodeAt(bytes, pos);
        if (!ch) {
            return Utf8Verdict::NotUtf8;
        }
        multiByte = true;
        unshown = unshown || cp1252::fromUnicode(*ch) < 0;
    }
    if (!multiByte) {
        return Utf8Verdict::NotUtf8;
    }
    return unshown ? Utf8Verdict::HasUnshown : Utf8Verdict::Fits;
}

FileBreaks findBreaks(std::string_view bytes) {
    const bool hasCr = std::memchr(bytes.data(), '\r', bytes.size()) != nullptr;
    const bool hasLf = !hasCr && std::memchr(bytes.data(), '\n', bytes.size()) != nullptr;
    return hasLf ? FileBreaks::Lf : FileBreaks::Crlf;
}

// Valid UTF-8 whose characters all fit, from `from` on, into code page 1252
// bytes where it lies: a character never takes more room as a byte. Only
// two- and three-byte sequences can carry a code page 1252 character.
void decodeUtf8InPlace(std::string& bytes, std::size_t from) {
    char* const data = bytes.data();
    const std::size_t size = bytes.size();
    const std::int16_t* const byteOf = cp1252::byteTable();
    std::size_t in = from;
    std::size_t out = 0;
    while (in < size) {
        if (in + 8 <= size && (word(data + in) & kHighBits) == 0) {
            const std::uint64_t ascii = word(data + in);
            std::memcpy(data + out, &ascii, sizeof ascii);
            in += 8;
            out += 8;
            continue;
        }
        const auto lead = static_cast<unsigned char>(data[in]);
        const auto next = [&](std::size_t i) {
            return static_cast<char32_t>(static_cast<unsigned char>(data[in + i]) & 0x3F);
        };
        if (lead < 0x80) {
            data[out++] = data[in++];
            continue;
        }
        char32_t ch = 0;
        if (lead < 0xE0) {
            ch = (static_cast<char32_t>(lead & 0x1F) << 6) | next(1);
            in += 2;
        } else {
            ch = (static_cast<char32_t>(lead & 0x0F) << 12) | (next(1) << 6) | next(2);
            in += 3;
        }
        data[out++] = static_cast<char>(byteOf[ch]);
    }
    bytes.resize(out);
}

std::string withTextBreaks(std::string bytes, FileBreaks breaks) {
    if (breaks == FileBreaks::Crlf && hasOnlyCrlfBreaks(bytes)) {
        return bytes;
    }
    return withCrlfBreaks(bytes);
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

}  // namespace

FormFound recogniseForm(std::string_view fileBytes) {
    const bool marked = fileBytes.starts_with(kMark);
    const Utf8Verdict verdict = scanUtf8(fileBytes, marked);
    FormFound found;
    found.form.breaks = findBreaks(fileBytes);
    if (verdict == Utf8Verdict::Fits) {
        found.form.encoding = marked ? FileEncoding::Utf8WithMark : FileEncoding::Utf8;
    }
    found.hasUnshownCharacters = verdict == Utf8Verdict::HasUnshown;
    return found;
}

DecodedFile decodeFile(std::string fileBytes) {
    const FormFound found = recogniseForm(fileBytes);
    switch (found.form.encoding) {
        case FileEncoding::Utf8WithMark:
            decodeUtf8InPlace(fileBytes, kMark.size());
            break;
        case FileEncoding::Utf8:
            decodeUtf8InPlace(fileBytes, 0);
            break;
        case FileEncoding::Cp1252:
            break;
    }
    return {withTextBreaks(std::move(fileBytes), found.form.breaks), found};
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
