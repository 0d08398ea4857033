#include "settings/core/file_name_text.h"

#include <algorithm>

#include "platform/core/utf8.h"

namespace settings {
namespace {

constexpr std::string_view kEscaped = "file://";
constexpr char kHex[] = "0123456789ABCDEF";

bool isControlOrBlank(unsigned char byte) {
    return byte <= 0x20 || byte == 0x7F;
}

// A plain name must not start with the prefix, or reading it back would decode it. Inside the name
// a space is allowed (the check there is below 0x20), but not at either end, so " a" is escaped.
// An empty name is stored as it is.
bool readsBackTheSame(std::string_view name) {
    return utf8::isValid(name) && !name.starts_with(kEscaped) &&
           (name.empty() || (!isControlOrBlank(static_cast<unsigned char>(name.front())) &&
                             !isControlOrBlank(static_cast<unsigned char>(name.back())))) &&
           std::none_of(name.begin(), name.end(), [](char c) {
               const auto byte = static_cast<unsigned char>(c);
               return byte < 0x20 || byte == 0x7F;
           });
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

}  // namespace

std::string storedFileName(std::string_view name) {
    if (readsBackTheSame(name)) {
        return std::string(name);
    }
    std::string text(kEscaped);
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (isControlOrBlank(byte) || byte >= 0x80 || c == '%') {
            text += '%';
            text += kHex[byte >> 4];
            text += kHex[byte & 0xF];
        } else {
            text += c;
        }
    }
    return text;
}

std::string fileNameFromStored(std::string_view text) {
    if (!text.starts_with(kEscaped)) {
        return std::string(text);
    }
    text.remove_prefix(kEscaped.size());
    std::string name;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A "%" becomes a byte only when two hex digits of either case follow it; otherwise it is
        // kept literally, so a trailing "%4" stays as text.
        const int high = text[at] == '%' && at + 2 < text.size() ? hexValue(text[at + 1]) : -1;
        const int low = high >= 0 ? hexValue(text[at + 2]) : -1;
        if (low >= 0) {
            name += static_cast<char>(high * 16 + low);
            at += 2;
        } else {
            name += text[at];
        }
    }
    return name;
}

}  // namespace settings
