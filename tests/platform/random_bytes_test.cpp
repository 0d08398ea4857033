// The system's random source: every byte of a request filled, each value
// as likely as the others.
#include "platform/core/random_bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

// 1 MiB and a few bytes, so that a request given in parts, or a last part
// left unfilled, shows. Each value is expected 4096 times; Pearson's
// statistic over 255 degrees of freedom passes 255 + 15 sqrt(510) (about
// 594) by chance with probability far below 1e-12, while a stretch of
// zeros, or values missing, passes it many times over.
TEST(SystemRandomBytes, FillsTheWholeRequestEvenly) {
    std::vector<unsigned char> bytes(std::size_t{1} << 20 | 3, 0);
    ASSERT_TRUE(systemRandomBytes(bytes));
    std::array<long, 256> counts{};
    for (const unsigned char byte : bytes) {
        ++counts[byte];
    }
    const double expected = static_cast<double>(bytes.size()) / 256;
    double statistic = 0;
    for (const long count : counts) {
        statistic += (count - expected) * (count - expected) / expected;
    }
    EXPECT_LT(statistic, 255 + 15 * std::sqrt(510.0));
    // The last bytes too: all zero by chance with probability 2^-128.
    EXPECT_NE(std::vector<unsigned char>(bytes.end() - 16, bytes.end()),
              std::vector<unsigned char>(16, 0));
}

// Alike by chance with probability 2^-256.
TEST(SystemRandomBytes, TwoRequestsDifferAndAnEmptyOneIsGranted) {
    std::array<unsigned char, 32> first{};
    std::array<unsigned char, 32> second{};
    ASSERT_TRUE(systemRandomBytes(first));
    ASSERT_TRUE(systemRandomBytes(second));
    EXPECT_NE(first, second);
    EXPECT_TRUE(systemRandomBytes({}));
}

}  // namespace
