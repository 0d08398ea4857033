#pragma once
#include <stdexcept>
#include <string>
#include <utility>

// A file could not be read or written; what() is the system's description
// (UTF-8), ready for the general error box.
class FileError : public std::runtime_error {
  public:
    explicit FileError(const std::string& message, std::string reason = {})
        : std::runtime_error(message), reason_(std::move(reason)) {}
    // The system's reason alone, in French; empty when the message has none.
    const std::string& reason() const { return reason_; }

  private:
    std::string reason_;
};
