#include "calculator/ui/tcalcbutton.h"

#include "calculator/core/calc_keys.h"
#include "calculator/ui/calc_pictures.h"

TCalcButton::TCalcButton(int kind, QWidget* parent) : QPushButton(parent), kind_(kind) {
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
}

char TCalcButton::KeyChar() const {
    const auto& keys = calculator::KeyChars;
    return kind_ >= 1 && kind_ <= static_cast<int>(keys.size())
               ? keys[static_cast<std::size_t>(kind_ - 1)]
               : '\0';
}

// The colour lives in the palette, apart from the font, so a new font for
// the keypad keeps it.
void TCalcButton::setFontColour(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, colour);
    setPalette(p);
}

QColor TCalcButton::fontColour() const {
    return palette().color(QPalette::ButtonText);
}

void TCalcButton::setPicture(int index) {
    picture_ = index;
    setText(QString());
    setIcon(calcButtonPicture(index));
    setIconSize(QSize(14, 13));
}
