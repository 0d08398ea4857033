#include "platform/core/random_bytes.h"

#include <cerrno>
#include <cstddef>

#if defined(__linux__)
#include <sys/random.h>
#else
#include <random>
#endif

#if defined(__linux__)

// A large request may be given in parts, and a signal may cut one short.
bool systemRandomBytes(std::span<unsigned char> bytes) {
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        filled += static_cast<std::size_t>(got);
    }
    return true;
}

#else

// Elsewhere the standard library's device reads the system's own source.
bool systemRandomBytes(std::span<unsigned char> bytes) {
    std::random_device device;
    for (unsigned char& byte : bytes) {
        byte = static_cast<unsigned char>(device());
    }
    return true;
}

#endif
