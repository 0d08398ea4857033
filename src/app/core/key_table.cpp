#include "app/core/key_table.h"

#include <array>

#include "app/core/enum_order.h"

namespace {

struct KeyRow {
    FunctionKey key;
    bool shift;
    bool ctrl;
    KeyCommand command;
};

// In the order the window tests them; at most one row matches a key.
constexpr std::array<KeyRow, kKeyCommandCount - 1> kRows = {{
    {FunctionKey::F1, false, false, KeyCommand::OpenHelpGuide},
    {FunctionKey::F2, false, true, KeyCommand::OpenExeHelp},
    {FunctionKey::F3, true, false, KeyCommand::FindWithSelection},
    {FunctionKey::F4, false, false, KeyCommand::ReplaceWithSelection},
    {FunctionKey::F5, false, false, KeyCommand::NextFontColor},
    {FunctionKey::F5, false, true, KeyCommand::NextBackColor},
    {FunctionKey::F3, false, false, KeyCommand::FindNext},
    {FunctionKey::F6, false, false, KeyCommand::ToggleBold},
    {FunctionKey::F7, false, false, KeyCommand::ToggleItalic},
    {FunctionKey::F8, false, false, KeyCommand::SmallerFont},
    {FunctionKey::F9, false, false, KeyCommand::LargerFont},
    {FunctionKey::F11, false, false, KeyCommand::FontDialog},
    {FunctionKey::F12, false, false, KeyCommand::ToggleStayOnTop},
    {FunctionKey::F12, true, false, KeyCommand::Rot13Whole},
}};
static_assert(followsEnum(kRows, &KeyRow::command, 1));  // every command but None

bool matches(const KeyRow& row, FunctionKey key, KeyModifiers modifiers) {
    return row.key == key && row.shift == modifiers.shift && row.ctrl == modifiers.ctrl &&
           !modifiers.alt;
}

}  // namespace

KeyCommand formKeyCommand(FunctionKey key, KeyModifiers modifiers) {
    for (const KeyRow& row : kRows) {
        if (matches(row, key, modifiers)) {
            return row.command;
        }
    }
    return KeyCommand::None;
}

bool isInsertDateKey(FunctionKey key, KeyModifiers modifiers) {
    return matches({FunctionKey::F2, false, false, KeyCommand::None}, key, modifiers);
}
