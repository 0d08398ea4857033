/*
 * Reserves the capacity in an empty string, then asks for huge pages over that buffer.
 */
#include "cipher/core/large_string.h"

#include "platform/core/huge_pages.h"

namespace cipher {

std::string largeBuffer(std::size_t capacity) {
    std::string s;
    s.reserve(capacity);
    preferHugePages(s.data(), capacity);
    return s;
}

}  // namespace cipher
