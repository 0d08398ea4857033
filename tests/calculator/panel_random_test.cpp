// Long random key sequences: whatever is pressed, the engine stays in one of
// its described states.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <regex>
#include <string>

#include "calculator/core/calculator_panel.h"
#include "calculator/core/number_reading.h"
#include "fake_clipboard.h"

namespace {

using calculator::TCalculatorPanel;
using calculator::TEntryState;

const std::string kKeys = "0123456789+-*/=%QRqrC_,.\x08\x1b\r\x03\x16xE";

// Written with ","; the walk uses its own separator.
const char* const kClipboardTexts[] = {"42",       " -3,5 ",
                                       "1.5",      "12\xE2\x82\xAC",
                                       "1 234,5",  "1E300",
                                       "-1E-300",  "1E999",
                                       "\xff\x01", "0,0001",
                                       "1,5E-7",   "999999999999999",
                                       "",         "4,94065645841247E-324"};

// A typed number or a prefix of one: sign, digits, separator, exponent.
std::regex typedPattern(char separator) {
    const std::string s = separator == '.' ? "\\." : std::string(1, separator);
    return std::regex("-?[0-9]+(" + s + "[0-9]*)?(E-?[0-9]*)?");
}

void checkInvariants(const TCalculatorPanel& panel, const std::regex& typed, char separator) {
    const bool failed = panel.EntryState == TEntryState::Failed;
    ASSERT_EQ(panel.DisplayText == "Error", failed);
    if (panel.EntryState == TEntryState::Fresh) {
        ASSERT_EQ(calculator::ReadNumber(panel.DisplayText, separator).outcome,
                  calculator::NumberReading::Number)
            << panel.DisplayText;
    }
    if (panel.EntryState == TEntryState::Typing) {
        ASSERT_TRUE(std::regex_match(panel.DisplayText, typed)) << panel.DisplayText;
    }
    ASSERT_LE(panel.DisplayText.size(), 25u) << panel.DisplayText;
    ASSERT_TRUE(std::isfinite(panel.Operand));
    ASSERT_TRUE(std::isfinite(panel.MemoryValue));
    ASSERT_NE(std::string("+-*/=%\r", 8).find(panel.PendingOperator), std::string::npos);
}

TEST(PanelRandom, EveryKeySequenceKeepsADescribedState) {
    for (const char separator : {',', '.'}) {
        SCOPED_TRACE(separator);
        std::mt19937 random(20261212);
        FakeClipboard clipboard;
        TCalculatorPanel panel(separator, "\xE2\x82\xAC", clipboard);
        int beeps = 0;
        panel.Beep = [&beeps] { ++beeps; };
        const std::regex typed = typedPattern(separator);
        std::uniform_int_distribution<std::size_t> keyIndex(0, kKeys.size() + 5);
        std::uniform_int_distribution<std::size_t> textIndex(0, std::size(kClipboardTexts) - 1);
        int overflows = 0;
        for (int step = 0; step < 100000; ++step) {
            const std::size_t pick = keyIndex(random);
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
            checkInvariants(panel, typed, separator);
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
