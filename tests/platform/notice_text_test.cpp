/*
 * Checks withFinalStop. A message gains a final '.' only when its last character sorts after '.':
 * letters, digits, '/' and a multi-byte character get one, while '.', '!', ')' and '-' do not, and
 * an empty message stays empty.
 */
#include "platform/core/notice_text.h"

#include <gtest/gtest.h>

TEST(WithFinalStop, AddsAStopOnlyAfterACharacterSortingAfterIt) {
    struct Case {
        const char* message;
        const char* shown;
    };
    for (const Case c : {
             Case{"Disque plein", "Disque plein."},
             Case{"Erreur 42", "Erreur 42."},
             Case{"Fin.", "Fin."},
             Case{"Vraiment !", "Vraiment !"},
             Case{"Chemin /", "Chemin /."},  // '/' sorts after '.'
             Case{"(note)", "(note)"},       // ')' sorts before '.'
             Case{"a-", "a-"},
             Case{"Terminé", "Terminé."},  // a multi-byte letter
             Case{"Trois points…", "Trois points…."},
             Case{"", ""},
         }) {
        EXPECT_EQ(withFinalStop(c.message), c.shown) << c.message;
    }
}
