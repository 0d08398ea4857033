/*
 * Collects, for one window, the captions of shown buttons with no accelerator and the keys claimed
 * by more than one shown control. Labels with a buddy claim first and record that buddy, then
 * buttons, then group-box titles; every claim lands in byKey under its key text.
 */
#include "mnemonics.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QWidget>

namespace {

// isVisibleTo judges visibility relative to the window, so a window that is not yet on screen can
// still be checked.
bool shown(const QWidget& control, const QWidget& window) {
    return control.isVisibleTo(&window);
}

}  // namespace

Mnemonics mnemonicsOf(const QWidget& window) {
    Mnemonics result;
    QMap<QString, QStringList> byKey;
    const auto claim = [&byKey](const QString& caption) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (!key.isEmpty())
            byKey[key.toString()] << caption;
        return !key.isEmpty();
    };
    // A button whose caption is a value (a colour, say) is reached by the
    // label that leads to it.
    QList<const QWidget*> ledByLabel;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (shown(*label, window) && label->buddy() != nullptr && claim(label->text()))
            ledByLabel << label->buddy();
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // claim runs for every shown captioned button, even one a label leads to, so its key still
        // counts toward clashes; only its lack of a key is excused.
        if (shown(*button, window) && !button->text().isEmpty() && !claim(button->text()) &&
            !ledByLabel.contains(button)) {
            result.buttonsWithout << button->text();
        }
    }
    for (const QGroupBox* box : window.findChildren<QGroupBox*>()) {
        if (shown(*box, window))
            claim(box->title());
    }
    // QMap keeps its keys sorted, so clash lines come out in key order.
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
        if (it.value().size() > 1)
            result.clashes << it.key() + ": " + it.value().join(", ");
    }
    return result;
}
