/*
 * Runs the keypad: HandleCalcKey and ButtonAction route each key to one small step, which reads
 * its number back from DisplayText through takeDisplayNumber and writes its result through
 * ShowNumber, where it is rounded, range-checked and signalled. EntryState goes from Fresh to
 * Typing on the first key of a number and to Failed on invalid input; only ClearAll (C or Escape)
 * leaves Failed.
 */
#include "calculator/core/calculator_panel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "calculator/core/calc_keys.h"
#include "calculator/core/display_format.h"
#include "calculator/core/number_reading.h"

namespace calculator {
namespace {

const char* const kErrorText = "Error";

bool isZero(double x) {
    return x == 0;
}
bool isNegative(double x) {
    return x < 0;
}
double reciprocal(double x) {
    return 1 / x;
}
double squareRoot(double x) {
    return std::sqrt(x);
}

// Operand × r / 100; when the product alone leaves the double range, the
// division comes first, so a percent that fits is still found.
double percentOf(double operand, double r) {
    // E.g. 200 + 10 % gives 200 × 10 / 100 = 20 to add; for 1e300 and 1e10 the product is
    // infinite, so 1e300 / 100 × 1e10 = 1e308 is used.
    const double product = operand * r;
    return std::isfinite(product) ? product / 100 : operand / 100 * r;
}

// The text without any occurrence of `part`, in one pass however many.
std::string withoutAll(const std::string& text, const std::string& part) {
    // An empty part would be found at every position without the search advancing, so the loop
    // would never end.
    if (part.empty()) {
        return text;
    }
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, from)) {
        out.append(text, from, at - from);
        from = at + part.size();
    }
    out.append(text, from);
    return out;
}

}  // namespace

CalcOverflow::CalcOverflow() : std::runtime_error("Débordement en virgule flottante.") {}

TCalculatorPanel::TCalculatorPanel(char decimalSeparator, std::string currencySymbol,
                                   CalcClipboard& clipboard)
    : separator_(decimalSeparator), currency_(std::move(currencySymbol)), clipboard_(clipboard) {}

void TCalculatorPanel::fire(const std::function<void()>& signal) {
    if (signal) {
        signal();
    }
}

void TCalculatorPanel::beepOnError() {
    if (BeepOnError && Beep) {
        Beep();
    }
}

int TCalculatorPanel::digits() const {
    return std::max<int>(Precision, 1);
}

void TCalculatorPanel::HandleCalcKey(char key) {
    key = UpperKey(key);
    // Upper-casing first lets r, q and c act like R, Q and C; in the error state any other key
    // reaches OnCalcKey as 0.
    const auto ignoredWhenFailed = [this](char k) { return failed() && k != 'C' && k != kEscape; };
    if (ignoredWhenFailed(key)) {
        key = 0;
    }
    if (OnCalcKey) {
        OnCalcKey(key);
    }
    // Only clearing leaves the error state, whatever the key became.
    if (ignoredWhenFailed(key)) {
        return;
    }
    // Checked before the switch because the separator is a run-time value and cannot be a case
    // label; comma, full stop and the regional separator all act alike.
    if (key == ',' || key == '.' || key == separator_) {
        separatorKey();
        return;
    }
    switch (key) {
        case 'R':
            unaryKey(isZero, reciprocal);
            break;
        case 'Q':
            unaryKey(isNegative, squareRoot);
            break;
        case kBackspace:
            backspaceKey();
            break;
        case '_':
            // Negating keeps EntryState, so while typing, the digits that follow extend the
            // negated number; -0 shows as "0".
            if (const auto x = takeDisplayNumber()) {
                ShowNumber(-*x);
            }
            break;
        case '+':
        case '-':
        case '*':
        case '/':
        case '=':
        case '%':
        case kReturn:
            operatorKey(key);
            break;
        case 'C':
        case kEscape:
            ClearAll();
            break;
        case kCopyKey:
            CopyDisplay();
            break;
        case kPasteKey:
            PasteDisplay();
            break;
        default:
            if (key >= '0' && key <= '9') {
                digitKey(key);
            }
            break;
    }
}

// A separator after an exponent would leave a text that reads as no number.
void TCalculatorPanel::separatorKey() {
    // A separator after a result first starts a new entry, giving "0" and the separator; a second
    // separator in one number is ignored.
    StartEntry();
    if (DisplayText.find('E') != std::string::npos ||
        DisplayText.find(separator_) != std::string::npos) {
        return;
    }
    SetDisplayText(DisplayText + separator_);
}

void TCalculatorPanel::digitKey(char digit) {
    StartEntry();
    if (DisplayText == "0") {
        SetDisplayText("");
    }
    if (DisplayText.find('E') != std::string::npos) {
        return;
    }
    // The limit counts every character but a minus sign, the separator included: with Precision 3,
    // "1,2" is full and a further digit only beeps.
    const std::size_t limit =
        static_cast<std::size_t>(digits()) + (DisplayText.find('-') != std::string::npos ? 1 : 0);
    if (DisplayText.size() < limit) {
        SetDisplayText(DisplayText + digit);
    } else {
        beepOnError();
    }
}

void TCalculatorPanel::backspaceKey() {
    StartEntry();
    const std::size_t length = DisplayText.size();
    // E.g. "12" becomes "1", while "5" and "-5" both become "0" rather than an empty or lone-minus
    // display.
    if (length <= 1 || (length == 2 && DisplayText[0] == '-')) {
        SetDisplayText("0");
    } else {
        SetDisplayText(DisplayText.substr(0, length - 1));
    }
}

void TCalculatorPanel::unaryKey(bool (*refused)(double), double (*unary)(double)) {
    // Fresh is set before reading so the next digit starts a new number instead of extending the
    // result; a zero reciprocal or a negative root enters the error state.
    EntryState = TEntryState::Fresh;
    const auto x = takeDisplayNumber();
    if (!x) {
        return;
    }
    if (refused(*x)) {
        EnterError();
    } else {
        ShowNumber(unary(*x));
    }
}

void TCalculatorPanel::operatorKey(char key) {
    // Only a number being typed completes the pending operation, so two operators in a row just
    // replace it: 5 + * 3 = multiplies 5 by 3.
    if (EntryState == TEntryState::Typing) {
        EntryState = TEntryState::Fresh;
        completePending(key);
    }
    const double operand = DisplayNumber();
    PendingOperator = key;
    Operand = operand;
    if (key == kReturn || key == '%' || key == '=') {
        fire(OnResult);
    }
}

void TCalculatorPanel::completePending(char key) {
    const auto read = takeDisplayNumber();
    if (!read) {
        return;
    }
    double r = *read;
    // With + or -, the percent is of the first operand: 200 + 10 % adds 20; with * or /, it is a
    // plain fraction: 200 * 10 % gives 20.
    if (key == '%') {
        if (PendingOperator == '+' || PendingOperator == '-') {
            r = percentOf(Operand, r);
        } else if (PendingOperator == '*' || PendingOperator == '/') {
            r = r / 100;
        }
    }
    switch (PendingOperator) {
        case '+':
            ShowNumber(Operand + r);
            break;
        case '-':
            ShowNumber(Operand - r);
            break;
        case '*':
            ShowNumber(Operand * r);
            break;
        case '/':
            if (r == 0) {
                EnterError();
            } else {
                ShowNumber(Operand / r);
            }
            break;
        default:
            break;
    }
}

void TCalculatorPanel::ButtonAction(int kind) {
    if (kind >= 1 && kind <= static_cast<int>(KeyChars.size())) {
        // Kind 12 sends the actual separator, so OnCalcKey sees the character the keypad uses;
        // kinds outside 1 to 28 do nothing.
        HandleCalcKey(kind == 12 ? separator_ : KeyChars[static_cast<std::size_t>(kind - 1)]);
    } else if (kind >= 23 && kind <= 26) {
        memoryKey(kind);
    } else if (kind == 27) {
        okButton();
    } else if (kind == 28) {
        fire(OnCancel);
    }
}

void TCalculatorPanel::memoryKey(int kind) {
    if (kind == 26) {  // memory clear, also in the error state
        MemoryValue = 0;
        RefreshMemoryMark();
        return;
    }
    if (failed()) {
        return;
    }
    EntryState = TEntryState::Fresh;
    if (kind == 25) {  // memory recall: digits typed next are appended
        // StartEntry before the recall makes the recalled number the one being typed, so digits
        // extend it and an operator completes the pending step with it.
        StartEntry();
        ShowNumber(MemoryValue);
        return;
    }
    const auto x = takeDisplayNumber();
    if (!x) {
        return;
    }
    // Kind 23 adds the display to memory, kind 24 stores it; an infinite sum throws before
    // MemoryValue changes, so memory keeps its old value.
    const double value = kind == 23 ? MemoryValue + *x : *x;
    if (!std::isfinite(value)) {
        throw CalcOverflow();
    }
    MemoryValue = value;
    RefreshMemoryMark();
}

void TCalculatorPanel::okButton() {
    if (failed()) {
        beepOnError();
        return;
    }
    const auto x = takeDisplayNumber();
    if (!x) {
        return;
    }
    ShowNumber(*x);
    fire(OnOk);
}

double TCalculatorPanel::DisplayNumber() const {
    if (failed()) {
        return 0;
    }
    const NumberReading reading = ReadNumber(DisplayText, separator_);
    if (reading.outcome == NumberReading::OutOfRange) {
        throw CalcOverflow();
    }
    return reading.value;
}

std::optional<double> TCalculatorPanel::takeDisplayNumber() {
    // In the error state this returns 0, not nullopt; its callers here reach it only outside that
    // state.
    if (!failed() && ReadNumber(DisplayText, separator_).outcome == NumberReading::NotANumber) {
        EnterError();
        return std::nullopt;
    }
    return DisplayNumber();
}

// A number whose display would read back beyond the double range (the
// largest doubles round up at 15 digits) counts as an overflow too.
void TCalculatorPanel::ShowNumber(double value) {
    if (!std::isfinite(value)) {
        throw CalcOverflow();
    }
    const std::string text = FormatDisplayNumber(value, digits(), separator_);
    if (ReadNumber(text, separator_).outcome != NumberReading::Number) {
        throw CalcOverflow();
    }
    // OnDisplayChange fires only for a number whose text differs, after SetDisplayText's
    // OnTextChange; a failed check above throws before either.
    if (text != DisplayText) {
        SetDisplayText(text);
        fire(OnDisplayChange);
    }
}

void TCalculatorPanel::SetDisplayText(const std::string& text) {
    if (text == DisplayText) {
        return;
    }
    DisplayText = text;
    if (ShowDisplay) {
        ShowDisplay(text);
    }
    fire(OnTextChange);
}

void TCalculatorPanel::StartEntry() {
    if (EntryState == TEntryState::Fresh) {
        EntryState = TEntryState::Typing;
        SetDisplayText("0");
    }
}

void TCalculatorPanel::ClearAll() {
    // Pending = makes the next operator's completion do nothing, so the old Operand is dropped;
    // MemoryValue is kept.
    EntryState = TEntryState::Fresh;
    ShowNumber(0);
    PendingOperator = '=';
}

void TCalculatorPanel::EnterError() {
    // The state is set before the text so OnTextChange listeners already see Failed.
    EntryState = TEntryState::Failed;
    SetDisplayText(kErrorText);
    beepOnError();
    fire(OnError);
}

void TCalculatorPanel::RefreshMemoryMark() {
    if (ShowMemoryMark) {
        ShowMemoryMark(MemoryValue != 0);
    }
}

void TCalculatorPanel::CopyDisplay() {
    clipboard_.setText(DisplayText);
}

// Also in the error state (the menu's paste; the key is ignored there): the
// number shows, but the state stays failed, so only clear leaves it.
void TCalculatorPanel::PasteDisplay() {
    if (!clipboard_.hasText()) {
        return;
    }
    // The currency symbol is removed wherever it stands; text that is not one in-range number sets
    // the display to "0".
    const NumberReading reading = ReadNumber(withoutAll(clipboard_.text(), currency_), separator_);
    if (reading.outcome == NumberReading::Number) {
        ShowNumber(reading.value);
    } else {
        SetDisplayText("0");
    }
}

}  // namespace calculator
