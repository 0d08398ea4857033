/*
 * Produces code page 1252 French text of a requested size for measurements. `frenchText` draws
 * lines from a fixed word table with its own seeded generator, so every call with the same size
 * returns the same bytes, and cuts the result to exactly that size. `frenchProse` repeats one
 * paragraph and keeps it whole.
 */
#include "french_text.h"

#include <array>
#include <cstdint>

namespace {

// Words in code page 1252: accents (é è ê à ç ô û ï), œ (0x9C), € (0x80),
// quotes (0x93 0x94 0x91 0x92), dashes (0x96 0x97), … (0x85), Š (0x8A).
constexpr std::array<const char*, 24> kWords = {"le",
                                                "d\xE9j\xE0",
                                                "\xE9t\xE9",
                                                "tr\xE8s",
                                                "for\xEAt",
                                                "gar\xE7on",
                                                "h\xF4tel",
                                                "s\xFBr",
                                                "na\xEFve",
                                                "c\x9Cur",
                                                "\x80",
                                                "\x93guillemets\x94",
                                                "l\x92\xE9t\xE9",
                                                "\x96",
                                                "\x97",
                                                "\x85",
                                                "\x8A"
                                                "ab\x9A"
                                                "al",
                                                "\x91mot\x92",
                                                "\x95",
                                                "\x89",
                                                "fen\xEAtre",
                                                "\x9F",
                                                "p\xE8re",
                                                "\x84\x82\x83"};

}  // namespace

// Lines of 3 to 20 words from `kWords`, joined by spaces and ended by a period and CR LF; a size
// of 0 returns an empty string.
std::string frenchText(std::size_t bytes) {
    std::string text;
    text.reserve(bytes + 256);
    std::uint32_t seed = 12345;
    // A linear congruential step modulo 2^32, then the seed times n keeps the top 32 bits to land
    // in [0, n); a seed of 0x80000000 with n = 18 gives 9.
    auto draw = [&seed](std::uint32_t n) {
        seed = seed * 134775813u + 1u;
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(seed) * n) >> 32);
    };
    while (text.size() < bytes) {
        const std::uint32_t words = 3 + draw(18);
        for (std::uint32_t i = 0; i < words; ++i) {
            text += kWords[draw(kWords.size())];
            text += i + 1 < words ? " " : ".";
        }
        text += "\r\n";
        // About one line in ten is followed by an empty line.
        if (draw(10) == 0) {
            text += "\r\n";  // an empty line now and then
        }
    }
    // The last line runs past `bytes`, and the cut can fall inside a word or between CR and LF.
    text.resize(bytes);
    return text;
}

std::string frenchProse(std::size_t bytes) {
    // The literal is split after "\x92" before "avait" and "aube", because a hex escape would
    // otherwise swallow the hex digit "a".
    const std::string paragraph =
        "Il \xE9tait une fois, dans un petit village de Provence, un meunier qui n\x92"
        "avait "
        "pour tout h\xE9ritage que son moulin, son \xE2ne et un chat. Chaque matin, il se "
        "levait avant l\x92"
        "aube pour moudre le bl\xE9 des paysans ; le soir, il comptait ses "
        "sous \xE0 la lueur d\x92une chandelle et r\xEA"
        "vait d\x92une vie meilleure.\r\n";
    std::string text;
    // The loop overshoots by less than one paragraph, so the result is never shorter than `bytes`.
    text.reserve(bytes + paragraph.size());
    while (text.size() < bytes) {
        text += paragraph;
    }
    return text;
}
