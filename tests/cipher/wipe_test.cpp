#include "cipher/core/wipe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

// The buffer a string still owns after wiping, spare room included, holds
// only zeros.
bool zeroed(const char* data, std::size_t size) {
    return std::all_of(data, data + size, [](char c) { return c == '\0'; });
}

TEST(Wipe, OverwritesTheWholeBufferAndEmptiesTheString) {
    for (const std::size_t size : {5u, 100u, 5000u}) {
        std::string secret(size, 'x');
        secret.resize(size / 2);  // spare room that held the secret too
        const char* data = secret.data();
        const std::size_t capacity = secret.capacity();
        cipher::wipe(secret);
        EXPECT_TRUE(secret.empty());
        ASSERT_EQ(secret.data(), data);
        EXPECT_TRUE(zeroed(data, capacity)) << size;
    }
}

TEST(Wipe, OnExitReachesAShortStringLeftBehindByAMove) {
    std::string moved;
    std::string secret = "mdp";  // short enough to live inside the string
    const char* data = secret.data();
    {
        const cipher::WipeOnExit wiped(secret);
        moved = std::move(secret);
    }
    EXPECT_EQ(moved, "mdp");
    EXPECT_TRUE(secret.empty());
    EXPECT_TRUE(zeroed(data, secret.capacity()));
}

}  // namespace
