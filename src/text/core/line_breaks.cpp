#include "text/core/line_breaks.h"

#include <cstdint>
#include <cstring>

namespace text {

// A word of eight bytes at a time: a byte equal to the one sought becomes 0
// after the exclusive or, and each 0 byte sets exactly its own top bit.
std::size_t countByte(std::string_view bytes, char byte) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
    const std::uint64_t pattern = kOnes * static_cast<unsigned char>(byte);
    std::size_t count = 0;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, 8);
        const std::uint64_t diff = word ^ pattern;
        const std::uint64_t zeros = ~(((diff & kLow7) + kLow7) | diff | kLow7);
        // The eight top bits, one per byte, summed into the highest byte.
        count += static_cast<std::size_t>(((zeros >> 7) * kOnes) >> 56);
    }
    for (; i < bytes.size(); ++i) {
        count += bytes[i] == byte ? 1 : 0;
    }
    return count;
}

// Every LF follows a CR, and there are as many CRs as LFs: then each CR is
// one of those before an LF. One library search for LF and a count of CR
// run far faster than a loop that looks at each byte's neighbours.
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
    if (lineFeeds == 0) {
        // One line (an enciphered text): the library's search is faster still.
        return bytes.empty() || std::memchr(begin, '\r', bytes.size()) == nullptr;
    }
    return countByte(bytes, '\r') == lineFeeds;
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
