#include "cipher/core/generator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "cipher/core/hash.h"

namespace {

using cipher::Jump;
using cipher::randomBelow;

TEST(Generator, FirstSeedsAndBytesFromZero) {
    std::uint32_t seed = 0;
    const std::vector<std::uint32_t> seeds{1, 134775814, 3698175007};
    for (const std::uint32_t expected : seeds) {
        seed = cipher::nextSeed(seed);
        EXPECT_EQ(seed, expected);
    }
    seed = 0;
    std::vector<std::uint32_t> bytes;
    for (int i = 0; i < 5; ++i) {
        bytes.push_back(randomBelow(seed, 256));
    }
    EXPECT_EQ(bytes, (std::vector<std::uint32_t>{0, 8, 220, 51, 69}));
}

TEST(Generator, DrawIsHighWordOfSeedTimesN) {
    // From seed 2 the next seed is 269551627; 269551627 * 10 / 2^32 = 0.627...
    // and 269551627 * 99 / 2^32 = 6.21...
    std::uint32_t seed = 2;
    EXPECT_EQ(randomBelow(seed, 10), 0u);
    EXPECT_EQ(seed, 269551627u);
    seed = 2;
    EXPECT_EQ(randomBelow(seed, 99), 6u);
    seed = 2;
    EXPECT_EQ(randomBelow(seed, 1), 0u);
    seed = 2;
    EXPECT_EQ(randomBelow(seed, 0), 0u);  // no division: nothing to fault on
}

TEST(Generator, JumpEqualsSteppingOneByOne) {
    std::uint32_t stepped = 123456789;
    for (std::uint64_t k = 0; k <= 300; ++k) {
        ASSERT_EQ(Jump::steps(k).apply(123456789), stepped) << k;
        stepped = cipher::nextSeed(stepped);
    }
    // The generator has full period 2^32: a whole period comes back.
    EXPECT_EQ(Jump::steps(std::uint64_t{1} << 32).apply(77), 77u);
}

TEST(Generator, ClockSeedIsMillisecondsSinceMidnight) {
    EXPECT_EQ(cipher::seedFromClock(0, 0, 0, 0), 0u);
    EXPECT_EQ(cipher::seedFromClock(23, 59, 59, 999), 86399999u);
    EXPECT_EQ(cipher::seedFromClock(1, 2, 3, 4), 3723004u);
}

TEST(Hash, SpecimenValues) {
    EXPECT_EQ(cipher::HashRol7("abc"), 1601891u);
    EXPECT_EQ(cipher::HashRol5("abc"), 102563u);
    EXPECT_EQ(cipher::HashRol7(""), 0u);
    EXPECT_EQ(cipher::HashRol5(""), 0u);
    // Bytes count as unsigned: 0xFF adds 255, never -1.
    EXPECT_EQ(cipher::HashRol7("\xFF"), 255u);
    // Bits rotated out at the top come back at the bottom: 1 rotated left
    // five times by 7 bits is 1 << 35, that is bit 3.
    EXPECT_EQ(cipher::hashRotating(std::string_view("\x01\x00\x00\x00\x00\x00", 6), 7), 8u);
}

}  // namespace
