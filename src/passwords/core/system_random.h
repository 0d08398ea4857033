#pragma once
// The operating system's secure random source, read a block at a time.
// Throws std::runtime_error, with a text for the error box, when the system
// refuses to give random bytes.
#include <array>
#include <cstddef>
#include <cstdint>

#include "passwords/core/random_source.h"

namespace passwords {

class SystemRandom : public RandomSource {
  public:
    std::uint32_t next() override;

  private:
    std::array<std::uint32_t, 64> block_{};
    std::size_t used_ = block_.size();

    void refill();
};

}  // namespace passwords
