// Numbers pasted into the calculator and keys typed after them: the
// regional separator and currency symbol, the clipboard's text and the
// keys all come from the input. A number read is finite and reads back
// the same from the display's form at 17 digits; the engine raises no
// error but the overflow it declares.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "calculator/core/calc_keys.h"
#include "calculator/core/calculator_panel.h"
#include "calculator/core/display_format.h"
#include "calculator/core/number_reading.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

namespace {

class Clipboard : public calculator::CalcClipboard {
  public:
    std::optional<std::string> content;
    bool hasText() override { return content.has_value(); }
    std::string text() override { return content.value_or(""); }
    void setText(const std::string& text) override { content = text; }
};

void checkReading(std::string_view text, char separator) {
    const calculator::NumberReading reading = calculator::ReadNumber(text, separator);
    if (reading.outcome != calculator::NumberReading::Number) {
        return;
    }
    require(std::isfinite(reading.value), "a number read is finite");
    const std::string shown = calculator::FormatDisplayNumber(reading.value, 17, separator);
    const calculator::NumberReading again = calculator::ReadNumber(shown, separator);
    require(again.outcome == calculator::NumberReading::Number && again.value == reading.value,
            "17 digits read back as the same number");
    (void)calculator::FormatTwoDecimals(reading.value, separator);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const char separator = calculator::ChooseDecimalSeparator(input.piece());
    const std::string currency(input.piece());
    Clipboard clipboard;
    clipboard.content = std::string(input.piece());
    checkReading(*clipboard.content, separator);

    calculator::TCalculatorPanel panel(separator, currency, clipboard);
    panel.Precision = static_cast<std::uint8_t>(input.byte() % 20);
    for (const char key : std::string(1, calculator::kPasteKey) + std::string(input.rest())) {
        try {
            panel.HandleCalcKey(key);
            (void)panel.DisplayNumber();
        } catch (const calculator::CalcOverflow&) {
        }
    }
    return 0;
}
