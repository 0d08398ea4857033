#pragma once
// TCalculatorPanel: the state of one calculator keypad and the state
// machine that turns each key or button into one step. The display text is
// the only store of the current number: every operation reads its input
// back from it and writes its result rounded to Precision digits.
//
// A result beyond the double range abandons the step with CalcOverflow
// (the window's general error box shows it); the display, PendingOperator
// and Operand then keep their values.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace calculator {

class CalcOverflow : public std::runtime_error {
  public:
    CalcOverflow();
};

// Where copy and paste go; text is UTF-8.
class CalcClipboard {
  public:
    virtual ~CalcClipboard() = default;
    virtual bool hasText() = 0;
    virtual std::string text() = 0;
    virtual void setText(const std::string& text) = 0;
};

enum class TEntryState { Fresh, Typing, Failed };

class TCalculatorPanel {
  public:
    TCalculatorPanel(char decimalSeparator, std::string currencySymbol, CalcClipboard& clipboard);

    std::string DisplayText = "0";
    TEntryState EntryState = TEntryState::Fresh;
    char PendingOperator = 0;
    double Operand = 0;
    double MemoryValue = 0;
    std::uint8_t Precision = 15;
    bool BeepOnError = true;

    // Signals, each may be empty. OnCalcKey sees every key before it is
    // handled and may replace it; in the error state only clearing acts,
    // whatever it gives back.
    std::function<void(char&)> OnCalcKey;
    std::function<void()> OnDisplayChange;
    std::function<void()> OnOk;
    std::function<void()> OnCancel;
    std::function<void()> OnTextChange;
    std::function<void()> OnError;
    std::function<void()> OnResult;
    // The display label and the memory indicator ("M" or nothing), and the beep.
    std::function<void(const std::string&)> ShowDisplay;
    std::function<void(bool)> ShowMemoryMark;
    std::function<void()> Beep;

    char DecimalSeparator() const { return separator_; }

    void HandleCalcKey(char key);
    void ButtonAction(int kind);

    // 0 when Failed or when the display holds no complete number; throws
    // CalcOverflow for a number beyond the double range.
    double DisplayNumber() const;
    void ShowNumber(double value);
    void SetDisplayText(const std::string& text);
    void StartEntry();
    void ClearAll();
    void EnterError();
    void RefreshMemoryMark();
    void CopyDisplay();
    void PasteDisplay();

  private:
    char separator_;
    std::string currency_;
    CalcClipboard& clipboard_;

    // The display's number, or nullopt (having entered the error state) when
    // it holds none; throws CalcOverflow like DisplayNumber.
    std::optional<double> takeDisplayNumber();
    bool failed() const { return EntryState == TEntryState::Failed; }
    int digits() const;  // Precision, at least 1
    void beepOnError();
    void fire(const std::function<void()>& signal);

    void separatorKey();
    void digitKey(char digit);
    void backspaceKey();
    void operatorKey(char key);
    void completePending(char key);
    // Square root and reciprocal: the display's number through `unary`, or
    // the error state when `refused` holds for it.
    void unaryKey(bool (*refused)(double), double (*unary)(double));
    void memoryKey(int kind);
    void okButton();
};

}  // namespace calculator
