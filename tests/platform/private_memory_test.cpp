// The process as the program leaves it at start: not dumpable, and no core
// file at all, read back from the system.
#include "platform/core/private_memory.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// The soft and hard limits of "Max core file size" in /proc/self/limits.
std::string coreLimits() {
    std::ifstream limits("/proc/self/limits");
    const std::string name = "Max core file size";
    for (std::string line; std::getline(limits, line);) {
        if (line.starts_with(name)) {
            std::istringstream fields(line.substr(name.size()));
            std::string soft, hard;
            fields >> soft >> hard;
            return soft + " " + hard;
        }
    }
    return "<missing>";
}

TEST(PrivateMemory, ProcessIsNotDumpableAndWritesNoCoreFile) {
    ASSERT_TRUE(keepMemoryPrivate());
    EXPECT_EQ(::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0);
    EXPECT_EQ(coreLimits(), "0 0");
}

}  // namespace
