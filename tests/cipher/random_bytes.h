#pragma once
// Reproducible random byte strings for comparing the fast cipher with the
// plain one.
#include <cstddef>
#include <random>
#include <string>

namespace cipher_test {

inline std::string randomBytes(std::mt19937& rng, std::size_t size) {
    std::uniform_int_distribution<int> byte(0, 255);
    std::string s(size, '\0');
    for (char& c : s) {
        c = static_cast<char>(byte(rng));
    }
    return s;
}

// Every byte value, then CR LF line breaks: the text that must survive.
inline std::string everyByteWithLines() {
    std::string s;
    for (int b = 0; b < 256; ++b) {
        s += static_cast<char>(b);
        if (b % 16 == 15) {
            s += "\r\n";
        }
    }
    return s;
}

}  // namespace cipher_test
