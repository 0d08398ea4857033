#include "dates/core/date_text.h"

#include <algorithm>

namespace {

// Any number above this is no day, month or year; digits beyond it are
// still read, without overflow.
constexpr std::int64_t kTooLarge = 100000;

struct Number {
    std::int64_t value = 0;
    std::size_t digits = 0;
};

class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    void skipBlanks() {
        while (pos_ < text_.size() && text_[pos_] == ' ') {
            ++pos_;
        }
    }
    bool atEnd() const { return pos_ == text_.size(); }
    bool take(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    // Blanks, then a run of at least one digit.
    std::optional<Number> number() {
        skipBlanks();
        Number n;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            n.value = std::min(n.value * 10 + (text_[pos_] - '0'), kTooLarge);
            ++n.digits;
            ++pos_;
        }
        if (n.digits == 0) {
            return std::nullopt;
        }
        return n;
    }
    // Blanks, then the separator.
    bool separator() {
        skipBlanks();
        return take('/');
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// A year of one or two digits: the one with those last digits among the
// hundred years from 50 years before the current one.
std::int64_t windowedYear(const Number& year, std::int64_t currentYear) {
    if (year.digits > 2) {
        return year.value;
    }
    const std::int64_t start = currentYear - 50;
    const std::int64_t century = start - ((start % 100) + 100) % 100;
    const std::int64_t candidate = century + year.value;
    return candidate < start ? candidate + 100 : candidate;
}

std::string padded(std::int64_t value, std::size_t width) {
    std::string text = std::to_string(value);
    return std::string(text.size() < width ? width - text.size() : 0, '0') + text;
}

}  // namespace

std::optional<DayNumber> ParseDate(std::string_view text, std::int64_t currentYear) {
    Reader reader(text);
    const std::optional<Number> day = reader.number();
    if (!day || !reader.separator()) {
        return std::nullopt;
    }
    const std::optional<Number> month = reader.number();
    if (!month) {
        return std::nullopt;
    }
    std::int64_t year = currentYear;
    reader.skipBlanks();
    if (!reader.atEnd()) {
        const std::optional<Number> written = reader.take('/') ? reader.number() : std::nullopt;
        if (!written) {
            return std::nullopt;
        }
        year = windowedYear(*written, currentYear);
        reader.separator();
        reader.skipBlanks();
        if (!reader.atEnd()) {
            return std::nullopt;
        }
    }
    return DateToDayNumber(year, month->value, day->value);
}

std::string FormatDate(std::int64_t dayNumber) {
    const CivilDate date = DayNumberToDate(dayNumber);
    return padded(date.day, 2) + "/" + padded(date.month, 2) + "/" + padded(date.year, 4);
}
