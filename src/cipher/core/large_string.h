#pragma once
#include <cstddef>
#include <string>

namespace cipher {

// An empty string with room for `capacity` bytes, to be filled by appending,
// so no pass zeroes it first. Large ones ask for huge pages where the system
// offers them: faulting in small pages one by one costs as much as the
// cipher itself.
std::string largeBuffer(std::size_t capacity);

}  // namespace cipher
