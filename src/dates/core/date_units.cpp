/*
 * Turns the distance between two day numbers into whole days, weeks, months or years by scaling it
 * with a fixed unit length, and moves a day number by a count of units. Day and week shifts add
 * days and check only the upper end of the calendar. Month and year shifts go through the civil
 * date, move the month and clamp the day to the new month's length. Every count goes through
 * CountUnits, and every year shift through ShiftMonths with twelve times the count.
 */
#include "dates/core/date_units.h"

namespace {

// The unit lengths of the counts as fractions of days: 7, 487/16, 1461/4.
struct UnitLength {
    std::int64_t days;
    std::int64_t parts;
};

UnitLength unitLength(DateUnit unit) {
    switch (unit) {
        case DateUnit::Days:
            return {1, 1};
        case DateUnit::Weeks:
            return {7, 1};
        case DateUnit::Months:
            return {487, 16};
        case DateUnit::Years:
            return {1461, 4};
    }
    return {1, 1};
}

}  // namespace

const char* const kDateRangeMessage = "Argument incorrect pour l'encodage de date";

DateRangeError::DateRangeError() : std::runtime_error(kDateRangeMessage) {}

std::int64_t DayDistance(DayNumber a, DayNumber b) {
    // a is widened to 64 bits first, so the subtraction itself is done in 64 bits.
    const std::int64_t difference = std::int64_t{a} - b;
    return difference < 0 ? -difference : difference;
}

// distance / (days / parts) = distance * parts / days; at most 2^32 * 16,
// far inside 64 bits.
std::int64_t CountUnits(DateUnit unit, DayNumber a, DayNumber b) {
    const UnitLength length = unitLength(unit);
    // Multiplying before dividing keeps the fraction exact; for months, 59 days give 59 * 16 / 487
    // = 944 / 487 = 1, and 28 days give 448 / 487 = 0.
    return DayDistance(a, b) * length.parts / length.days;
}

std::int64_t CountDays(DayNumber a, DayNumber b) {
    return CountUnits(DateUnit::Days, a, b);
}
std::int64_t CountWeeks(DayNumber a, DayNumber b) {
    return CountUnits(DateUnit::Weeks, a, b);
}
std::int64_t CountMonths(DayNumber a, DayNumber b) {
    return CountUnits(DateUnit::Months, a, b);
}
std::int64_t CountYears(DayNumber a, DayNumber b) {
    return CountUnits(DateUnit::Years, a, b);
}

namespace {

// A day or week shift: 64 bits hold any 32-bit count times 7.
std::int64_t shiftByDays(DayNumber from, std::int64_t days) {
    const std::int64_t result = from + days;
    if (result > kLastDayNumber) {
        throw DateRangeError();
    }
    return result;
}

}  // namespace

std::int64_t ShiftDays(DayNumber from, std::int32_t count) {
    return shiftByDays(from, count);
}

std::int64_t ShiftWeeks(DayNumber from, std::int32_t count) {
    return shiftByDays(from, std::int64_t{7} * count);
}

DayNumber ShiftMonths(DayNumber from, std::int64_t count) {
    if (from < kFirstDayNumber || from > kLastDayNumber) {
        throw DateRangeError();
    }
    const CivilDate date = DayNumberToDate(from);
    const int sign = count >= 0 ? 1 : -1;
    // Both truncate toward zero; the remainder keeps the sign of the count.
    std::int64_t year = date.year + count / 12;
    // Example: March with count -5 gives month -2, which the correction below turns into October
    // of the year before; December with 25 gives year + 2 and month 13, then January of year + 3.
    std::int64_t month = date.month + count % 12;
    if (month < 1 || month > 12) {
        year += sign;
        month -= 12 * sign;
    }
    if (year < 1 || year > 9999) {
        throw DateRangeError();
    }
    // The day is clamped to the new month, so 31/01/2020 plus one month gives 29/02/2020.
    const int last = MonthLength(year, static_cast<int>(month));
    return *DateToDayNumber(year, month, date.day > last ? last : date.day);
}

DayNumber ShiftYears(DayNumber from, std::int32_t count) {
    return ShiftMonths(from, std::int64_t{12} * count);
}

std::int64_t ShiftUnits(DateUnit unit, DayNumber from, std::int32_t count) {
    switch (unit) {
        case DateUnit::Days:
            return ShiftDays(from, count);
        case DateUnit::Weeks:
            return ShiftWeeks(from, count);
        case DateUnit::Months:
            return ShiftMonths(from, count);
        case DateUnit::Years:
            return ShiftYears(from, count);
    }
    return from;
}
