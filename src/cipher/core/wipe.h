#pragma once
// Passwords, keys and plain texts are overwritten before their memory goes
// back to the allocator, so nothing read later from freed memory or a core
// file holds them.
#include <cstddef>
#include <string>

namespace cipher {

// Overwrites size bytes at data with zeros, in a way the compiler keeps.
void wipeBytes(void* data, std::size_t size);

// Overwrites all of s's buffer, its spare room included, and empties s.
void wipe(std::string& s);

// Wipes a string when the scope ends, however it ends; a string moved from
// still gets its own buffer wiped.
class WipeOnExit {
  public:
    explicit WipeOnExit(std::string& s) : s_(s) {}
    ~WipeOnExit() { wipe(s_); }
    WipeOnExit(const WipeOnExit&) = delete;
    WipeOnExit& operator=(const WipeOnExit&) = delete;

  private:
    std::string& s_;
};

}  // namespace cipher
