// Day numbers against a walk through the calendar one day at a time.
#include "dates/core/calendar.h"

#include <gtest/gtest.h>

namespace {

// Steps through the Gregorian calendar on its own, with no call into the code under test, so each
// date it reaches is an independent check; it starts at 1 January of year 1.
struct Walk {
    int year = 1, month = 1, day = 1;

    // A leap year divides by 4 but not by 100, or divides by 400: 2000 is leap, 1900 is not.
    static bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
    int monthDays() const {
        static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        // month runs from 1 to 12, hence the index month - 1; only February in a leap year departs
        // from the table.
        return month == 2 && leap(year) ? 29 : days[month - 1];
    }
    void next() {
        // A day past the month's end restarts at 1 and moves the month on, and month 13 moves the
        // year on: 31/12/1999 becomes 1/1/2000.
        if (++day > monthDays()) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
};

TEST(Calendar, EveryDayFromYear1ToYear9999MatchesAWalk) {
    Walk walk;
    // Each walked day must encode to the next integer, so the numbers have no gap or repeat over
    // the whole range.
    std::int64_t number = kFirstDayNumber;
    bool sawDayZero = false;
    for (;; ++number) {
        const std::optional<DayNumber> encoded = DateToDayNumber(walk.year, walk.month, walk.day);
        ASSERT_TRUE(encoded.has_value()) << walk.day << "/" << walk.month << "/" << walk.year;
        ASSERT_EQ(*encoded, number) << walk.day << "/" << walk.month << "/" << walk.year;
        // The reverse direction must give back the same three fields for every number.
        ASSERT_EQ(DayNumberToDate(number), (CivilDate{walk.year, walk.month, walk.day})) << number;
        // Day zero must fall on 30 December 1899, and the flag proves the walk reached it.
        if (walk.year == 1899 && walk.month == 12 && walk.day == 30) {
            EXPECT_EQ(number, 0);
            sawDayZero = true;
        }
        if (walk.year == 9999 && walk.month == 12 && walk.day == 31) {
            break;
        }
        walk.next();
    }
    EXPECT_EQ(number, kLastDayNumber);
    EXPECT_TRUE(sawDayZero);
}

TEST(Calendar, DayNumbersAroundDayZero) {
    EXPECT_EQ(DateToDayNumber(1899, 12, 29), -1);
    EXPECT_EQ(DateToDayNumber(1899, 12, 31), 1);
    EXPECT_EQ(DateToDayNumber(1900, 1, 1), 2);
    // Day 2 is 1 January 1900, and 31 days of January and 28 of February follow, so 1 March is 2 +
    // 59 = 61.
    EXPECT_EQ(DateToDayNumber(1900, 3, 1), 61);  // 1900 has no 29 February
    EXPECT_EQ(DateToDayNumber(1, 1, 1), -693593);
    EXPECT_EQ(DateToDayNumber(9999, 12, 31), 2958465);
}

TEST(Calendar, DatesThatDoNotExistHaveNoNumber) {
    // Fields of 64 bits let values like 2^40 reach the function, which must refuse them rather
    // than wrap them into range.
    const struct {
        std::int64_t year, month, day;
    } cases[] = {{2015, 4, 31},     {2015, 2, 29},       {1900, 2, 29}, {2015, 5, 0},
                 {2015, 13, 10},    {2015, 0, 10},       {0, 1, 1},     {10000, 1, 1},
                 {-5, 1, 1},        {2015, 1, 32},       {2015, -1, 1}, {2015, 1, -1},
                 {1LL << 40, 1, 1}, {2015, 1LL << 40, 1}};
    for (const auto& c : cases) {
        EXPECT_FALSE(DateToDayNumber(c.year, c.month, c.day).has_value())
            << c.day << "/" << c.month << "/" << c.year;
    }
    EXPECT_TRUE(DateToDayNumber(2000, 2, 29).has_value());
    EXPECT_TRUE(DateToDayNumber(2016, 2, 29).has_value());
}

TEST(Calendar, DaysBeforeYear1AreNoDate) {
    // One day before the first and a value far below it both decode to the empty CivilDate.
    for (const std::int64_t n : {std::int64_t{kFirstDayNumber} - 1, std::int64_t{-20000000000}}) {
        EXPECT_EQ(DayNumberToDate(n), CivilDate{}) << n;
    }
}

TEST(Calendar, LeapYears) {
    for (const int year : {4, 1996, 2000, 2016, 2400}) {
        EXPECT_TRUE(IsLeapYear(year)) << year;
    }
    for (const int year : {1, 1900, 2015, 2100, 9999}) {
        EXPECT_FALSE(IsLeapYear(year)) << year;
    }
}

}  // namespace
