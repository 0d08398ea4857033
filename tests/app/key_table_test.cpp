#include "app/core/key_table.h"

#include <gtest/gtest.h>

namespace {

using K = FunctionKey;
using C = KeyCommand;

constexpr KeyModifiers kNone{};
constexpr KeyModifiers kShift{true, false, false};
constexpr KeyModifiers kCtrl{false, true, false};
constexpr KeyModifiers kAlt{false, false, true};
constexpr KeyModifiers kCtrlShift{true, true, false};

struct KeyCase {
    FunctionKey key;
    KeyModifiers modifiers;
    KeyCommand expected;
};

class KeyTableTest : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyTableTest, GivesTheRowsCommand) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(formKeyCommand(c.key, c.modifiers), c.expected)
        << "key " << static_cast<int>(c.key) << " shift " << c.modifiers.shift << " ctrl "
        << c.modifiers.ctrl << " alt " << c.modifiers.alt;
}

INSTANTIATE_TEST_SUITE_P(
    EveryRow, KeyTableTest,
    testing::Values(KeyCase{K::F1, kNone, C::OpenHelpGuide}, KeyCase{K::F2, kCtrl, C::OpenExeHelp},
                    KeyCase{K::F3, kShift, C::FindWithSelection},
                    KeyCase{K::F4, kNone, C::ReplaceWithSelection},
                    KeyCase{K::F5, kNone, C::NextFontColor},
                    KeyCase{K::F5, kCtrl, C::NextBackColor}, KeyCase{K::F3, kNone, C::FindNext},
                    KeyCase{K::F6, kNone, C::ToggleBold}, KeyCase{K::F7, kNone, C::ToggleItalic},
                    KeyCase{K::F8, kNone, C::SmallerFont}, KeyCase{K::F9, kNone, C::LargerFont},
                    KeyCase{K::F11, kNone, C::FontDialog},
                    KeyCase{K::F12, kNone, C::ToggleStayOnTop},
                    KeyCase{K::F12, kShift, C::Rot13Whole}));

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
                    KeyCase{K::F11, kCtrl, C::None}, KeyCase{K::F12, kCtrl, C::None},
                    KeyCase{K::F12, kCtrlShift, C::None}, KeyCase{K::F5, kAlt, C::None},
                    KeyCase{K::F12, {true, false, true}, C::None},
                    KeyCase{K::Other, kNone, C::None}));

TEST(InsertDateKey, OnlyF2Alone) {
    EXPECT_TRUE(isInsertDateKey(K::F2, kNone));
    EXPECT_FALSE(isInsertDateKey(K::F2, kCtrl));
    EXPECT_FALSE(isInsertDateKey(K::F2, kShift));
    EXPECT_FALSE(isInsertDateKey(K::F2, kAlt));
    EXPECT_FALSE(isInsertDateKey(K::F3, kNone));
}

}  // namespace
