#pragma once
// Texts that hold every byte value, and what a load makes of their breaks.
#include <string>

// Every byte value once, in order.
inline std::string allBytes() {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) {
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

// Each CR and each LF as CR LF: what a load gives for a text whose breaks
// are all lone ones.
inline std::string withEveryBreakCrlf(const std::string& bytes) {
    std::string out;
    for (const char ch : bytes) {
        out += ch == '\r' || ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    }
    return out;
}
