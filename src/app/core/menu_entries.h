#pragma once
// The entries of the text area's right-click menu, top to bottom, and when
// each is enabled.
#include <array>

enum class MenuEntry {
    Annuler1,
    Couper1,
    Copier1,
    Coller1,
    Supprimer1,
    Viderlepressepapier1,
    Slectionnertout1,
    Chercher1,
    ChercheretRemplacer1,
    MinusculesenMajuscules1,
    Majusculesenminuscules1,
    Vrificationorthographique1,
    Ouvrirlefichier1,
    Sauvegardersous1,
    Sauvegarderletexte1,
    Imprimer1,
    ChiffrerDchiffrerletexte1,
    Calculssurlesdates1,
    CalculettePlus1,
    GnrateurdeMDP1,
    Quitter1,
};

inline constexpr int kMenuEntryCount = static_cast<int>(MenuEntry::Quitter1) + 1;

// The state the enabling rules look at, taken when the menu opens.
struct EditorState {
    bool canUndo = false;
    bool hasSelection = false;  // at least one character selected
    bool clipboardHasText = false;
    bool textNotEmpty = false;  // at least one line
    bool modified = false;
    bool spellingAvailable = false;  // a French dictionary that loads
};

struct MenuEntryInfo {
    MenuEntry entry;
    const char* name;     // the entry's component name
    const char* caption;  // UTF-8; '&' marks the keyboard accelerator's letter
    bool separatorBefore;
};

// Every entry, in menu order.
const std::array<MenuEntryInfo, kMenuEntryCount>& menuEntries();

bool isMenuEntryEnabled(MenuEntry entry, const EditorState& state);
