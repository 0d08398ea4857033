#include "text/core/line_breaks.h"

#include <cstring>

#include <cstring>

namespace text {

// Two library searches, one for each byte of the pair, run far faster than
// a loop over every byte.
bool hasOnlyCrlfBreaks(std::string_view bytes) {
    if (bytes.empty()) {
        return true;
    }
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    for (const char* at = begin; (at = static_cast<const char*>(std::memchr(
                                      at, '\n', static_cast<std::size_t>(end - at)))) != nullptr;
         ++at) {
        if (at == begin || at[-1] != '\r') {
            return false;
        }
    }
    for (const char* at = begin; (at = static_cast<const char*>(std::memchr(
                                      at, '\r', static_cast<std::size_t>(end - at)))) != nullptr;
         ++at) {
        if (at + 1 == end || at[1] != '\n') {
            return false;
        }
    }
    return true;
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
