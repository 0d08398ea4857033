/*
 * Runs the calculator dialog for a component. load copies the settings, value and memory into a
 * fresh form and its panel. Only a close with OK lets takeResult copy the memory and the displayed
 * number back. dialog_ points at the form only while RunCalculator runs.
 */
#include "calculator/ui/tcalculator.h"

#include <algorithm>
#include <memory>

#include "calculator/ui/tcalculatorform.h"

TCalculator::TCalculator(Services& services, QWidget* owner) : services_(services), owner_(owner) {}

bool TCalculator::RunCalculator() {
    // The dialog goes whatever happens while it is prepared or shown.
    const auto form = std::make_unique<TCalculatorForm>(services_, owner_);
    // Declared after form, so it is destroyed first: dialog_ is cleared before the form goes, on a
    // normal return or an exception alike.
    struct Forget {
        TCalculatorForm*& dialog;
        ~Forget() { dialog = nullptr; }
    } forget{dialog_};
    dialog_ = form.get();
    load(*form);
    const bool ok = form->ShowModal() == Form::mrOk;
    if (ok) {
        takeResult(*form);
    }
    return ok;
}

void TCalculator::load(TCalculatorForm& form) {
    form.setHelpContext(HelpContext);
    form.setCtl3D(Ctl3D);
    form.setWindowTitle(Title);
    calculator::TCalculatorPanel& panel = form.panel();
    panel.MemoryValue = MemoryValue;
    panel.RefreshMemoryMark();
    // A precision below 2 is raised to 2.
    panel.Precision = std::max<std::uint8_t>(2, Precision);
    panel.BeepOnError = BeepOnError;
    // The callbacks are looked up when a key arrives, so ones assigned while the dialog is open
    // still take effect.
    panel.OnCalcKey = [this](char& key) {
        if (OnCalcKey) {
            OnCalcKey(key);
        }
    };
    panel.OnDisplayChange = [this] {
        if (OnDisplayChange) {
            OnDisplayChange();
        }
    };
    if (Value != 0) {
        // A value beyond what the display can show (a hand-edited settings
        // file) leaves the display at 0 rather than the dialog unopenable.
        try {
            panel.ShowNumber(Value);
        } catch (const calculator::CalcOverflow&) {
        }
        // Set even when ShowNumber threw and the display stayed at 0.
        panel.EntryState = calculator::TEntryState::Fresh;
        panel.PendingOperator = '=';
    }
}

void TCalculator::takeResult(TCalculatorForm& form) {
    calculator::TCalculatorPanel& panel = form.panel();
    MemoryValue = panel.MemoryValue;
    const double value = panel.DisplayNumber();
    // Exact comparison: OnChange fires only when the number differs from the value passed in.
    if (value != Value) {
        Value = value;
        if (OnChange) {
            OnChange();
        }
    }
}
