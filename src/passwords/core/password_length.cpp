/*
 * Turns the box text into a length: unreadable text becomes 1, anything over the cap becomes the
 * cap, and negatives become 0 without rewriting the box.
 */
#include "passwords/core/password_length.h"

#include <algorithm>

#include "platform/core/integer_text.h"

namespace passwords {

PasswordLength readPasswordLength(std::string_view text) {
    const std::optional<std::int32_t> value = readInteger(text);
    if (!value) {
        return {1, "1"};
    }
    // For "5000" the count is 1000 and the box shows "1000"; for "-3" the count is 0 and the box
    // keeps its text.
    if (*value > kMaxPasswordLength) {
        return {kMaxPasswordLength, std::to_string(kMaxPasswordLength)};
    }
    return {std::max(*value, 0), std::nullopt};
}

}  // namespace passwords
