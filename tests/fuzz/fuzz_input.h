#pragma once
// A fuzzer's input cut into the pieces a target needs: single bytes, small
// numbers, and texts that end at a separator byte, so that seeds can be
// written by hand.
#include <cstddef>
#include <cstdint>
#include <string_view>

inline constexpr char kPieceEnd = '\x1e';

class FuzzInput {
  public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}

    // The next byte; 0 once everything is taken.
    unsigned char byte() {
        if (rest_.empty()) {
            return 0;
        }
        const auto value = static_cast<unsigned char>(rest_.front());
        rest_.remove_prefix(1);
        return value;
    }

    // Two bytes, the first the low one.
    unsigned number16() {
        const unsigned low = byte();
        return low | (unsigned{byte()} << 8);
    }

    // The bytes up to the next separator, which is dropped, or to the end.
    std::string_view piece() {
        const std::size_t end = rest_.find(kPieceEnd);
        const std::string_view taken = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        return taken;
    }

    std::string_view rest() const { return rest_; }
    bool empty() const { return rest_.empty(); }

  private:
    std::string_view rest_;
};
