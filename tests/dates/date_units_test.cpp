// Counts and shifts in the four units.
#include "dates/core/date_units.h"

#include <gtest/gtest.h>

#include <limits>

#include "dates/core/date_text.h"

namespace {

// The 32-bit extremes as counts; multiplied by 12 or by 7 for months or weeks, they leave the
// 32-bit range.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Records a failure and returns 0 when the text does not parse, so the remaining cases still run.
DayNumber day(const char* text) {
    const std::optional<DayNumber> n = ParseDate(text, 2026);
    EXPECT_TRUE(n.has_value()) << text;
    return n.value_or(0);
}

// The expected figures are the day distance divided by 7, 30.4375 or 365.25, with the fraction
// dropped. 365 days give 11.99 months and so 11, 366 days give 12.02 and so 12, and 1461 days give
// exactly 4 years.
TEST(DateCounts, WholeUnitsBetweenTwoDates) {
    const struct {
        const char *from, *to;
        std::int64_t days, weeks, months, years;
    } cases[] = {
        {"01/02/2015", "28/02/2015", 27, 3, 0, 0},
        {"01/02/2015", "01/03/2015", 28, 4, 0, 0},
        {"01/01/2015", "01/02/2015", 31, 4, 1, 0},
        {"01/01/2015", "01/01/2016", 365, 52, 11, 0},
        {"01/01/2016", "01/01/2017", 366, 52, 12, 1},
        {"01/01/2016", "31/12/2016", 365, 52, 11, 0},
        {"01/01/2015", "01/01/2019", 1461, 208, 48, 4},
        {"10/06/1990", "10/06/1994", 1461, 208, 48, 4},
        {"01/01/2015", "14/01/2015", 13, 1, 0, 0},
        {"01/01/2015", "15/01/2015", 14, 2, 0, 0},
        {"07/03/2021", "07/03/2021", 0, 0, 0, 0},
        {"01/01/0001", "31/12/9999", 3652058, 521722, 119985, 9998},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.to);
        // Each pair runs in both orders, so every count must be the same whichever date comes
        // first.
        for (const auto& [a, b] :
             {std::pair{day(c.from), day(c.to)}, std::pair{day(c.to), day(c.from)}}) {
            EXPECT_EQ(DayDistance(a, b), c.days);
            EXPECT_EQ(CountDays(a, b), c.days);
            EXPECT_EQ(CountWeeks(a, b), c.weeks);
            EXPECT_EQ(CountMonths(a, b), c.months);
            EXPECT_EQ(CountYears(a, b), c.years);
            EXPECT_EQ(CountUnits(DateUnit::Months, a, b), c.months);
        }
    }
}

// "" in `result` marks the out-of-range error.
struct ShiftCase {
    DateUnit unit;
    const char* from;
    // A 32-bit count, so kMin and kMax are the extremes a caller can pass.
    std::int32_t count;
    const char* result;
};

// A month or year shift keeps the day unless the target month is shorter, in which case it takes
// that month's last day. 119987 months is 9998 years and 11 months, from January of year 1 to
// December 9999. A day or week shift below year 1 gives a day that formats as zeros, while any
// shift past 9999 and any month or year shift below year 1 throws.
TEST(DateShifts, MoveADateByUnits) {
    const ShiftCase cases[] = {
        {DateUnit::Months, "31/01/2015", 1, "28/02/2015"},
        {DateUnit::Months, "31/01/2016", 1, "29/02/2016"},
        {DateUnit::Months, "31/03/2015", -1, "28/02/2015"},
        {DateUnit::Months, "15/01/2015", -1, "15/12/2014"},
        {DateUnit::Months, "15/01/2015", -13, "15/12/2013"},
        {DateUnit::Months, "15/05/2015", 11, "15/04/2016"},
        {DateUnit::Months, "31/01/2015", 2, "31/03/2015"},
        {DateUnit::Months, "28/02/2015", 1, "28/03/2015"},
        {DateUnit::Months, "17/08/2015", 0, "17/08/2015"},
        {DateUnit::Months, "15/12/2015", 12, "15/12/2016"},
        {DateUnit::Months, "15/12/2015", -12, "15/12/2014"},
        {DateUnit::Months, "15/12/9999", 1, ""},
        {DateUnit::Months, "15/01/0001", -1, ""},
        {DateUnit::Months, "15/01/0001", 119987, "15/12/9999"},
        {DateUnit::Months, "15/01/2015", kMax, ""},
        {DateUnit::Months, "15/01/2015", kMin, ""},
        {DateUnit::Years, "29/02/2016", 1, "28/02/2017"},
        {DateUnit::Years, "29/02/2016", 4, "29/02/2020"},
        {DateUnit::Years, "15/06/2015", -2014, "15/06/0001"},
        {DateUnit::Years, "15/06/2015", -2015, ""},
        {DateUnit::Years, "01/01/9999", 1, ""},
        {DateUnit::Years, "01/01/2015", 178956971, ""},  // 12 times it passes 2^31
        {DateUnit::Years, "01/01/2015", kMax, ""},
        {DateUnit::Years, "01/01/2015", kMin, ""},
        {DateUnit::Days, "31/12/2015", -1, "30/12/2015"},
        {DateUnit::Days, "31/12/2015", 10, "10/01/2016"},
        {DateUnit::Days, "01/01/0001", -1, "00/00/0000"},
        {DateUnit::Days, "31/12/9999", 0, "31/12/9999"},
        {DateUnit::Days, "31/12/9999", 1, ""},
        {DateUnit::Days, "01/01/2015", kMin, "00/00/0000"},
        {DateUnit::Days, "31/12/9999", kMin, "00/00/0000"},
        {DateUnit::Days, "01/01/0001", kMax, ""},
        {DateUnit::Weeks, "01/01/2015", 1, "08/01/2015"},
        {DateUnit::Weeks, "08/01/2015", -2, "25/12/2014"},
        {DateUnit::Weeks, "31/12/9999", kMin, "00/00/0000"},
        {DateUnit::Weeks, "01/01/0001", kMax, ""},
        {DateUnit::Weeks, "25/12/9999", 1, ""},
    };
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " by " + std::to_string(c.count) + " unit " +
                     std::to_string(static_cast<int>(c.unit)));
        // An empty expected text means the call must throw instead.
        if (*c.result == '\0') {
            EXPECT_THROW(ShiftUnits(c.unit, day(c.from), c.count), DateRangeError);
        } else {
            EXPECT_EQ(FormatDate(ShiftUnits(c.unit, day(c.from), c.count)), c.result);
        }
    }
}

TEST(DateShifts, ClampingDoesNotCarryOver) {
    // The first step clamps 31 January to 28 February, so the second step starts from the 28th; a
    // single shift by two keeps the 31st.
    const DayNumber once = ShiftMonths(day("31/01/2015"), 1);
    EXPECT_EQ(FormatDate(ShiftMonths(once, 1)), "28/03/2015");
    EXPECT_EQ(FormatDate(ShiftMonths(day("31/01/2015"), 2)), "31/03/2015");
}

TEST(DateShifts, NamedShiftsAgreeWithTheirUnit) {
    const DayNumber from = day("29/02/2016");
    EXPECT_EQ(ShiftDays(from, 366), ShiftUnits(DateUnit::Days, from, 366));
    // 52 weeks is 364 days, one day short of 28/02/2017.
    EXPECT_EQ(FormatDate(ShiftWeeks(from, 52)), "27/02/2017");
    // Four years back lands in a leap year, so the 29th stays; twelve months back lands in 2015
    // and clamps.
    EXPECT_EQ(FormatDate(ShiftYears(from, -4)), "29/02/2012");
    EXPECT_EQ(FormatDate(ShiftMonths(from, -12)), "28/02/2015");
}

TEST(DateShifts, TheErrorCarriesItsText) {
    try {
        ShiftYears(day("01/01/9999"), 1);
        FAIL() << "no error";
    } catch (const DateRangeError& error) {
        // what() holds the text without the final period that the window's error box shows.
        EXPECT_STREQ(error.what(), "Argument incorrect pour l'encodage de date");
    }
}

TEST(DateShifts, AShiftFromNoValidDateFails) {
    // Even a shift by zero throws when it starts outside the calendar.
    EXPECT_THROW(ShiftMonths(kFirstDayNumber - 1, 0), DateRangeError);
    EXPECT_THROW(ShiftYears(kLastDayNumber + 1, 0), DateRangeError);
}

}  // namespace
