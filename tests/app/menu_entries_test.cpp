/*
 * Checks the menu's entry table and which entries isMenuEntryEnabled turns on for an EditorState.
 * menuEntries lists each MenuEntry in enum order with its caption, its name and whether a
 * separator comes before it. Each state flag enables its own group: text present, a selection,
 * clipboard text, modified, undo available and spelling available. Those groups come on top of
 * seven entries that are on in every state tested here.
 */
#include "app/core/menu_entries.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using E = MenuEntry;

// Collects the enabled entries by asking isMenuEntryEnabled about each row of menuEntries. An
// entry absent from the table is never counted, even if enabled.
std::set<E> enabledIn(const EditorState& state) {
    std::set<E> enabled;
    for (const MenuEntryInfo& info : menuEntries()) {
        if (isMenuEntryEnabled(info.entry, state)) {
            enabled.insert(info.entry);
        }
    }
    return enabled;
}

// The entries on in every state below, including the default state with every flag false.
const std::set<E> kAlways = {
    E::Ouvrirlefichier1, E::Sauvegardersous1, E::Imprimer1, E::Calculssurlesdates1,
    E::CalculettePlus1,  E::GnrateurdeMDP1,   E::Quitter1};

// Takes the set by value, so the caller's braces build it and kAlways is merged into that copy.
std::set<E> alwaysAnd(std::set<E> more) {
    more.insert(kAlways.begin(), kAlways.end());
    return more;
}

TEST(MenuEntries, CaptionsAndNamesInMenuOrder) {
    const char* captions[] = {"Annuler",
                              "Couper",
                              "Copier",
                              "Coller",
                              "Supprimer",
                              "Vider le presse-papier",
                              "Sélectionner tout",
                              "Rechercher...",
                              "Rechercher et Remplacer...",
                              "Minuscules en Majuscules",
                              "Majuscules en Minuscules",
                              "&Vérification orthographique",
                              "Ouvrir le fichier...",
                              "Sauvegarder sous...",
                              "Sauvegarder le fichier",
                              "&Imprimer...",
                              "Chiffrer/Déchiffrer le texte...",
                              "Calculs sur les dates...",
                              "Calculette Plus...",
                              "Générateur de MDP...",
                              "Quitter"};
    // One flag per entry in menu order; true puts a separator line above that entry.
    const bool separatorBefore[] = {false, true,  false, false, false, false, true,
                                    true,  false, true,  false, true,  true,  false,
                                    false, false, true,  true,  true,  true,  true};
    // Entry i of the table must be the enum value i, so indexing the table by an entry's value
    // finds its row.
    for (int i = 0; i < kMenuEntryCount; ++i) {
        const MenuEntryInfo& info = menuEntries()[static_cast<std::size_t>(i)];
        EXPECT_EQ(static_cast<int>(info.entry), i);
        EXPECT_STREQ(info.caption, captions[i]);
        EXPECT_EQ(info.separatorBefore, separatorBefore[i]) << info.caption;
    }
    // The names checked here are the caption with accented letters, spaces, the ampersand and
    // punctuation left out, ending in 1. For example, "Sélectionner tout" gives
    // "Slectionnertout1".
    EXPECT_STREQ(menuEntries()[0].name, "Annuler1");
    EXPECT_STREQ(menuEntries()[6].name, "Slectionnertout1");
    EXPECT_STREQ(menuEntries()[11].name, "Vrificationorthographique1");
    EXPECT_STREQ(menuEntries()[15].name, "Imprimer1");
    EXPECT_STREQ(menuEntries()[20].name, "Quitter1");
}

TEST(MenuEntries, EmptyUnmodifiedTextEnablesOnlyTheAlwaysEntries) {
    EXPECT_EQ(enabledIn({}), kAlways);
}

TEST(MenuEntries, ClipboardTextEnablesPasteAndEmptyClipboard) {
    EditorState state;
    state.clipboardHasText = true;
    EXPECT_EQ(enabledIn(state), alwaysAnd({E::Coller1, E::Viderlepressepapier1}));
}

// A modified text that was emptied: saving comes on with modified, and Annuler with canUndo.
// Nothing that needs text comes on.
TEST(MenuEntries, ModifiedEmptiedTextEnablesSaveAndUndo) {
    EditorState state;
    state.modified = true;
    state.canUndo = true;
    EXPECT_EQ(enabledIn(state), alwaysAnd({E::Sauvegarderletexte1, E::Annuler1}));
}

TEST(MenuEntries, SpellingNeedsAFrenchDictionaryAndNothingElse) {
    EditorState state;
    state.spellingAvailable = true;
    EXPECT_EQ(enabledIn(state), alwaysAnd({E::Vrificationorthographique1}));
}

// Text with no selection enables the whole-text entries. Couper, Copier, Supprimer and the case
// changes wait for a selection.
TEST(MenuEntries, TextWithoutSelection) {
    EditorState state;
    state.textNotEmpty = true;
    EXPECT_EQ(enabledIn(state), alwaysAnd({E::Slectionnertout1, E::Chercher1,
                                           E::ChercheretRemplacer1, E::ChiffrerDchiffrerletexte1}));
}

TEST(MenuEntries, TextWithSelectionEnablesEditingAndCase) {
    EditorState state;
    state.textNotEmpty = true;
    state.hasSelection = true;
    EXPECT_EQ(enabledIn(state),
              alwaysAnd({E::Couper1, E::Copier1, E::Supprimer1, E::Slectionnertout1, E::Chercher1,
                         E::ChercheretRemplacer1, E::MinusculesenMajuscules1,
                         E::Majusculesenminuscules1, E::ChiffrerDchiffrerletexte1}));
}

}  // namespace
