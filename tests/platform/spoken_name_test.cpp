/*
 * Checks spokenName, which turns a caption into the name read aloud. It drops '&' marks while
 * keeping a doubled "&&" as one '&', trims blanks at both ends, and removes a colon only when the
 * colon ends the caption. So " : " becomes empty, and a colon inside, as in "10:30", stays.
 */
#include "platform/core/spoken_name.h"

#include <gtest/gtest.h>

namespace {

TEST(SpokenName, CaptionsLoseTheirMarksEndBlanksAndFinalColon) {
    const struct {
        const char* caption;
        const char* name;
    } cases[] = {
        {"&Quitter", "Quitter"},
        {"Mot de passe :", "Mot de passe"},
        {" Version de Chiffrement : ", "Version de Chiffrement"},
        {"Versions 470 \xC3\xA0 472 ", "Versions 470 \xC3\xA0 472"},
        {"G\xC3\xA9n\xC3\xA9rer : ", "G\xC3\xA9n\xC3\xA9rer"},
        {"Nombre de jours entre 2 dates :", "Nombre de jours entre 2 dates"},
        {"Pr\xC3\xA9"
         "f\xC3\xA9rences : ",
         "Pr\xC3\xA9"
         "f\xC3\xA9rences"},
        {"Copier && coller", "Copier & coller"},
        {"Heure : 10:30", "Heure : 10:30"},  // only a final colon goes
        {"", ""},
        {" : ", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(spokenName(c.caption), c.name) << c.caption;
    }
}

}  // namespace
