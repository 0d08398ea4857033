/*
 * Implements strict UTF-8 decoding and encoding. decodeAt checks the lead byte, the continuation
 * bytes, overlong forms and scalar range, and only then advances pos. decode and isValid loop over
 * it from the start of the text. append writes one to four bytes by range, and encode wraps
 * append. prefix counts characters by skipping continuation bytes without checking them.
 */
#include "platform/core/utf8.h"

namespace utf8 {
namespace {

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the sequence a lead byte starts, 0 when it starts none.
std::size_t sequenceLength(unsigned char lead) {
    // Continuation bytes (0x80–0xBF) and 0xC0–0xC1, which could only start overlong pairs, give 0.
    // So do 0xF5 and above, which would exceed U+10FFFF.
    return lead < 0x80   ? 1
           : lead < 0xC2 ? 0
           : lead < 0xE0 ? 2
           : lead < 0xF0 ? 3
           : lead < 0xF5 ? 4
                         : 0;
}

bool isScalar(char32_t ch) {
    return ch <= 0x10FFFF && (ch < 0xD800 || ch > 0xDFFF);
}

}  // namespace

std::optional<char32_t> decodeAt(std::string_view text, std::size_t& pos) {
    if (pos >= text.size())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[pos]);
    const std::size_t length = sequenceLength(lead);
    // The remaining-length test keeps the continuation loop from reading past the end of the text.
    if (length == 0 || length > text.size() - pos)
        return std::nullopt;
    // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three and
    // 0x07 for four. Example: "é" is C3 A9, so (0x03 << 6) | 0x29 = 0xE9.
    char32_t ch = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if (!isContinuation(next))
            return std::nullopt;
        ch = (ch << 6) | (next & 0x3F);
    }
    // The smallest value each length may carry: anything less is overlong.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (ch < kSmallest[length] || !isScalar(ch))
        return std::nullopt;
    // pos moves only here, after every check has passed, so a refused sequence leaves it
    // untouched.
    pos += length;
    return ch;
}

std::optional<std::u32string> decode(std::string_view text) {
    std::u32string chars;
    for (std::size_t pos = 0; pos < text.size();) {
        const auto ch = decodeAt(text, pos);
        if (!ch)
            return std::nullopt;
        chars += *ch;
    }
    return chars;
}

bool isValid(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        if (!decodeAt(text, pos))
            return false;
    }
    return true;
}

void append(std::string& out, char32_t ch) {
    // Surrogates and values above U+10FFFF become U+FFFD, so every branch below writes a valid
    // sequence.
    if (!isScalar(ch))
        ch = 0xFFFD;
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        // At this point ch is at most 0x10FFFF, so ch >> 18 fits in the three payload bits of a
        // four-byte lead.
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

std::string encode(char32_t ch) {
    std::string out;
    append(out, ch);
    return out;
}

std::string_view prefix(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t n = 0; n < count && at < text.size(); ++n) {
        // Each step takes one byte and then skips the continuation bytes after it. Example: "été"
        // (C3 A9 74 C3 A9) with count 2 gives its first 3 bytes.
        ++at;
        while (at < text.size() && isContinuation(static_cast<unsigned char>(text[at])))
            ++at;
    }
    return text.substr(0, at);
}

}  // namespace utf8
