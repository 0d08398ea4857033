/*
 * Checks keyCommand, which maps a key and its Shift, Ctrl and Alt state to a command for one
 * handler. The window and text area handlers each read only their own rows, so F2 alone inserts
 * the date in the text area and does nothing in the window. The table keyBindings is checked for a
 * real command on each row and for no key bound twice to one handler. It must also hold every
 * command but None. menuKey gives the key shown beside a menu entry.
 */
#include "app/core/key_table.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

using K = CommandKey;
using C = KeyCommand;

// Modifiers fill in the order shift, ctrl, alt, the order the failure message prints them.
constexpr KeyModifiers kNone{};
constexpr KeyModifiers kShift{true, false, false};
constexpr KeyModifiers kCtrl{false, true, false};
constexpr KeyModifiers kAlt{false, false, true};
constexpr KeyModifiers kCtrlShift{true, true, false};

struct KeyCase {
    CommandKey key;
    KeyModifiers modifiers;
    KeyCommand expected;
};

class KeyTableTest : public testing::TestWithParam<KeyCase> {};

// Every case here is asked of the window handler; the text area's rows are checked in their own
// test.
TEST_P(KeyTableTest, GivesTheRowsCommand) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(keyCommand(KeyHandler::Window, c.key, c.modifiers), c.expected)
        << "key " << static_cast<int>(c.key) << " shift " << c.modifiers.shift << " ctrl "
        << c.modifiers.ctrl << " alt " << c.modifiers.alt;
}

// One case per window binding, the wheel included: Ctrl with WheelAway or WheelTowards gives the
// same commands as F9 and F8.
INSTANTIATE_TEST_SUITE_P(
    EveryRow, KeyTableTest,
    testing::Values(
        KeyCase{K::F1, kNone, C::OpenHelpGuide}, KeyCase{K::F2, kCtrl, C::OpenExeHelp},
        KeyCase{K::F3, kShift, C::FindWithSelection},
        KeyCase{K::F4, kNone, C::ReplaceWithSelection}, KeyCase{K::F5, kNone, C::NextFontColor},
        KeyCase{K::F5, kCtrl, C::NextBackColor}, KeyCase{K::F3, kNone, C::FindNext},
        KeyCase{K::F6, kNone, C::ToggleBold}, KeyCase{K::F7, kNone, C::ToggleItalic},
        KeyCase{K::F8, kNone, C::SmallerFont}, KeyCase{K::F9, kNone, C::LargerFont},
        KeyCase{K::F11, kNone, C::FontDialog}, KeyCase{K::F12, kNone, C::ToggleStayOnTop},
        KeyCase{K::F12, kShift, C::Rot13Whole}, KeyCase{K::P, kCtrl, C::Print},
        KeyCase{K::F10, kShift, C::ContextMenu}, KeyCase{K::WheelAway, kCtrl, C::LargerFont},
        KeyCase{K::WheelTowards, kCtrl, C::SmallerFont}));

// Near misses: a bound key with a modifier added or dropped gives None, so a row matches only its
// exact Shift and Ctrl state. Every case here with Alt held gives None.
INSTANTIATE_TEST_SUITE_P(
    NoCommand, KeyTableTest,
    testing::Values(KeyCase{K::F1, kShift, C::None}, KeyCase{K::F1, kAlt, C::None},
                    KeyCase{K::F1, kCtrl, C::None}, KeyCase{K::F2, kNone, C::None},
                    KeyCase{K::F2, kShift, C::None}, KeyCase{K::F2, kCtrlShift, C::None},
                    KeyCase{K::F3, kCtrl, C::None}, KeyCase{K::F4, kShift, C::None},
                    KeyCase{K::F5, kShift, C::None}, KeyCase{K::F5, kCtrlShift, C::None},
                    KeyCase{K::F6, kCtrl, C::None}, KeyCase{K::F7, kCtrl, C::None},
                    KeyCase{K::F8, kCtrl, C::None}, KeyCase{K::F9, kCtrl, C::None},
                    KeyCase{K::F10, kNone, C::None}, KeyCase{K::F10, kCtrl, C::None},
                    KeyCase{K::F10, {true, false, true}, C::None}, KeyCase{K::F11, kCtrl, C::None},
                    KeyCase{K::F12, kCtrl, C::None}, KeyCase{K::F12, kCtrlShift, C::None},
                    KeyCase{K::F5, kAlt, C::None}, KeyCase{K::F12, {true, false, true}, C::None},
                    KeyCase{K::P, kNone, C::None}, KeyCase{K::P, {false, true, true}, C::None},
                    KeyCase{K::WheelAway, kNone, C::None},
                    KeyCase{K::WheelTowards, kShift, C::None}, KeyCase{K::Other, kNone, C::None}));

// InsertDate comes only from the text area handler, and only with no modifier held.
TEST(TextAreaKeys, OnlyF2AloneInsertsTheDate) {
    const auto command = [](CommandKey key, KeyModifiers modifiers) {
        return keyCommand(KeyHandler::TextArea, key, modifiers);
    };
    EXPECT_EQ(command(K::F2, kNone), C::InsertDate);
    EXPECT_EQ(command(K::F2, kCtrl), C::None);
    EXPECT_EQ(command(K::F2, kShift), C::None);
    EXPECT_EQ(command(K::F2, kAlt), C::None);
    EXPECT_EQ(command(K::F3, kNone), C::None);
    // Each handler tests its own rows only.
    EXPECT_EQ(keyCommand(KeyHandler::Window, K::F2, kNone), C::None);
}

// Every command has a key, and no key gives two commands to one handler.
TEST(KeyTable, EveryCommandOnceOrMoreAndNoKeyTwice) {
    // Rows are keyed by handler, key, Shift and Ctrl, so insert reports false for a second row
    // with the same four.
    std::set<KeyCommand> commands;
    std::set<std::tuple<KeyHandler, CommandKey, bool, bool>> keys;
    for (const KeyBinding& row : keyBindings()) {
        commands.insert(row.command);
        EXPECT_TRUE(keys.insert({row.handler, row.key, row.shift, row.ctrl}).second)
            << "key " << static_cast<int>(row.key) << " twice";
        EXPECT_NE(row.command, C::None);
    }
    // Each row's command is real and all commands appear, so the distinct commands seen are one
    // fewer than kKeyCommandCount, which counts None too.
    EXPECT_EQ(commands.size(), static_cast<std::size_t>(kKeyCommandCount - 1));
}

TEST(KeyTable, TheMenuShowsCtrlPAtImprimer) {
    // menuKey gives the binding shown beside a menu entry, or nothing when the entry has no key,
    // as for Quitter1.
    const std::optional<KeyBinding> print = menuKey(MenuEntry::Imprimer1);
    ASSERT_TRUE(print.has_value());
    EXPECT_EQ(print->key, K::P);
    EXPECT_TRUE(print->ctrl);
    EXPECT_FALSE(print->shift);
    EXPECT_FALSE(menuKey(MenuEntry::Quitter1).has_value());
}

}  // namespace
