#include "dates/core/calendar.h"

namespace {

constexpr int kMonthLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Days from 01/01/0001 to the day before 30/12/1899 (day 0).
constexpr std::int64_t kDaysBeforeDayZero = 693594;

// Days from 01/03/0000 to 30/12/1899: the conversion below counts from a
// March 1st, so that the leap day ends its year.
constexpr std::int64_t kMarchEpochToDayZero = 693899;

constexpr std::int64_t kDaysPer400Years = 146097;

}  // namespace

bool IsLeapYear(std::int64_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int MonthLength(std::int64_t year, int month) {
    return month == 2 && IsLeapYear(year) ? 29 : kMonthLengths[month - 1];
}

std::optional<DayNumber> DateToDayNumber(std::int64_t year, std::int64_t month, std::int64_t day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > MonthLength(year, static_cast<int>(month))) {
        return std::nullopt;
    }
    std::int64_t dayOfYear = day;
    for (int m = 1; m < month; ++m) {
        dayOfYear += MonthLength(year, m);
    }
    const std::int64_t y = year - 1;  // whole years before this one, 0..9998
    return static_cast<DayNumber>(365 * y + y / 4 - y / 100 + y / 400 + dayOfYear -
                                  kDaysBeforeDayZero);
}

// Counts in years that start on March 1st, so a year's length depends only
// on whether its last day is a leap day.
CivilDate DayNumberToDate(std::int64_t dayNumber) {
    if (dayNumber < kFirstDayNumber) {
        return {};
    }
    const std::int64_t z = dayNumber + kMarchEpochToDayZero;   // >= 306: days since 01/03/0000
    const std::int64_t era = z / kDaysPer400Years;             // >= 0: whole 400-year cycles
    const std::int64_t dayOfEra = z - era * kDaysPer400Years;  // 0..146096
    // 0..399: the 1460th, 36524th and 146096th days of a cycle close a
    // 4-, 100- and 400-year span, so they are taken off before dividing.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear =
        dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);  // 0..365
    // 0..11 for March..February: the months from March come in a 153-day
    // pattern of five (31, 30, 31, 30, 31).
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const auto day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);  // 1..31
    const auto month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    const std::int64_t year = era * 400 + yearOfEra + (month <= 2 ? 1 : 0);  // >= 1
    return {year, month, day};
}
