/*
 * Translates between Qt key codes and modifier flags and the key table's CommandKey and
 * KeyModifiers, and turns a binding back into a QKeySequence for display.
 */
#include "app/ui/qt_keys.h"

namespace {

constexpr int kFunctionKeys = 12;

}  // namespace

CommandKey commandKeyOf(int qtKey) {
    // F1 to F12 become the first twelve CommandKey values, in order: Qt::Key_F3 gives the value 2.
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + kFunctionKeys) {
        return static_cast<CommandKey>(qtKey - Qt::Key_F1);
    }
    return qtKey == Qt::Key_P ? CommandKey::P : CommandKey::Other;
}

KeyModifiers modifiersOf(Qt::KeyboardModifiers modifiers) {
    return {modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
            modifiers.testFlag(Qt::AltModifier)};
}

QKeySequence keySequenceOf(const KeyBinding& binding) {
    const int index = static_cast<int>(binding.key);
    int key = 0;
    if (index < kFunctionKeys) {
        key = Qt::Key_F1 + index;
    } else if (binding.key == CommandKey::P) {
        key = Qt::Key_P;
    } else {
        return {};
    }
    // Only Shift and Ctrl reach the sequence; Alt is not shown.
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, binding.shift);
    modifiers.setFlag(Qt::ControlModifier, binding.ctrl);
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
}
