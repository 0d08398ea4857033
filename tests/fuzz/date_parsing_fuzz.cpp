// Dates as the user types or pastes them: any text in a date field, read
// in any current year, then counted and moved in every unit. A date read
// lies in the calendar and reads back from its written form; a field's
// text keeps its shape.
#include <cstddef>
#include <cstdint>
#include <string>

#include "dates/core/calendar.h"
#include "dates/core/date_mask.h"
#include "dates/core/date_text.h"
#include "dates/core/date_units.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

namespace {

void checkFieldText(std::string_view text) {
    const std::string field = FitDateText(text);
    require(field.size() == kDateTextLength && field[2] == '/' && field[5] == '/',
            "a field's text is dd/mm/yyyy in shape");
    require(FitDateText(field) == field, "a field's text fits as it is");
    const auto missing = FirstMissingYearDigit(field);
    require(!missing || (*missing >= 6 && *missing < kDateTextLength),
            "a missing year digit lies in the year");
}

void countAndShift(DayNumber date, DayNumber other, std::int32_t count) {
    for (const DateUnit unit :
         {DateUnit::Days, DateUnit::Weeks, DateUnit::Months, DateUnit::Years}) {
        require(CountUnits(unit, date, other) >= 0, "a count is never negative");
        try {
            const std::int64_t moved = ShiftUnits(unit, date, count);
            require(moved <= kLastDayNumber, "a moved date is never after 31/12/9999");
            (void)FormatDate(moved);
        } catch (const DateRangeError&) {
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::int64_t currentYear = 1 + input.number16() % 9999;
    const unsigned low = input.number16();
    const auto count = static_cast<std::int32_t>(low | (input.number16() << 16));
    const std::string_view otherText = input.piece();
    const std::string_view text = input.rest();

    checkFieldText(text);
    const auto date = ParseDate(text, currentYear);
    if (!date) {
        return 0;
    }
    require(*date >= kFirstDayNumber && *date <= kLastDayNumber, "a date read is in the calendar");
    require(ParseDate(FormatDate(*date), currentYear) == date, "a date reads back as written");
    countAndShift(*date, ParseDate(otherText, currentYear).value_or(*date), count);
    return 0;
}
