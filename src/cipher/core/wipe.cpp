#include "cipher/core/wipe.h"

#include <sodium.h>

namespace cipher {

void wipeBytes(void* data, std::size_t size) {
    sodium_memzero(data, size);
}

void wipe(std::string& s) {
    s.resize(s.capacity());  // within the buffer: no new allocation
    wipeBytes(s.data(), s.size());
    s.clear();
}

}  // namespace cipher
