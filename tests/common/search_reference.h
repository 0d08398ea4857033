#pragma once
// Direct transcriptions of the find scan and of the replace loop, one byte
// and one step at a time, to compare the program's faster forms against.
#include <optional>
#include <string>
#include <vector>

#include "editor/core/ansi_case.h"
#include "editor/core/search_options.h"

namespace reference {

inline bool isWordChar(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The scan as the editor describes it, except that it ends once a candidate
// comes round a second time and rejects candidates running past the text.
inline std::optional<int> scan(const std::string& text, int selStart, int selLength,
                               const std::string& s, SearchOptions o) {
    const int n = static_cast<int>(text.size());
    const std::string buf = text + '\0';
    auto at = [&](int i) { return static_cast<unsigned char>(buf[static_cast<size_t>(i)]); };
    const int m = static_cast<int>(s.size());
    if (n <= 0)
        return std::nullopt;
    int dir, start, count;
    if (o.down) {
        dir = 1;
        start = selStart + selLength;
        count = n - start - m;
        if (count < 0)
            return std::nullopt;
    } else {
        dir = -1;
        start = selStart - m;
        count = start;
    }
    if (start < 0 || start > n)
        return std::nullopt;
    auto fold = [&](unsigned char c) { return o.matchCase ? c : AnsiUpper(c); };
    std::vector<bool> tried(static_cast<size_t>(n) + 1, false);
    int pos = start;
    while (count >= 0) {
        if (o.wholeWord) {
            while (count > 0 && (dir > 0 ? isWordChar(at(pos)) : !isWordChar(at(pos)))) {
                pos += dir;
                count--;
            }
            while (count > 0 && (dir > 0 ? !isWordChar(at(pos)) : isWordChar(at(pos)))) {
                pos += dir;
                count--;
            }
            if (dir < 0 && !isWordChar(at(pos))) {
                pos++;
                count++;
            }
        }
        if (tried[static_cast<size_t>(pos)])
            return std::nullopt;
        tried[static_cast<size_t>(pos)] = true;
        bool equal = pos + m <= n;
        for (int i = 0; equal && i < m; i++) {
            equal =
                fold(at(pos + i)) == fold(static_cast<unsigned char>(s[static_cast<size_t>(i)]));
        }
        if (equal && (!o.wholeWord || count == 0 || !isWordChar(at(pos + m))))
            return pos;
        pos += dir;
        count--;
    }
    return std::nullopt;
}

struct Doc {
    std::string text;
    int selStart = 0;
    int selLength = 0;
    bool operator==(const Doc&) const = default;
};

inline bool findInText(Doc& d, const std::string& s, SearchOptions o) {
    if (s.empty() || d.text.empty())
        return false;
    std::string copy = d.text;
    auto p = scan(copy, d.selStart, d.selLength, s, o);
    if (!p)
        return false;
    d.selStart = *p;
    d.selLength = static_cast<int>(s.size());
    return true;
}

inline void replaceSelection(Doc& d, const std::string& r) {
    d.text = d.text.substr(0, static_cast<size_t>(d.selStart)) + r +
             d.text.substr(static_cast<size_t>(d.selStart + d.selLength));
    d.selStart += static_cast<int>(r.size());
    d.selLength = 0;
}

// The replace-all request, one match at a time; false if it has not ended
// after maxSteps replacements.
inline bool replaceAllLoop(Doc& d, const std::string& s, const std::string& r, SearchOptions o,
                           int maxSteps = 100000) {
    o.down = true;
    std::string selected =
        d.text.substr(static_cast<size_t>(d.selStart), static_cast<size_t>(d.selLength));
    if (!s.empty() && SameTextIgnoringCase(selected, s))
        replaceSelection(d, r);
    bool found = findInText(d, s, o);
    for (int step = 0; found; ++step) {
        if (step == maxSteps)
            return false;
        replaceSelection(d, r);
        found = findInText(d, s, o);
    }
    return true;
}

}  // namespace reference
