// The advice asks for larger pages and nothing else: a buffer advised, large
// or small, keeps every byte it held (advice that drops pages would read
// back zeros).
#include "platform/core/huge_pages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

std::string pattern(std::size_t size) {
    std::string bytes(size, '\0');
    std::uint32_t value = 12345;
    for (char& byte : bytes) {
        value = value * 1103515245u + 12345u;
        byte = static_cast<char>(value >> 24);
    }
    return bytes;
}

TEST(HugePages, AdvisedBuffersKeepTheirBytes) {
    for (const std::size_t size : {std::size_t{0}, std::size_t{4096}, std::size_t{9} << 20}) {
        SCOPED_TRACE(size);
        const std::string expected = pattern(size);
        std::string buffer = expected;
        preferHugePages(buffer.data(), buffer.size());
        EXPECT_TRUE(buffer == expected);
        // Written after the advice too.
        buffer.assign(size, 'x');
        EXPECT_EQ(buffer.find_first_not_of('x'), std::string::npos);
    }
}

}  // namespace
