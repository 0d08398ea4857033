#pragma once
// The find scan and the replace-all loop written plainly, one byte and
// one match at a time: the yardstick the benchmarks measure against.
#include <optional>
#include <string>

#include "editor/ansi_case.h"
#include "editor/search.h"

namespace naive {

// Forward, no whole word: builds the folding map, then compares at every
// position through it.
inline std::optional<int> scanForward(const std::string& buf, int selStart, int selLength,
                                      const std::string& s, bool matchCase) {
    const int n = static_cast<int>(buf.size());
    const int m = static_cast<int>(s.size());
    const CaseFoldingMap map = BuildCaseFoldingMap(matchCase);
    std::string folded = s;
    for (char& c : folded)
        c = static_cast<char>(map[static_cast<unsigned char>(c)]);
    const int start = selStart + selLength;
    for (int pos = start, count = n - start - m; count >= 0; ++pos, --count) {
        int i = 0;
        while (i < m && map[static_cast<unsigned char>(buf[static_cast<size_t>(pos + i)])] ==
                            static_cast<unsigned char>(folded[static_cast<size_t>(i)])) {
            ++i;
        }
        if (i == m)
            return pos;
    }
    return std::nullopt;
}

// Replace-all as a loop: a fresh copy of the whole text for
// every match, and one edit per match.
inline std::string replaceAll(std::string text, int caret, const std::string& s,
                              const std::string& r, bool matchCase) {
    int selStart = caret, selLength = 0;
    for (;;) {
        const std::string copy = text;
        auto p = scanForward(copy, selStart, selLength, s, matchCase);
        if (!p)
            return text;
        text.replace(static_cast<size_t>(*p), s.size(), r);
        selStart = *p + static_cast<int>(r.size());
        selLength = 0;
    }
}

}  // namespace naive
