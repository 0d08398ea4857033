/*
 * Builds the calculator keypad from a table of 28 button looks indexed by kind minus one. Each
 * button gets its place, width, caption or picture and font colour, and is kept in buttons_ so the
 * form can reach it by kind. The memory indicator is a framed label whose text setMemoryMark
 * switches. setCtl3D switches the indicator's frame and every button between the three-dimensional
 * and the flat look.
 */
#include "calculator/ui/calc_keypad.h"

#include <QLabel>

#include "calculator/ui/tcalcbutton.h"

namespace {

// ButtonText stands for the palette's own button text colour; the other three are fixed colours
// returned by colourOf.
enum Colour { ButtonText, Purple, Navy, Maroon };

struct ButtonLook {
    // Only entries with a nullptr caption use picture, which indexes the calculator pictures; the
    // others hold -1.
    const char* caption;  // nullptr: the picture
    int picture;
    Colour colour;
    // Position in keypad pixels; width and height are set in createButtons.
    int left, top;
};

// By kind, 1 to 28. The separator's caption is the user's own.
const ButtonLook kButtons[28] = {
    {"0", -1, ButtonText, 47, 104},    {"1", -1, ButtonText, 47, 80},
    {"2", -1, ButtonText, 85, 80},     {"3", -1, ButtonText, 123, 80},
    {"4", -1, ButtonText, 47, 56},     {"5", -1, ButtonText, 85, 56},
    {"6", -1, ButtonText, 123, 56},    {"7", -1, ButtonText, 47, 32},
    {"8", -1, ButtonText, 85, 32},     {"9", -1, ButtonText, 123, 32},
    {nullptr, 2, ButtonText, 85, 104}, {"", -1, ButtonText, 123, 104},
    {"/", -1, Purple, 161, 32},        {nullptr, 3, Purple, 161, 56},
    {nullptr, 4, Purple, 161, 80},     {nullptr, 5, Purple, 161, 104},
    {"sqrt", -1, Navy, 199, 32},       {"%", -1, Navy, 199, 56},
    {"1/x", -1, Navy, 199, 80},        {"=", -1, Purple, 199, 104},
    {"<-", -1, Maroon, 145, 6},        {"C", -1, Maroon, 191, 6},
    {"MP", -1, Navy, 5, 104},          {"MS", -1, Navy, 5, 80},
    {"MR", -1, Navy, 5, 56},           {"MC", -1, Navy, 5, 32},
    {nullptr, 1, ButtonText, 47, 6},   {nullptr, 0, ButtonText, 85, 6},
};

// The table entry with the empty caption: its text becomes the separator passed in, so ',' gives a
// ',' button.
constexpr int kSeparatorKind = 12;

QColor colourOf(Colour colour, const QPalette& palette) {
    switch (colour) {
        case Purple:
            return {128, 0, 128};
        case Navy:
            return {0, 0, 128};
        case Maroon:
            return {128, 0, 0};
        case ButtonText:
            break;
    }
    // ButtonText buttons take the keypad's palette colour as it is when the buttons are created.
    return palette.color(QPalette::ButtonText);
}

}  // namespace

CalcKeypad::CalcKeypad(char decimalSeparator, QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    // The form places the keypad against the bottom of its outer panel using this height.
    setFixedSize(240, 129);
    createMemoryIndicator();
    createButtons(decimalSeparator);
}

void CalcKeypad::createMemoryIndicator() {
    memoryBox_ = new QFrame(this);
    memoryBox_->setGeometry(6, 7, 34, 20);
    memoryLabel_ = new QLabel(memoryBox_);
    memoryLabel_->setObjectName(QStringLiteral("MemoryLabel"));
    memoryLabel_->setGeometry(3, 3, 26, 14);
    memoryLabel_->setAlignment(Qt::AlignCenter);
    QFont regular = memoryLabel_->font();
    regular.setBold(false);
    memoryLabel_->setFont(regular);
}

void CalcKeypad::createButtons(char decimalSeparator) {
    for (int kind = 1; kind <= 28; ++kind) {
        const ButtonLook& look = kButtons[kind - 1];
        auto* b = new TCalcButton(kind, this);
        // The backspace and clear keys, kinds 21 and 22, are 44 wide; every other button is 36
        // wide, and all are 22 high.
        const int width = kind == 21 || kind == 22 ? 44 : 36;
        b->setGeometry(look.left, look.top, width, 22);
        if (look.caption == nullptr) {
            b->setPicture(look.picture);
        } else {
            b->setText(kind == kSeparatorKind ? QString(QChar::fromLatin1(decimalSeparator))
                                              : QString::fromLatin1(look.caption));
        }
        b->setFontColour(colourOf(look.colour, palette()));
        // Stored at kind minus one, so button(kind) is a plain index.
        buttons_[static_cast<std::size_t>(kind - 1)] = b;
    }
}

TCalcButton* CalcKeypad::button(int kind) const {
    // An out-of-range kind gives nullptr instead of reading past the array.
    return kind >= 1 && kind <= 28 ? buttons_[static_cast<std::size_t>(kind - 1)] : nullptr;
}

void CalcKeypad::setMemoryMark(bool on) {
    memoryLabel_->setText(on ? QStringLiteral("M") : QString());
}

void CalcKeypad::setCtl3D(bool on) {
    memoryBox_->setFrameShape(on ? QFrame::Panel : QFrame::Box);
    memoryBox_->setFrameShadow(on ? QFrame::Sunken : QFrame::Plain);
    memoryBox_->setLineWidth(1);
    // Relies on createButtons having filled all 28 slots, which the constructor does first.
    for (TCalcButton* b : buttons_) {
        b->setFlat(!on);
    }
}
