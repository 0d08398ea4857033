#pragma once
#include <stdexcept>
#include <string>

// A file could not be read or written; what() is the system's description
// (UTF-8), ready for the general error box.
class FileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
