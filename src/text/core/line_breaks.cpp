#include "text/core/line_breaks.h"

#include <cstring>

namespace text {

bool hasOnlyCrlfBreaks(std::string_view bytes) {
    const std::size_t size = bytes.size();
    for (std::size_t i = 0; i < size; ++i) {
        const char ch = bytes[i];
        if (ch == '\r') {
            if (i + 1 == size || bytes[i + 1] != '\n') {
                return false;
            }
            ++i;
        } else if (ch == '\n') {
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
