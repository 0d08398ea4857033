#include "editor/core/u_conv.h"

#include <array>
#include <initializer_list>

namespace {

void setAll(UpperNoAccentTableType& table, std::initializer_list<int> bytes, char entry) {
    for (int b : bytes) {
        table[static_cast<unsigned>(b)] = static_cast<unsigned char>(entry);
    }
}

// The order matters: the last row overwrites Ä and Å, which therefore end as
// spaces. Stored files were written with this table, so it stays as it is.
UpperNoAccentTableType buildTable() {
    UpperNoAccentTableType table{};
    for (int c = 'a'; c <= 'z'; ++c) {
        table[static_cast<unsigned>(c)] = static_cast<unsigned char>(c - 32);
    }
    setAll(table, {199, 231}, 'C');
    setAll(table, {201, 232, 233, 234, 235}, 'E');
    setAll(table, {236, 237, 238, 239}, 'I');
    setAll(table, {209, 241}, 'N');
    setAll(table, {214, 242, 243, 244, 246}, 'O');
    setAll(table, {220, 249, 250, 251, 252}, 'U');
    setAll(table, {196, 197, 224, 225, 226, 228, 229}, 'A');
    setAll(table, {255}, 'Y');
    setAll(table, {179, 180, 191, 192, 193, 194, 195, 196, 197, 217, 218}, ' ');
    return table;
}

}  // namespace

const UpperNoAccentTableType& UpperNoAccentTable() {
    static const UpperNoAccentTableType table = buildTable();
    return table;
}

void UpperNoAccent(std::string& buffer) {
    const auto& table = UpperNoAccentTable();
    // Every byte through a full map, without a branch: which bytes change
    // is unpredictable in a text.
    std::array<char, 256> map{};
    for (std::size_t byte = 0; byte < map.size(); ++byte) {
        map[byte] = static_cast<char>(table[byte] != 0 ? table[byte] : byte);
    }
    for (char& c : buffer) {
        c = map[static_cast<unsigned char>(c)];
    }
}
