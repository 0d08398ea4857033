/*
 * Builds the two notices shown by the month and year warning buttons, each from fixed lines joined
 * by joinedLines.
 */
#include "dates/core/date_warnings.h"

#include <initializer_list>

namespace {

// Puts CR LF before every line but the first, so an empty list gives an empty string and a single
// line comes back unchanged.
std::string joinedLines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) {
        if (!text.empty()) {
            text += "\r\n";
        }
        text += line;
    }
    return text;
}

}  // namespace

std::string MonthsWarning() {
    return joinedLines({
        "Tous les mois n'ayant pas la même longueur, cette fonction renvoie une valeur "
        "approximative basée",
        "sur un mois de 30,4375 jours.",
        "Les mois non entiers ne sont pas comptabilisés.",
        // A no-break space keeps "28" with its month.
        "Ainsi, par exemple, cette fonction traduit par 0 la différence entre le 1er février et "
        "le 28\u00A0février.",
        "De même, elle traduit par 0 la différence entre le 1er février et le 1er mars.",
    });
}

std::string YearsWarning() {
    return joinedLines({
        "Toutes les années n'ayant pas la même longueur (années bissextiles), cette fonction "
        "renvoie",
        "une valeur approximative basée sur une année de 365,25 jours.",
        "Les années non entières ne sont pas comptabilisées.",
        "Cette fonction traduit la différence entre le 1er janvier et le 31 décembre par 0 pour "
        "les années",
        "non bissextiles et par 1 pour les années bissextiles.",
    });
}
