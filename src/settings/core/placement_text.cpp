/*
 * Maps show-command numbers to ShowState and back. It also writes and reads the four-integer
 * position text and the screen-size suffix of the placement record.
 */
#include "settings/core/placement_text.h"

#include "platform/core/integer_text.h"
#include "settings/core/text_rules.h"

namespace settings {

// Several numbers map to each state, and any unlisted number gives Default.
ShowState showStateOf(int showCmd) {
    switch (showCmd) {
        case 1:
        case 5:
        case 9:
            return ShowState::Normal;
        case 2:
        case 6:
        case 7:
            return ShowState::Minimized;
        case 3:
            return ShowState::Maximized;
        default:
            return ShowState::Default;
    }
}

// Default is written as 1, which reads back as Normal.
int showCmdOf(ShowState state) {
    switch (state) {
        case ShowState::Minimized:
            return 2;
        case ShowState::Maximized:
            return 3;
        case ShowState::Normal:
        case ShowState::Default:
            return 1;
    }
    return 1;
}

// Example: {10, 20, 300, 400} gives "10,20,300,400".
std::string positionText(const FourInts& v) {
    return std::to_string(v[0]) + "," + std::to_string(v[1]) + "," + std::to_string(v[2]) + "," +
           std::to_string(v[3]);
}

// Commas and spaces both separate, and empty pieces are skipped, so ", " counts as one break. A
// piece readDecimal32 cannot read keeps its default, missing values keep theirs, and pieces past
// the fourth are ignored. Example: "10, 20,x" with all-zero defaults gives {10, 20, 0, 0}.
FourInts parsePositionText(std::string_view text, const FourInts& defaults) {
    FourInts values = defaults;
    std::size_t index = 0;
    std::size_t at = 0;
    while (at < text.size() && index < values.size()) {
        const std::size_t end = std::min(text.find_first_of(", ", at), text.size());
        if (end > at) {
            values[index] = readDecimal32(text.substr(at, end - at)).value_or(defaults[index]);
            ++index;
        }
        // When no separator is left, end is the text's size, so this step ends the loop.
        at = end + 1;
    }
    return values;
}

// Example: 1920 and 1080 give "(1920x1080)".
std::string screenSuffix(int width, int height) {
    return concat({"(", std::to_string(width), "x", std::to_string(height), ")"});
}

}  // namespace settings
