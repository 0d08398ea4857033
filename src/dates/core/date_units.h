#pragma once
// Counts of whole units between two dates and dates moved by a number of
// units. A week is 7 days, a month 30.4375 days and a year 365.25 days for
// the counts; the month and year shifts follow the calendar instead.
#include <cstdint>
#include <stdexcept>

#include "dates/core/calendar.h"

enum class DateUnit { Days, Weeks, Months, Years };

// A shifted date outside 01/01/0001..31/12/9999 that cannot be shown.
class DateRangeError : public std::runtime_error {
  public:
    DateRangeError();
};

extern const char* const kDateRangeMessage;  // "Argument incorrect pour l'encodage de date"

std::int64_t DayDistance(DayNumber a, DayNumber b);

// Whole units between a and b, remainders dropped; never negative.
std::int64_t CountUnits(DateUnit unit, DayNumber a, DayNumber b);
std::int64_t CountDays(DayNumber a, DayNumber b);
std::int64_t CountWeeks(DayNumber a, DayNumber b);
std::int64_t CountMonths(DayNumber a, DayNumber b);
std::int64_t CountYears(DayNumber a, DayNumber b);

// `from` moved by `count` units (back when negative). A result after
// 31/12/9999 throws DateRangeError; a day or week shift that ends before
// 01/01/0001 gives that day number (shown as "00/00/0000"), a month or year
// shift throws.
std::int64_t ShiftUnits(DateUnit unit, DayNumber from, std::int32_t count);
std::int64_t ShiftDays(DayNumber from, std::int32_t count);
std::int64_t ShiftWeeks(DayNumber from, std::int32_t count);
DayNumber ShiftMonths(DayNumber from, std::int64_t count);
DayNumber ShiftYears(DayNumber from, std::int32_t count);
