#include "cipher/tool/password_bytes.h"

#include "platform/core/cp1252.h"

namespace cipher {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The character at pos, strictly decoded (no overlong forms, surrogates or
// values past U+10FFFF); nothing when the bytes there are not UTF-8.
std::optional<char32_t> decodeAt(std::string_view s, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(s[pos]);
    const int length = lead < 0x80   ? 1
                       : lead < 0xC2 ? 0
                       : lead < 0xE0 ? 2
                       : lead < 0xF0 ? 3
                       : lead < 0xF5 ? 4
                                     : 0;
    if (length == 0 || pos + length > s.size()) {
        return std::nullopt;
    }
    char32_t ch = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(s[pos + i]);
        if (!isContinuation(next)) {
            return std::nullopt;
        }
        ch = (ch << 6) | (next & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (ch < kSmallest[length] || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
        return std::nullopt;
    }
    pos += length;
    return ch;
}

std::optional<std::u32string> decodeUtf8(std::string_view s) {
    std::u32string chars;
    for (std::size_t pos = 0; pos < s.size();) {
        const auto ch = decodeAt(s, pos);
        if (!ch) {
            return std::nullopt;
        }
        chars += *ch;
    }
    return chars;
}

}  // namespace

std::optional<std::string> passwordBytes(std::string_view line) {
    const auto chars = decodeUtf8(line);
    if (!chars) {
        return std::string(line);
    }
    std::string bytes;
    for (const char32_t ch : *chars) {
        const int byte = cp1252::fromUnicode(ch);
        if (byte < 0) {
            return std::nullopt;
        }
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string_view firstLine(std::string_view content) {
    if (content.starts_with(kByteOrderMark)) {
        content.remove_prefix(kByteOrderMark.size());
    }
    content = content.substr(0, content.find('\n'));
    if (content.ends_with('\r')) {
        content.remove_suffix(1);
    }
    return content;
}

}  // namespace cipher
