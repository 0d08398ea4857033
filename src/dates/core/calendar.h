#pragma once
// Day numbers of the proleptic Gregorian calendar: day 0 is 30/12/1899,
// day 1 is 31/12/1899, and the valid dates run from 01/01/0001 to 31/12/9999.
#include <cstdint>
#include <optional>

using DayNumber = std::int32_t;

constexpr DayNumber kFirstDayNumber = -693593;  // 01/01/0001
constexpr DayNumber kLastDayNumber = 2958465;   // 31/12/9999

struct CivilDate {
    std::int64_t year = 0;
    int month = 0;
    int day = 0;
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

bool IsLeapYear(std::int64_t year);
// Days in a month (1..12) of the given year.
int MonthLength(std::int64_t year, int month);

// The day number of a date, or nothing when the date does not exist or lies
// outside years 1 to 9999.
std::optional<DayNumber> DateToDayNumber(std::int64_t year, std::int64_t month, std::int64_t day);

// The date of a day number; 0/0/0 for any day before 01/01/0001. Days after
// 31/12/9999 go on in the same calendar (years from 10000).
CivilDate DayNumberToDate(std::int64_t dayNumber);
