#pragma once
// Dates as the user writes them: day, month and year separated by "/".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dates/core/calendar.h"

// "d/m/y", "d/m/y/" or "d/m" (in the current year), with blanks allowed
// before each number, before each "/" and at the end. A year of one or two
// digits lies in the hundred years that start 50 years before the current
// year; a longer one is taken as written. Nothing for any other text or a
// date that does not exist.
std::optional<DayNumber> ParseDate(std::string_view text, std::int64_t currentYear);

// "dd/mm/yyyy"; "00/00/0000" for a day before 01/01/0001.
std::string FormatDate(std::int64_t dayNumber);
