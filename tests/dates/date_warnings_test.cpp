// The two notices on approximate counts, line by line.
#include "dates/core/date_warnings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The lines of a text split at CR LF; a lone CR or LF stays inside a line.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    // Each piece ends at the next CR LF, and the search resumes two bytes further on. The rest
    // after the last break is always pushed, so a text ending in CR LF would give an empty last
    // line.
    std::size_t start = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", start)) {
        result.push_back(text.substr(start, at - start));
        start = at + 2;
    }
    result.push_back(text.substr(start));
    return result;
}

TEST(DateWarnings, Months) {
    // Some literals are cut right after a \x escape because a hex escape would otherwise swallow a
    // following hex letter such as e; adjacent pieces join into one string.
    const std::vector<std::string> expected = {
        "Tous les mois n'ayant pas la m\xC3\xAAme longueur, cette fonction renvoie une valeur "
        "approximative bas\xC3\xA9"
        "e",
        "sur un mois de 30,4375 jours.",
        "Les mois non entiers ne sont pas comptabilis\xC3\xA9s.",
        "Ainsi, par exemple, cette fonction traduit par 0 la diff\xC3\xA9rence entre le 1er "
        "f\xC3\xA9vrier et le 28\xC2\xA0"
        "f\xC3\xA9vrier.",
        "De m\xC3\xAAme, elle traduit par 0 la diff\xC3\xA9rence entre le 1er f\xC3\xA9vrier et le "
        "1er mars.",
    };
    const std::string text = MonthsWarning();
    EXPECT_EQ(lines(text), expected);
    // The first line feed must sit right after a carriage return.
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);  // no lone line feed
    // With no trailing line break, there is no empty last line.
    EXPECT_NE(text.back(), '\n');
}

TEST(DateWarnings, Years) {
    const std::vector<std::string> expected = {
        "Toutes les ann\xC3\xA9"
        "es n'ayant pas la m\xC3\xAAme longueur (ann\xC3\xA9"
        "es bissextiles), cette fonction renvoie",
        "une valeur approximative bas\xC3\xA9"
        "e sur une ann\xC3\xA9"
        "e de 365,25 jours.",
        "Les ann\xC3\xA9"
        "es non enti\xC3\xA8res ne sont pas comptabilis\xC3\xA9"
        "es.",
        "Cette fonction traduit la diff\xC3\xA9rence entre le 1er janvier et le 31 d\xC3\xA9"
        "cembre par 0 pour les ann\xC3\xA9"
        "es",
        "non bissextiles et par 1 pour les ann\xC3\xA9"
        "es bissextiles.",
    };
    const std::string text = YearsWarning();
    EXPECT_EQ(lines(text), expected);
    // The first carriage return must be the one that opens the first CR LF.
    EXPECT_EQ(text.find('\r'), text.find("\r\n"));
    EXPECT_NE(text.back(), '\n');
}

}  // namespace
