#pragma once
// The keypad of the calculator dialog: the memory indicator and the 28
// buttons, laid out, captioned and coloured by kind.
#include <QFrame>
#include <array>

class QLabel;
class TCalcButton;

class CalcKeypad : public QFrame {
    Q_OBJECT
  public:
    explicit CalcKeypad(char decimalSeparator, QWidget* parent);

    // Kind 1 to 28.
    TCalcButton* button(int kind) const;
    QFrame* memoryBox() const { return memoryBox_; }
    QLabel* memoryLabel() const { return memoryLabel_; }

    void setMemoryMark(bool on);
    // The three-dimensional look of the buttons and the memory indicator.
    void setCtl3D(bool on);

  private:
    std::array<TCalcButton*, 28> buttons_{};
    QFrame* memoryBox_ = nullptr;
    QLabel* memoryLabel_ = nullptr;

    void createMemoryIndicator();
    void createButtons(char decimalSeparator);
};
