#pragma once
// The calculator component a window holds: it opens the calculator dialog
// modally and carries a value and the memory in and out.
#include <QString>
#include <cstdint>
#include <functional>

class QWidget;
class Services;
class TCalculatorForm;

class TCalculator {
  public:
    TCalculator(Services& services, QWidget* owner);
    TCalculator(const TCalculator&) = delete;
    TCalculator& operator=(const TCalculator&) = delete;

    QString Title = QStringLiteral("Calculator");
    double Value = 0;
    std::uint8_t Precision = 15;
    bool BeepOnError = true;
    bool Ctl3D = true;
    int HelpContext = 0;
    std::function<void()> OnChange;
    std::function<void(char& key)> OnCalcKey;
    std::function<void()> OnDisplayChange;
    // Not stored: lives as long as the component.
    double MemoryValue = 0;

    // Shows the dialog modally; true when it was closed with OK, which
    // carries the displayed number and the memory back.
    bool RunCalculator();
    // The open dialog, or nullptr.
    TCalculatorForm* dialog() const { return dialog_; }

  private:
    Services& services_;
    QWidget* owner_;
    TCalculatorForm* dialog_ = nullptr;

    void load(TCalculatorForm& form);
    void takeResult(TCalculatorForm& form);
};
