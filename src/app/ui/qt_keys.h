#pragma once
// The key table's keys and modifiers as Qt names them, both ways.
#include <QKeySequence>

#include "app/core/key_table.h"

CommandKey commandKeyOf(int qtKey);
KeyModifiers modifiersOf(Qt::KeyboardModifiers modifiers);
// The row's key as a menu shows it; empty for the wheel's notches.
QKeySequence keySequenceOf(const KeyBinding& binding);
