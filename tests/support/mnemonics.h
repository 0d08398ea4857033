#pragma once
// The keyboard accelerators of a window: the buttons shown without one, and
// the letters that more than one control of the window claims.
#include <QStringList>

class QWidget;

struct Mnemonics {
    QStringList buttonsWithout;  // captions of shown buttons without an accelerator
    QStringList clashes;         // "Alt+X: caption, caption"
};

// Shown buttons with a caption, and labels that lead to a field.
Mnemonics mnemonicsOf(const QWidget& window);
