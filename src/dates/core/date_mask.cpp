/*
 * Forces any text into the fixed ten-character date field and finds where its year is incomplete.
 * FitDateText splits at every "/", requires exactly three parts made of digits or blanks, pads the
 * day and month on the left and the year on the right, and otherwise gives kEmptyDateText.
 */
#include "dates/core/date_mask.h"

#include <vector>

namespace {

constexpr std::size_t kDayWidth = 2;
constexpr std::size_t kMonthWidth = 2;
constexpr std::size_t kYearWidth = 4;
// The year fills positions 6 to 9, after "dd/mm/".
constexpr std::size_t kYearStart = 6;

bool digitsOrBlanks(std::string_view part) {
    for (const char c : part) {
        if (c != ' ' && (c < '0' || c > '9')) {
            return false;
        }
    }
    return true;
}

std::vector<std::string_view> splitAtSlashes(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t slash = text.find('/'); slash != std::string_view::npos;
         slash = text.find('/', start)) {
        parts.push_back(text.substr(start, slash - start));
        start = slash + 1;
    }
    // The text after the last slash is always a part, so "1/2/" gives three parts with the last
    // one empty, and a text with no slash gives one.
    parts.push_back(text.substr(start));
    return parts;
}

// The part in a place of `width` characters, blanks filling the rest, or
// nothing when it does not fit.
std::optional<std::string> placed(std::string_view part, std::size_t width, bool toTheRight) {
    if (part.size() > width || !digitsOrBlanks(part)) {
        return std::nullopt;
    }
    const std::string fill(width - part.size(), ' ');
    // Day "5" in width 2 becomes " 5"; year "24" in width 4 becomes "24  ".
    return toTheRight ? fill + std::string(part) : std::string(part) + fill;
}

}  // namespace

std::string FitDateText(std::string_view text) {
    const std::vector<std::string_view> parts = splitAtSlashes(text);
    if (parts.size() != 3) {
        return std::string(kEmptyDateText);
    }
    const auto day = placed(parts[0], kDayWidth, true);
    const auto month = placed(parts[1], kMonthWidth, true);
    const auto year = placed(parts[2], kYearWidth, false);
    if (!day || !month || !year) {
        return std::string(kEmptyDateText);
    }
    return *day + "/" + *month + "/" + *year;
}

std::optional<std::size_t> FirstMissingYearDigit(std::string_view text) {
    for (std::size_t i = kYearStart; i < kYearStart + kYearWidth; ++i) {
        // A text shorter than ten characters reports its first absent position, e.g. 8 for
        // "01/02/20".
        if (i >= text.size() || text[i] < '0' || text[i] > '9') {
            return i;
        }
    }
    return std::nullopt;
}
