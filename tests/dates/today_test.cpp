// Today's day number from the clock the caller gives.
#include "dates/core/today.h"

#include <gtest/gtest.h>

#include "dates/core/date_text.h"
#include "dates/core/date_units.h"

namespace {

// Stands in for the system clock, so each test fixes the local date that Today converts. localDate
// hands the stored date back as given.
class FixedCalendar : public LocalCalendar {
  public:
    explicit FixedCalendar(CivilDate date) : date_(date) {}
    CivilDate localDate() const override { return date_; }

  private:
    CivilDate date_;
};

// Day number 1 is 31 December 1899, and 9999-12-31 maps to kLastDayNumber, the last day the
// calendar allows.
TEST(Today, IsTheClocksLocalDate) {
    EXPECT_EQ(FormatDate(Today(FixedCalendar({2026, 3, 7}))), "07/03/2026");
    EXPECT_EQ(Today(FixedCalendar({1899, 12, 31})), 1);
    EXPECT_EQ(Today(FixedCalendar({9999, 12, 31})), kLastDayNumber);
}

// Years 0 and 10000 lie outside the calendar, and 30 February is no real day. Each one makes Today
// throw DateRangeError instead of returning a number.
TEST(Today, AClockOutsideTheCalendarFails) {
    EXPECT_THROW(Today(FixedCalendar({0, 1, 1})), DateRangeError);
    EXPECT_THROW(Today(FixedCalendar({10000, 1, 1})), DateRangeError);
    EXPECT_THROW(Today(FixedCalendar({2026, 2, 30})), DateRangeError);
}

}  // namespace
