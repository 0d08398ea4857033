/*
 * Reads the local date from the given calendar and converts it to a day number, or throws
 * DateRangeError.
 */
#include "dates/core/today.h"

#include "dates/core/date_units.h"

DayNumber Today(const LocalCalendar& calendar) {
    const CivilDate date = calendar.localDate();
    const std::optional<DayNumber> day = DateToDayNumber(date.year, date.month, date.day);
    if (!day) {
        throw DateRangeError();
    }
    return *day;
}
