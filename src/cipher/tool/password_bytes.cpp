/*
 * Turns a password line into the code page 1252 bytes its key is hashed from, and cuts a file's
 * content down to the line that holds the password.
 */
#include "cipher/tool/password_bytes.h"

#include "platform/core/cp1252.h"
#include "platform/core/utf8.h"

namespace cipher {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::optional<std::string> passwordBytes(std::string_view line) {
    const auto chars = utf8::decode(line);
    if (!chars) {
        // Invalid UTF-8 is passed through unchanged as the bytes themselves.
        return std::string(line);
    }
    std::string bytes;
    for (const char32_t ch : *chars) {
        const int byte = cp1252::fromUnicode(ch);
        if (byte < 0) {
            // One unmappable character rejects the whole password.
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
    // With no newline, find gives npos and substr keeps the whole rest.
    content = content.substr(0, content.find('\n'));
    if (content.ends_with('\r')) {
        content.remove_suffix(1);
    }
    return content;
}

}  // namespace cipher
