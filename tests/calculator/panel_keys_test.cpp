/*
 * Drives one calculator panel through its key and button entry points and checks its display,
 * entry state, pending operator, operand, memory, beeps and signals. Keypad wraps a panel built on
 * a fake clipboard, records each callback, and sends six characters to buttons 23 to 28 instead of
 * keys. runCases replays each key string under both separators. Overflow leaves as a thrown
 * CalcOverflow rather than the error state, so it is checked separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator/core/calculator_panel.h"
#include "fake_clipboard.h"

namespace {

using calculator::CalcOverflow;
using calculator::TCalculatorPanel;
using calculator::TEntryState;

// A panel with its display, memory mark, beeps and signals recorded.
struct Keypad {
    // Besides the separator, the panel gets a symbol string and a reference to clipboard; the
    // paste tests show the symbol string being dropped from pasted text.
    explicit Keypad(char separator) : panel(separator, "\xE2\x82\xAC", clipboard) {
        // The callbacks capture this, so a Keypad must not be copied or moved once it is built.
        panel.ShowDisplay = [this](const std::string& text) { shown = text; };
        panel.ShowMemoryMark = [this](bool on) { mark = on; };
        panel.Beep = [this] { ++beeps; };
        panel.OnOk = [this] { ++oks; };
        panel.OnCancel = [this] { ++cancels; };
        panel.OnDisplayChange = [this] { ++displayChanges; };
    }

    // Keys as typed; a few stand-in characters click the buttons without a
    // key: '{' memory add, '}' memory store, '[' memory recall, ']' memory
    // clear, '!' OK, '^' Cancel.
    void press(const std::string& keys) {
        const std::string buttons = "{}[]!^";
        for (const char key : keys) {
            // The index picks the button: '{' is 23, '}' 24, '[' 25, ']' 26, '!' 27 and '^' 28.
            // Other characters reach the panel as keys.
            const std::size_t button = buttons.find(key);
            if (button != std::string::npos) {
                panel.ButtonAction(23 + static_cast<int>(button));
            } else {
                panel.HandleCalcKey(key);
            }
        }
    }

    // Declared before panel so that it already exists when the panel's constructor takes a
    // reference to it.
    FakeClipboard clipboard;
    TCalculatorPanel panel;
    std::string shown = "0";
    bool mark = false;
    int beeps = 0;
    int oks = 0;
    int cancels = 0;
    int displayChanges = 0;
};

std::string withSeparator(std::string text, char separator) {
    for (char& c : text) {
        c = c == ',' ? separator : c;
    }
    return text;
}

struct KeyCase {
    const char* keys;
    const char* display;  // written with ","
    int beeps;
};

void runCases(const std::vector<KeyCase>& cases) {
    for (const char separator : {',', '.'}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string("keys ") + c.keys + " separator " + separator);
            Keypad k(separator);
            // Only the expected text is rewritten, so a ',' key is also typed under '.'. The cases
            // rely on both characters acting as the separator key.
            k.press(c.keys);
            const std::string expected = withSeparator(c.display, separator);
            EXPECT_EQ(k.panel.DisplayText, expected);
            EXPECT_EQ(k.shown, expected);
            EXPECT_EQ(k.beeps, c.beeps);
            EXPECT_EQ(k.panel.EntryState == TEntryState::Failed, expected == "Error");
        }
    }
}

TEST(PanelKeys, ArithmeticReadsItsOperandsBackFromTheDisplay) {
    // Operators apply left to right, so 2+3*4 is 20. A second operator in a row replaces the
    // first, and a repeated = adds nothing. 1/3*3 gives 0,999999999999999 because the third is
    // read back from the 15-digit display.
    runCases({
        {"1/3*3=", "0,999999999999999", 0},
        {"2/3=", "0,666666666666667", 0},
        {"2+3*4=", "20", 0},
        {"5+*3=", "15", 0},
        {"2+3==", "5", 0},
        {"9+16Q=", "4", 0},
        {"9q", "3", 0},
        {"4r", "0,25", 0},
        {"4R", "0,25", 0},
        {"7-9=", "-2", 0},
        {"1,5*2\r", "3", 0},
        {"0,1+0,2=", "0,3", 0},
    });
}

TEST(PanelKeys, Percent) {
    // With + and -, the percent is a share of the first operand: 200 + 20 = 220. With * and /, it
    // is the bare fraction: 200 / 0,1 = 2000.
    runCases({
        {"200+10%", "220", 0},
        {"200-10%", "180", 0},
        {"200*10%", "20", 0},
        {"200/10%", "2000", 0},
        {"10%", "10", 0},
        {"5/0%", "Error", 1},
    });
}

TEST(PanelKeys, ErrorsAndClearing) {
    // Only C, c and Escape leave the error state. Other keys are ignored, but OK beeps, which
    // gives two beeps in the second case.
    runCases({
        {"5/0=", "Error", 1},
        {"5/0=123+4=_[}!", "Error", 2},  // only OK beeps again
        {"5/0=C", "0", 1},
        {"5/0=c", "0", 1},
        {"5/0=\x1b", "0", 1},
        {"0R", "Error", 1},
        {"5_Q", "Error", 1},
        {"5/0=]", "Error", 1},
    });
}

TEST(PanelKeys, TypingLimitsAndEditing) {
    // Once fifteen characters show, a digit is refused with one beep; the separator counts toward
    // the fifteen but the minus sign does not. A lone separator starts "0,", and a second
    // separator is ignored.
    runCases({
        {"1234567890123456", "123456789012345", 1},
        {"123_4567890123456", "-123456789012345", 1},
        {"123456789012345,", "123456789012345,", 0},
        {"1,23456789012345", "1,2345678901234", 1},  // the separator counts
        {"5+,5", "0,5", 0},
        {"5+,5,", "0,5", 0},
        {"5+.5", "0,5", 0},
        {"123\b", "12", 0},
        {"5_\b", "0", 0},
        {"2+3=\b", "0", 0},
        {"\b\b", "0", 0},
        {"0_", "0", 0},
        {"12,_", "-12", 0},
        {"007", "7", 0},
        {"1,5e", "1,5", 0},
        {"12x#", "12", 0},
    });
}

TEST(PanelKeys, Memory) {
    // '}' stores, '{' adds, '[' recalls and ']' clears. A recalled value can be typed onto, so 5
    // recalled and then 3 shows 53.
    runCases({
        {"5}C[3", "53", 0},
        {"5}7{C[", "12", 0},
        {"5}][", "0", 0},
        {"5}2+[=", "7", 0},
    });
    Keypad k(',');
    k.press("5}");
    EXPECT_TRUE(k.mark);
    EXPECT_EQ(k.panel.MemoryValue, 5);
    k.press("]");
    EXPECT_FALSE(k.mark);
    EXPECT_EQ(k.panel.EntryState, TEntryState::Fresh);
}

TEST(PanelKeys, StatesAfterEachStep) {
    Keypad k(',');
    EXPECT_EQ(k.panel.EntryState, TEntryState::Fresh);
    EXPECT_EQ(k.panel.PendingOperator, 0);
    k.press("12");
    EXPECT_EQ(k.panel.EntryState, TEntryState::Typing);
    k.press("+");
    EXPECT_EQ(k.panel.EntryState, TEntryState::Fresh);
    EXPECT_EQ(k.panel.PendingOperator, '+');
    EXPECT_EQ(k.panel.Operand, 12);
    k.press("_");  // sign change keeps the state
    EXPECT_EQ(k.panel.EntryState, TEntryState::Fresh);
    EXPECT_EQ(k.panel.DisplayText, "-12");
    k.press("/0");
    k.press("=");
    // The error records '=' as the pending operator and zeroes the operand. C resets the display
    // but keeps that operator.
    EXPECT_EQ(k.panel.EntryState, TEntryState::Failed);
    EXPECT_EQ(k.panel.PendingOperator, '=');
    EXPECT_EQ(k.panel.Operand, 0);
    k.press("C");
    EXPECT_EQ(k.panel.EntryState, TEntryState::Fresh);
    EXPECT_EQ(k.panel.PendingOperator, '=');
    EXPECT_EQ(k.panel.DisplayText, "0");
}

TEST(PanelKeys, OkNormalisesAndCancelAlwaysActs) {
    Keypad k(',');
    k.press("12,!");
    EXPECT_EQ(k.panel.DisplayText, "12");
    EXPECT_EQ(k.oks, 1);
    // In the error state OK only beeps, while Cancel is still raised.
    k.press("5/0=!");
    EXPECT_EQ(k.oks, 1);
    EXPECT_EQ(k.beeps, 2);
    k.press("^");
    EXPECT_EQ(k.cancels, 1);
}

TEST(PanelKeys, BeepOffSilencesErrorsAndRefusedDigits) {
    Keypad k(',');
    k.panel.BeepOnError = false;
    // The space is an unknown key. With BeepOnError off, neither the refused sixteenth digit, the
    // division by zero nor OK in the error state beeps.
    k.press("1234567890123456 5/0=!");
    EXPECT_EQ(k.panel.DisplayText, "Error");
    EXPECT_EQ(k.beeps, 0);
}

TEST(PanelKeys, CopyAndPaste) {
    // Each text is pasted with \x16 after 7+8, and outer spaces and the symbol string are
    // stripped. Text that is then no ',' number, or lies beyond the double range, shows "0". At
    // most 15 significant digits are kept.
    const struct {
        const char* clipboard;
        const char* display;
    } pastes[] = {
        {"  42  ", "42"},
        {"3.5", "0"},
        {"12\xE2\x82\xAC", "12"},
        {"\xE2\x82\xAC 1\xE2\x82\xAC"
         "234,5 ",
         "1234,5"},
        {"1 234,5", "0"},
        {"1\xC2\xA0"
         "234",
         "0"},
        {"abc", "0"},
        {"", "0"},
        {"1E999", "0"},
        {"0,00001", "1E-5"},
        {"-0,33333333333333333", "-0,333333333333333"},
        {"\x01\x02\x7f\xff", "0"},
    };
    for (const auto& p : pastes) {
        SCOPED_TRACE(p.clipboard);
        Keypad k(',');
        k.press("7+8");
        k.clipboard.content = p.clipboard;
        k.press("\x16");
        EXPECT_EQ(k.panel.DisplayText, p.display);
        // Pasting changes neither the entry state nor the pending operator; the state stays Fresh
        // on the new panel below.
        EXPECT_EQ(k.panel.EntryState, TEntryState::Typing);
        EXPECT_EQ(k.panel.PendingOperator, '+');
    }
    Keypad k('.');
    k.clipboard.content = "3.5";
    k.press("\x16");
    EXPECT_EQ(k.panel.DisplayText, "3.5");
    EXPECT_EQ(k.panel.EntryState, TEntryState::Fresh);
    k.clipboard.content.reset();
    k.press("9\x16");  // no text: nothing happens
    EXPECT_EQ(k.panel.DisplayText, "9");
    k.press("\x03");
    EXPECT_EQ(k.clipboard.content, "9");
    k.panel.PasteDisplay();
    EXPECT_EQ(k.panel.DisplayText, "9");
    const std::string huge(1 << 20, '7');
    k.clipboard.content = huge;
    k.press("\x16");
    EXPECT_EQ(k.panel.DisplayText, "0") << "beyond the double range";
    std::string manySymbols;
    for (int i = 0; i < 2000000; ++i) {
        manySymbols += "\xE2\x82\xAC";
    }
    k.clipboard.content = manySymbols + "5" + manySymbols;
    k.press("\x16");
    EXPECT_EQ(k.panel.DisplayText, "5");
}

// In the error state the keys for copy and paste do nothing, but the menu's
// copy and paste still act: the pasted number shows while the state stays
// failed, so every key but clear is still ignored and OK still beeps.
TEST(PanelKeys, CopyAndPasteInTheErrorState) {
    Keypad k(',');
    k.clipboard.content = "42";
    k.press("5/0=\x03\x16");
    EXPECT_EQ(k.clipboard.content, "42");
    EXPECT_EQ(k.panel.DisplayText, "Error");
    k.panel.CopyDisplay();
    EXPECT_EQ(k.clipboard.content, "Error");
    k.clipboard.content = "42";
    k.panel.PasteDisplay();
    EXPECT_EQ(k.panel.DisplayText, "42");
    EXPECT_EQ(k.shown, "42");
    EXPECT_EQ(k.panel.EntryState, TEntryState::Failed);
    const int beeps = k.beeps;
    k.press("7+!");
    EXPECT_EQ(k.panel.DisplayText, "42");
    EXPECT_EQ(k.oks, 0);
    EXPECT_EQ(k.beeps, beeps + 1);
    k.press("C");
    EXPECT_EQ(k.panel.DisplayText, "0");
    EXPECT_EQ(k.panel.EntryState, TEntryState::Fresh);
}

TEST(PanelKeys, CalcKeySignalSeesAndMayReplaceEachKey) {
    Keypad k(',');
    std::string seen;
    // The hook sees each key as the panel will act on it, with q already turned into Q. It may
    // overwrite the key, so the 9 becomes 1.
    k.panel.OnCalcKey = [&seen](char& key) {
        seen += key;
        if (key == '9') {
            key = '1';
        }
    };
    k.press("9q");
    EXPECT_EQ(seen, "9Q");
    EXPECT_EQ(k.panel.DisplayText, "1");
    k.press("5/0=7");
    EXPECT_EQ(seen.back(), '\0');  // ignored keys reach it as NUL
    k.panel.OnCalcKey = [](char& key) { key = '5'; };
    k.press("7");
    EXPECT_EQ(k.panel.DisplayText, "Error") << "only clearing leaves the error state";
}

// Memory recall can bring an exponent into the typed text.
TEST(PanelKeys, ExponentsInTypedText) {
    Keypad k(',');
    k.panel.MemoryValue = 1e-5;
    k.press("[");
    EXPECT_EQ(k.panel.DisplayText, "1E-5");
    EXPECT_EQ(k.panel.EntryState, TEntryState::Typing);
    k.press("3,");
    EXPECT_EQ(k.panel.DisplayText, "1E-5");
    k.press("\b");
    EXPECT_EQ(k.panel.DisplayText, "1E-");
    // + cannot read "1E-" as a number, so it fails like a division by zero: Error, one beep,
    // operand 0, and + kept pending.
    k.press("+");
    EXPECT_EQ(k.panel.DisplayText, "Error");
    EXPECT_EQ(k.panel.PendingOperator, '+');
    EXPECT_EQ(k.panel.Operand, 0);
    EXPECT_EQ(k.beeps, 1);
    k.press("C[\b\b2=");
    EXPECT_EQ(k.panel.DisplayText, "Error") << "1E is no number either";
}

TEST(PanelKeys, OverflowKeepsTheStepsState) {
    Keypad k(',');
    k.panel.MemoryValue = 1e308;
    k.press("[*10");
    // 1e308 * 10 is beyond a double. After the throw, the typed 10 still shows, '*' with 1e308
    // stays pending, and C still clears.
    try {
        k.press("=");
        FAIL() << "no overflow";
    } catch (const CalcOverflow& error) {
        EXPECT_STREQ(error.what(), "Débordement en virgule flottante.");
    }
    EXPECT_EQ(k.panel.DisplayText, "10");
    EXPECT_EQ(k.panel.EntryState, TEntryState::Fresh);
    EXPECT_EQ(k.panel.PendingOperator, '*');
    EXPECT_EQ(k.panel.Operand, 1e308);
    k.press("C");
    EXPECT_EQ(k.panel.DisplayText, "0");
}

TEST(PanelKeys, OverflowCases) {
    const struct {
        double memory;
        const char* keys;
    } cases[] = {
        {1e308, "[+[="},
        {1e-309, "[R"},
        {1e300, "[/"},  // then 0,000000000001 =

        {1.7976931348623157e308, "["},  // shows 1,79769313486232E308, beyond the range
    };
    // Each case throws in its own keys or in the ",000000000001=" that follows: 1e308 + 1e308, 1 /
    // 1e-309, 1e300 / 1e-12, or reading back the rounded display of the largest double. None may
    // set the error state.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Keypad k(',');
        k.panel.MemoryValue = c.memory;
        EXPECT_THROW(
            {
                k.press(c.keys);
                k.press(",000000000001=");
            },
            CalcOverflow);
        EXPECT_NE(k.panel.EntryState, TEntryState::Failed);
    }
    Keypad k(',');
    k.panel.MemoryValue = 1e308;
    k.press("[}");
    EXPECT_THROW(k.press("{"), CalcOverflow);
    EXPECT_EQ(k.panel.MemoryValue, 1e308);
}

// The product of a percent may overflow while the percent itself fits.
TEST(PanelKeys, PercentWithALargeProduct) {
    Keypad k(',');
    k.panel.MemoryValue = 1e300;
    // The share 1e300 * 1e10 / 100 = 1e308 fits even though the product 1e310 does not, and 1e300
    // + 1e308 shows as 1,00000001E308.
    k.press("[+10000000000%");
    EXPECT_EQ(k.panel.DisplayText, "1,00000001E308");
}

}  // namespace
