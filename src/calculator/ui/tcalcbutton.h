#pragma once
// A keypad button: never takes the focus, knows its kind (1 to 28) and the
// key character that finds it (kinds 1 to 22), shows a caption or a
// picture in its own font colour.
#include <QPushButton>

class TCalcButton : public QPushButton {
    Q_OBJECT
  public:
    TCalcButton(int kind, QWidget* parent);

    int ButtonKind() const { return kind_; }
    char KeyChar() const;  // 0 when no key finds the button

    void setFontColour(const QColor& colour);
    QColor fontColour() const;
    // Picture 0 to 5 instead of a caption.
    void setPicture(int index);
    int picture() const { return picture_; }

  private:
    int kind_;
    int picture_ = -1;
};
