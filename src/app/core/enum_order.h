#pragma once
// Tables indexed by an enumeration: row i must name enumerator first + i,
// checked at compile time so a row added out of place cannot slip through.
#include <array>
#include <cstddef>

template <typename Row, std::size_t N, typename Enum>
constexpr bool followsEnum(const std::array<Row, N>& rows, Enum Row::*key, int first = 0) {
    int expected = first;
    for (const Row& row : rows) {
        if (static_cast<int>(row.*key) != expected++) {
            return false;
        }
    }
    return true;
}
