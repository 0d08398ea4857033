/*
 * Keeps the command keys in one constant array and answers three lookups on it: every row, the
 * command a handler gives a key with its modifiers, and the row a menu entry shows. Both searches
 * are linear and take the first matching row in table order.
 */
#include "app/core/key_table.h"

#include <algorithm>
#include <array>

namespace {

using K = CommandKey;
using C = KeyCommand;
constexpr KeyHandler kWindow = KeyHandler::Window;
constexpr std::nullopt_t kNoEntry = std::nullopt;

// The function keys in the order the window's handler has always tested
// them, then the keys added since; at most one row matches a key.
constexpr std::array kRows = {
    KeyBinding{K::F1, false, false, C::OpenHelpGuide, kWindow, kNoEntry},
    KeyBinding{K::F2, false, true, C::OpenExeHelp, kWindow, kNoEntry},
    KeyBinding{K::F3, true, false, C::FindWithSelection, kWindow, MenuEntry::Chercher1},
    KeyBinding{K::F4, false, false, C::ReplaceWithSelection, kWindow,
               MenuEntry::ChercheretRemplacer1},
    KeyBinding{K::F5, false, false, C::NextFontColor, kWindow, kNoEntry},
    KeyBinding{K::F5, false, true, C::NextBackColor, kWindow, kNoEntry},
    KeyBinding{K::F3, false, false, C::FindNext, kWindow, kNoEntry},
    KeyBinding{K::F6, false, false, C::ToggleBold, kWindow, kNoEntry},
    KeyBinding{K::F7, false, false, C::ToggleItalic, kWindow, kNoEntry},
    KeyBinding{K::F8, false, false, C::SmallerFont, kWindow, kNoEntry},
    KeyBinding{K::F9, false, false, C::LargerFont, kWindow, kNoEntry},
    KeyBinding{K::F11, false, false, C::FontDialog, kWindow, kNoEntry},
    KeyBinding{K::F12, false, false, C::ToggleStayOnTop, kWindow, kNoEntry},
    KeyBinding{K::F12, true, false, C::Rot13Whole, kWindow, kNoEntry},
    KeyBinding{K::F10, true, false, C::ContextMenu, kWindow, kNoEntry},
    KeyBinding{K::P, false, true, C::Print, kWindow, MenuEntry::Imprimer1},
    KeyBinding{K::WheelAway, false, true, C::LargerFont, kWindow, kNoEntry},
    KeyBinding{K::WheelTowards, false, true, C::SmallerFont, kWindow, kNoEntry},
    KeyBinding{K::F2, false, false, C::InsertDate, KeyHandler::TextArea, kNoEntry},
};

// Shift and Ctrl must equal the row's flags exactly, and Alt held rules out every row, so
// Ctrl+Shift+F5 matches neither F5 row.
bool matches(const KeyBinding& row, CommandKey key, KeyModifiers modifiers) {
    return row.key == key && row.shift == modifiers.shift && row.ctrl == modifiers.ctrl &&
           !modifiers.alt;
}

}  // namespace

std::span<const KeyBinding> keyBindings() {
    // The span views the static array, so it stays valid for the whole run.
    return kRows;
}

KeyCommand keyCommand(KeyHandler handler, CommandKey key, KeyModifiers modifiers) {
    // The handler is compared too: plain F2 gives InsertDate only to the text area, while the
    // window's handler gets None for it.
    const auto row = std::find_if(kRows.begin(), kRows.end(), [&](const KeyBinding& r) {
        return r.handler == handler && matches(r, key, modifiers);
    });
    // A key that no row matches, CommandKey::Other among them, yields KeyCommand::None.
    return row == kRows.end() ? KeyCommand::None : row->command;
}

std::optional<KeyBinding> menuKey(MenuEntry entry) {
    // An empty shownAt never equals an entry, so only rows that name a menu entry can match;
    // Quitter1, named by no row, gives nothing.
    const auto row = std::find_if(kRows.begin(), kRows.end(),
                                  [&](const KeyBinding& r) { return r.shownAt == entry; });
    if (row == kRows.end()) {
        return std::nullopt;
    }
    return *row;
}
