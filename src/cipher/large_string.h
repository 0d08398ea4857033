#pragma once
#include <cstddef>
#include <string>

namespace cipher {

// A string of `size` bytes for the caller to overwrite whole. Large ones ask
// for huge pages where the system offers them: faulting in small pages one
// by one costs as much as the cipher itself.
std::string largeString(std::size_t size);

}  // namespace cipher
