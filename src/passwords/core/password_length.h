#pragma once
// The length typed in the window's box, read with the program's integer
// rules. Text that is no integer counts as 1 and a length above the cap as
// the cap; in both cases the box is to show the length taken instead.
#include <optional>
#include <string>
#include <string_view>

namespace passwords {

// Long enough for any use, short enough to fill the field at once.
inline constexpr int kMaxPasswordLength = 1000;

struct PasswordLength {
    int count = 0;                       // 0 for a length of 0 or less
    std::optional<std::string> boxText;  // the box's new text, when it changes
};

PasswordLength readPasswordLength(std::string_view text);

}  // namespace passwords
