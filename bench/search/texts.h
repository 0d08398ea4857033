#pragma once
// Large French-like texts with CR LF lines for the benchmarks.
#include <string>

// About `bytes` bytes of prose.
inline std::string proseText(size_t bytes) {
    static const std::string line =
        "Le petit chat \xE9tait assis sur la fen\xEAtre et regardait passer les gens.\r\n";
    std::string text;
    text.reserve(bytes + line.size());
    while (text.size() < bytes)
        text += line;
    return text;
}

// About `bytes` bytes of prose holding `marker` `count` times, evenly spread;
// a marker that ends with a line break keeps the lines short.
inline std::string proseWithMarkers(size_t bytes, const std::string& marker, size_t count) {
    const std::string filler = proseText(bytes / count);
    const std::string segment = filler.substr(0, bytes / count - marker.size()) + marker;
    std::string text;
    text.reserve(segment.size() * count);
    for (size_t i = 0; i < count; ++i)
        text += segment;
    return text;
}
