#pragma once
// The calculator dialog, built in code: a display over the keypad, the
// context menu for copy and paste, and the routing of every typed
// character to the button it finds or to the engine.
#include <memory>

#include "calculator/core/calculator_panel.h"
#include "platform/ui/form.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class CalcKeypad;
class TCalcButton;

class TCalculatorForm : public Form {
    Q_OBJECT
  public:
    explicit TCalculatorForm(Services& services, QWidget* parent = nullptr);
    ~TCalculatorForm() override;

    QFrame* OuterPanel = nullptr;
    QFrame* DisplayBox = nullptr;
    QLabel* DisplayLabel = nullptr;
    CalcKeypad* Keypad = nullptr;
    QMenu* PopupMenu = nullptr;
    QAction* Copier1 = nullptr;
    QAction* Coller1 = nullptr;

    calculator::TCalculatorPanel& panel() { return *panel_; }

    // The button the character finds is flashed and clicked; any other
    // character goes to the engine as it is.
    void RouteKeyPress(char key);
    // Drawn pressed for 20 ms of the tick counter, clicked, released.
    void FlashClick(TCalcButton* button);
    void setCtl3D(bool on);
    void setHelpContext(int context);
    int helpContext() const { return helpContext_; }

  protected:
    void FormShow() override;
    void FormKeyDown(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    std::unique_ptr<calculator::CalcClipboard> clipboard_;
    std::unique_ptr<calculator::TCalculatorPanel> panel_;
    int helpContext_ = 0;

    void createDisplay();
    void createMenu();
    void connectPanel();
    void PopupMenu1Popup();
};
