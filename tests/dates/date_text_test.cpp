// Dates read from and written to text.
#include "dates/core/date_text.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Passed to ParseDate as the current year, which fills in a missing year and picks the century of
// a short one.
constexpr std::int64_t kThisYear = 2026;

// Blanks around each part, one trailing slash and any number of leading zeros are allowed. A
// three- or four-digit year is taken as written, while one or two digits are expanded, so "015" is
// year 15 but "15" is 2015.
TEST(ParseDate, AcceptedShapes) {
    const struct {
        const char* text;
        int year, month, day;
    } cases[] = {
        {"12/05/2015", 2015, 5, 12},
        {"12/05/2015/", 2015, 5, 12},
        {"12/05/2015 ", 2015, 5, 12},
        {"12/05/2015/ ", 2015, 5, 12},
        {"12 / 05 / 2015", 2015, 5, 12},
        {"  12  /05  /2015  /  ", 2015, 5, 12},
        {"12/05", 2026, 5, 12},
        {"12/05 ", 2026, 5, 12},
        {" 5/ 1/2015", 2015, 1, 5},
        {"5 /1 /2015", 2015, 1, 5},
        {"01/01/0015", 15, 1, 1},
        {"01/01/015", 15, 1, 1},
        {"1/1/15", 2015, 1, 1},
        {"1/1/  15", 2015, 1, 1},
        {"1/1/15  ", 2015, 1, 1},
        {"1/1/5", 2005, 1, 1},
        {"1/1/80", 1980, 1, 1},
        {"1/1/76", 1976, 1, 1},
        {"1/1/75", 2075, 1, 1},
        {"29/02/2016", 2016, 2, 29},
        {"01/01/0001", 1, 1, 1},
        {"31/12/9999", 9999, 12, 31},
        {"0000000000012/0005/2015", 2015, 5, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<DayNumber> parsed = ParseDate(c.text, kThisYear);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed, DateToDayNumber(c.year, c.month, c.day));
    }
}

TEST(ParseDate, RefusedTexts) {
    // Only spaces count as blanks, so tabs are refused. So are signs, a blank inside a number, an
    // empty part, a second trailing slash and other separators; "4294967308" is 2^32 + 12 and must
    // not wrap round to day 12.
    for (const char* text : {"31/04/2015",
                             "29/02/2015",
                             "00/05/2015",
                             "10/13/2015",
                             "01/01/0000",
                             "12/05/2015x",
                             "12-05-2015",
                             "12/05/",
                             "12/05/ ",
                             "  /  /    ",
                             "",
                             " ",
                             "/",
                             "//",
                             "12",
                             "12/",
                             "12/05/2015//",
                             "12/05/20 5",
                             "1 2/05/2015",
                             "-1/05/2015",
                             "+1/05/2015",
                             "12/05/10000",
                             "12/05/99999999999999999999",
                             "99999999999999999999/05/2015",
                             "4294967308/05/2015",
                             "12/05/2015\t",
                             "\t12/05/2015",
                             "/05/2015",
                             "12//2015",
                             "12/05/2015/2",
                             "１2/05/2015",
                             "12.05.2015"}) {
        EXPECT_FALSE(ParseDate(text, kThisYear).has_value()) << '"' << text << '"';
    }
}

// A one- or two-digit year lands from 50 years before the current year up to 49 after it. With
// 2026, 75 gives 2075 and 76 gives 1976; with 2040, 89 gives 2089 and 90 gives 1990. The two-part
// form takes the current year as it stands, so 10000 gives no date.
TEST(ParseDate, TwoDigitYearsFollowTheCurrentYear) {
    EXPECT_EQ(ParseDate("1/1/80", 2040), DateToDayNumber(2080, 1, 1));
    EXPECT_EQ(ParseDate("1/1/90", 2040), DateToDayNumber(1990, 1, 1));
    EXPECT_EQ(ParseDate("1/1/89", 2040), DateToDayNumber(2089, 1, 1));
    EXPECT_EQ(ParseDate("12/05", 1999), DateToDayNumber(1999, 5, 12));
    EXPECT_FALSE(ParseDate("12/05", 10000).has_value());
}

// Texts made of the characters a date field and a paste can bring: reading
// never fails badly, and a date read is written back as the same date.
TEST(ParseDate, AnyMixOfDigitsSeparatorsAndBlanks) {
    // A fixed seed makes every run draw the same texts.
    std::mt19937 random(20260307);
    // Blanks, slashes and 9 appear more than once so they are drawn more often, and x and - bring
    // characters that must be refused.
    const std::string alphabet = "0123456789/ /  9x-";
    for (int round = 0; round < 200000; ++round) {
        // Lengths run from 0 to 23.
        std::string text(random() % 24, ' ');
        for (char& c : text) {
            c = alphabet[random() % alphabet.size()];
        }
        const std::optional<DayNumber> day = ParseDate(text, kThisYear);
        if (day) {
            ASSERT_GE(*day, kFirstDayNumber) << text;
            ASSERT_LE(*day, kLastDayNumber) << text;
            // Formatting a day and parsing the text again must give the very same day number.
            ASSERT_EQ(ParseDate(FormatDate(*day), kThisYear), day) << text;
        }
    }
}

// Output is always dd/mm/yyyy padded with zeros; a day before year 1 gives all zeros instead of a
// date.
TEST(FormatDate, TenCharacters) {
    const struct {
        std::int64_t day;
        const char* text;
    } cases[] = {
        {0, "30/12/1899"},
        {1, "31/12/1899"},
        {-1, "29/12/1899"},
        {kFirstDayNumber, "01/01/0001"},
        {kLastDayNumber, "31/12/9999"},
        {*DateToDayNumber(2015, 1, 5), "05/01/2015"},
        {*DateToDayNumber(15, 1, 1), "01/01/0015"},
        {kFirstDayNumber - 1, "00/00/0000"},
        {-20000000000, "00/00/0000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatDate(c.day), c.text) << c.day;
    }
}

}  // namespace
