#pragma once
// The current local calendar date, read through a clock the caller gives.
#include "dates/core/calendar.h"

class LocalCalendar {
  public:
    virtual ~LocalCalendar() = default;
    virtual CivilDate localDate() const = 0;
};

// Throws DateRangeError when the clock's date lies outside 01/01/0001..31/12/9999.
DayNumber Today(const LocalCalendar& calendar);
