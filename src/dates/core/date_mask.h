#pragma once
// The text of a date field: always ten characters "dd/mm/yyyy", a "/" at
// positions 2 and 5 and a blank for every empty digit position. The day and
// month digits may stay empty; the four year digits are required.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view kEmptyDateText = "  /  /    ";
inline constexpr std::size_t kDateTextLength = 10;

// Any text put into a date field, as the field holds it. The three parts
// between "/" keep their digits: the day and month to the right of their
// places, the year to the left (the form a field's text has once its outer
// blanks are trimmed); a text of another shape gives the empty field.
std::string FitDateText(std::string_view text);

// The position of the first year digit missing from a field's text.
std::optional<std::size_t> FirstMissingYearDigit(std::string_view text);
