#pragma once
// Test texts are written in UTF-8; documents are code page 1252, which
// agrees with Latin-1 from U+00A0 to U+00FF, the accented letters used here.
#include <string>
#include <string_view>

inline std::string latin1(std::string_view utf8) {
    std::string bytes;
    for (size_t i = 0; i < utf8.size(); ++i) {
        auto c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0xC2 && c <= 0xC3 && i + 1 < utf8.size()) {
            auto next = static_cast<unsigned char>(utf8[++i]);
            bytes.push_back(static_cast<char>(((c & 0x1F) << 6) | (next & 0x3F)));
        } else {
            bytes.push_back(static_cast<char>(c));
        }
    }
    return bytes;
}
