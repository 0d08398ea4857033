// Long random key sequences: whatever is pressed, the engine stays in one of
// its described states.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "calculator/core/calculator_panel.h"
#include "calculator/core/number_reading.h"
#include "fake_clipboard.h"

namespace {

using calculator::TCalculatorPanel;
using calculator::TEntryState;

// Picks past the end of this string select buttons 23 to 28 instead of a key.
const std::string kKeys = "0123456789+-*/=%QRqrC_,.\x08\x1b\r\x03\x16xE";

// Written with ","; the walk uses its own separator.
const char* const kClipboardTexts[] = {"42",       " -3,5 ",
                                       "1.5",      "12\xE2\x82\xAC",
                                       "1 234,5",  "1E300",
                                       "-1E-300",  "1E999",
                                       "\xff\x01", "0,0001",
                                       "1,5E-7",   "999999999999999",
                                       "",         "4,94065645841247E-324"};

// Whether text reads as a number being typed: -?[0-9]+(S[0-9]*)?(E-?[0-9]*)?
// with S the separator (written out: std::regex trips a false GCC warning
// under the sanitizers).
bool isTypedNumber(const std::string& text, char separator) {
    // at walks the text once, and each part of the pattern advances it. The text matches only if
    // at reaches the end.
    std::size_t at = 0;
    const auto digits = [&] {
        const std::size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        return at - start;
    };
    // Steps past c only when c is next. ++at is then at least 1, so it converts to true.
    const auto skip = [&](char c) { return at < text.size() && text[at] == c && ++at; };
    skip('-');
    if (digits() == 0)
        return false;
    if (skip(separator))
        digits();
    if (skip('E')) {
        skip('-');
        digits();
    }
    return at == text.size();
}

void checkInvariants(const TCalculatorPanel& panel, char separator) {
    // Every state must keep these rules: "Error" shows exactly when the state is Failed, Fresh
    // shows a readable number, Typing shows the typed-number shape, the display is at most 25
    // characters, and operand and memory are finite.
    const bool failed = panel.EntryState == TEntryState::Failed;
    ASSERT_EQ(panel.DisplayText == "Error", failed);
    if (panel.EntryState == TEntryState::Fresh) {
        ASSERT_EQ(calculator::ReadNumber(panel.DisplayText, separator).outcome,
                  calculator::NumberReading::Number)
            << panel.DisplayText;
    }
    if (panel.EntryState == TEntryState::Typing) {
        ASSERT_TRUE(isTypedNumber(panel.DisplayText, separator)) << panel.DisplayText;
    }
    ASSERT_LE(panel.DisplayText.size(), 25u) << panel.DisplayText;
    ASSERT_TRUE(std::isfinite(panel.Operand));
    ASSERT_TRUE(std::isfinite(panel.MemoryValue));
    // The length 8 takes in the closing NUL, so the initial PendingOperator 0 passes along with
    // the listed operators.
    ASSERT_NE(std::string("+-*/=%\r", 8).find(panel.PendingOperator), std::string::npos);
}

TEST(PanelRandom, EveryKeySequenceKeepsADescribedState) {
    for (const char separator : {',', '.'}) {
        SCOPED_TRACE(separator);
        // A fixed seed makes every run press the same sequence, so a failure can be replayed.
        std::mt19937 random(20261212);
        FakeClipboard clipboard;
        TCalculatorPanel panel(separator, "\xE2\x82\xAC", clipboard);
        int beeps = 0;
        panel.Beep = [&beeps] { ++beeps; };
        std::uniform_int_distribution<std::size_t> keyIndex(0, kKeys.size() + 5);
        std::uniform_int_distribution<std::size_t> textIndex(0, std::size(kClipboardTexts) - 1);
        int overflows = 0;
        for (int step = 0; step < 100000; ++step) {
            const std::size_t pick = keyIndex(random);
            // About one step in 13 loads a new clipboard text, with its ',' turned into the walk's
            // separator, before the key is pressed.
            if (pick % 13 == 0) {
                std::string text = kClipboardTexts[textIndex(random)];
                std::replace(text.begin(), text.end(), ',', separator);
                clipboard.content = text;
            }
            try {
                if (pick < kKeys.size()) {
                    panel.HandleCalcKey(kKeys[pick]);
                } else {
                    panel.ButtonAction(static_cast<int>(pick - kKeys.size()) + 23);
                }
            } catch (const calculator::CalcOverflow&) {
                ++overflows;
            }
            checkInvariants(panel, separator);
            // A failed ASSERT inside checkInvariants only returns from that helper, so this check
            // is what stops the walk at the first broken step and reports it.
            if (HasFatalFailure()) {
                FAIL() << "after step " << step;
            }
        }
        // The walk reaches the error state and the edges of the range.
        EXPECT_GT(beeps, 100);
        EXPECT_GT(overflows, 10);
    }
}

}  // namespace
