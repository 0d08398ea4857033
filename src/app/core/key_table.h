#pragma once
// The one table of the main window's command keys: each key with its
// modifiers, the command it gives, whose handler tests it, and the menu entry
// that shows it at its right. The window's function keys, F2 of the text
// area, Ctrl+P, Shift+F10 and the wheel with Ctrl are all here (the Menu key
// comes as the desktop's request for a context menu, not as a key). The text
// area's editing keys (arrows, Ctrl+C, Ctrl+Z...) are the text library's own,
// in text/ui/text_area_keys.cpp, since that library sits below this one.
#include <optional>
#include <span>

#include "app/core/menu_entries.h"

// The keys the table names; the wheel's notches count as keys.
enum class CommandKey {
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    P,
    WheelAway,     // one notch away from the user
    WheelTowards,  // one notch towards the user
    Other,
};

struct KeyModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

enum class KeyCommand {
    None,
    OpenHelpGuide,
    OpenExeHelp,
    FindWithSelection,
    ReplaceWithSelection,
    NextFontColor,
    NextBackColor,
    FindNext,
    ToggleBold,
    ToggleItalic,
    SmallerFont,
    LargerFont,
    FontDialog,
    ToggleStayOnTop,
    Rot13Whole,
    InsertDate,
    Print,
    ContextMenu,  // the right-click menu, at the caret
};

inline constexpr int kKeyCommandCount = static_cast<int>(KeyCommand::ContextMenu) + 1;

// The window's handler sees every key first (key preview), then the text
// area's; neither swallows the key.
enum class KeyHandler { Window, TextArea };

struct KeyBinding {
    CommandKey key;
    bool shift;
    bool ctrl;
    KeyCommand command;
    KeyHandler handler;
    std::optional<MenuEntry> shownAt;  // the menu entry that shows the key
};

// Every row; at most one matches a key for a given handler.
std::span<const KeyBinding> keyBindings();

// The command a handler's rows give a key: exactly the row's modifiers must be
// held, and Alt never (a key with Alt held has no command).
KeyCommand keyCommand(KeyHandler handler, CommandKey key, KeyModifiers modifiers);

// The row whose key the menu shows at `entry`; none for most entries.
std::optional<KeyBinding> menuKey(MenuEntry entry);
