#pragma once
// Where password characters come from: a source of uniformly random 32-bit
// words (the system's secure source in the program, a script in tests), and
// the unbiased choice of a number below n from it.
#include <cstdint>

namespace passwords {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual std::uint32_t next() = 0;
};

// 0 .. n - 1, each exactly as likely as the others when the words are
// uniform: words from the incomplete last block of n are drawn again. n >= 1.
std::uint32_t uniformBelow(RandomSource& source, std::uint32_t n);

}  // namespace passwords
