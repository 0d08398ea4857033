#include "text/core/line_breaks.h"

#include <cstring>

namespace text {

// Every LF follows a CR, and there are as many CRs as LFs: then each CR is
// one of those before an LF. One library search for LF and a count of CR,
// which the compiler does many bytes at a time, run far faster than a loop
// that looks at each byte's neighbours.
bool hasOnlyCrlfBreaks(std::string_view bytes) {
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    std::size_t lineFeeds = 0;
    for (const char* at = begin;
         at != end && (at = static_cast<const char*>(
                           std::memchr(at, '\n', static_cast<std::size_t>(end - at)))) != nullptr;
         ++at) {
        if (at == begin || at[-1] != '\r') {
            return false;
        }
        ++lineFeeds;
    }
    std::size_t returns = 0;
    for (const char ch : bytes) {
        returns += ch == '\r' ? 1 : 0;
    }
    return returns == lineFeeds;
}

std::string withCrlfBreaks(std::string_view bytes) {
    if (hasOnlyCrlfBreaks(bytes)) {
        return std::string(bytes);
    }
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 16);
    const std::size_t size = bytes.size();
    for (std::size_t i = 0; i < size; ++i) {
        const char ch = bytes[i];
        if (ch != '\r' && ch != '\n') {
            out += ch;
            continue;
        }
        out += "\r\n";
        if (ch == '\r' && i + 1 < size && bytes[i + 1] == '\n') {
            ++i;
        }
    }
    return out;
}

}  // namespace text
