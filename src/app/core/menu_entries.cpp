/*
 * Keeps the context menu's entries in a constant table, in menu order, each with its component
 * name, its caption and whether a separator comes before it. It also decides from a snapshot of
 * the editor state which entries are enabled. The table's order is checked against the enumeration
 * at compile time, so row i of menuEntries() describes entry i.
 */
#include "app/core/menu_entries.h"

#include "app/core/enum_order.h"

namespace {

using E = MenuEntry;

// A missing row leaves a zeroed row at the end, whose entry Annuler1 fails the order check below.
// An extra row does not compile.
constexpr std::array<MenuEntryInfo, kMenuEntryCount> kEntries = {{
    {E::Annuler1, "Annuler1", "Annuler", false},
    {E::Couper1, "Couper1", "Couper", true},
    {E::Copier1, "Copier1", "Copier", false},
    {E::Coller1, "Coller1", "Coller", false},
    {E::Supprimer1, "Supprimer1", "Supprimer", false},
    {E::Viderlepressepapier1, "Viderlepressepapier1", "Vider le presse-papier", false},
    {E::Slectionnertout1, "Slectionnertout1", "Sélectionner tout", true},
    {E::Chercher1, "Chercher1", "Rechercher...", true},
    {E::ChercheretRemplacer1, "ChercheretRemplacer1", "Rechercher et Remplacer...", false},
    {E::MinusculesenMajuscules1, "MinusculesenMajuscules1", "Minuscules en Majuscules", true},
    {E::Majusculesenminuscules1, "Majusculesenminuscules1", "Majuscules en Minuscules", false},
    {E::Vrificationorthographique1, "Vrificationorthographique1", "&Vérification orthographique",
     true},
    {E::Ouvrirlefichier1, "Ouvrirlefichier1", "Ouvrir le fichier...", true},
    {E::Sauvegardersous1, "Sauvegardersous1", "Sauvegarder sous...", false},
    {E::Sauvegarderletexte1, "Sauvegarderletexte1", "Sauvegarder le fichier", false},
    {E::Imprimer1, "Imprimer1", "&Imprimer...", false},
    {E::ChiffrerDchiffrerletexte1, "ChiffrerDchiffrerletexte1", "Chiffrer/Déchiffrer le texte...",
     true},
    {E::Calculssurlesdates1, "Calculssurlesdates1", "Calculs sur les dates...", true},
    {E::CalculettePlus1, "CalculettePlus1", "Calculette Plus...", true},
    {E::GnrateurdeMDP1, "GnrateurdeMDP1", "Générateur de MDP...", true},
    {E::Quitter1, "Quitter1", "Quitter", true},
}};
static_assert(followsEnum(kEntries, &MenuEntryInfo::entry));

}  // namespace

const std::array<MenuEntryInfo, kMenuEntryCount>& menuEntries() {
    return kEntries;
}

bool isMenuEntryEnabled(MenuEntry entry, const EditorState& state) {
    // Entries with no case here (opening a file, saving under a new name, printing, the three
    // tools and quitting) fall to the default and are always enabled.
    switch (entry) {
        case E::Annuler1:
            return state.canUndo;
        case E::Couper1:
        case E::Copier1:
        case E::Supprimer1:
            return state.hasSelection;
        case E::Coller1:
        case E::Viderlepressepapier1:
            // Emptying the clipboard follows the same flag as pasting: both are offered only while
            // the clipboard holds text.
            return state.clipboardHasText;
        case E::Slectionnertout1:
        case E::Chercher1:
        case E::ChercheretRemplacer1:
        case E::ChiffrerDchiffrerletexte1:
            return state.textNotEmpty;
        case E::MinusculesenMajuscules1:
        case E::Majusculesenminuscules1:
            // Both flags must hold: a selection reported with textNotEmpty false still leaves the
            // case entries off.
            return state.textNotEmpty && state.hasSelection;
        case E::Sauvegarderletexte1:
            // Only saving to the same file waits for a modification; saving under a new name is
            // never disabled.
            return state.modified;
        case E::Vrificationorthographique1:
            return state.spellingAvailable;
        default:
            return true;
    }
}
