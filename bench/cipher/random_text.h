#pragma once
// The benchmarks' plain text: reproducible bytes of every value.
#include <cstddef>
#include <random>
#include <string>

inline std::string randomText(std::size_t size) {
    std::mt19937 rng(1);
    std::string s(size, '\0');
    for (char& c : s) {
        c = static_cast<char>(rng());
    }
    return s;
}
