#pragma once
// The main window's function keys: which command a key with its modifiers
// gives.

enum class FunctionKey { F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, Other };

struct KeyModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// In the order the window tests the keys.
enum class KeyCommand {
    None,
    OpenHelpGuide,         // F1
    OpenExeHelp,           // Ctrl+F2
    FindWithSelection,     // Shift+F3
    ReplaceWithSelection,  // F4
    NextFontColor,         // F5
    NextBackColor,         // Ctrl+F5
    FindNext,              // F3
    ToggleBold,            // F6
    ToggleItalic,          // F7
    SmallerFont,           // F8
    LargerFont,            // F9
    FontDialog,            // F11
    ToggleStayOnTop,       // F12
    Rot13Whole,            // Shift+F12
};

inline constexpr int kKeyCommandCount = static_cast<int>(KeyCommand::Rot13Whole) + 1;

// The window's command for a key: exactly the listed modifiers must be held,
// and none with Alt.
KeyCommand formKeyCommand(FunctionKey key, KeyModifiers modifiers);

// Whether the key inserts the date in the text area (F2 alone).
bool isInsertDateKey(FunctionKey key, KeyModifiers modifiers);
