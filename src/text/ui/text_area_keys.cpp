// The text area's keys: commands, caret moves (Shift extends the
// selection), erasing and typing. These editing keys are the text library's
// own table; the main window's command keys are all in its key table
// (app/core/key_table), which this library cannot see.
#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>

#include "text/ui/text_area.h"

namespace {

bool isControl(QKeyEvent* event) {
    // Ctrl+Alt is AltGr on some keyboards: it types.
    const Qt::KeyboardModifiers mods = event->modifiers();
    return mods.testFlag(Qt::ControlModifier) && !mods.testFlag(Qt::AltModifier);
}

// Alt alone makes a key a command key, even though the window has none.
bool isAlt(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers();
    return mods.testFlag(Qt::AltModifier) && !mods.testFlag(Qt::ControlModifier);
}

// Text a key types: no control characters, no Ctrl or Alt shortcuts.
bool typesText(QKeyEvent* event) {
    const QString text = event->text();
    if (text.isEmpty() || isControl(event) || isAlt(event)) {
        return false;
    }
    return std::all_of(text.begin(), text.end(),
                       [](QChar ch) { return ch.unicode() >= 0x20 && ch.unicode() != 0x7F; });
}

bool isRedo(QKeyEvent* event) {
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    return event->matches(QKeySequence::Redo) ||
           (event->key() == Qt::Key_Y && mods == Qt::ControlModifier) ||
           (event->key() == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier));
}

}  // namespace

bool TextArea::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // Tab types a tab here instead of moving the focus.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab && !key->modifiers().testFlag(Qt::ControlModifier)) {
            keyPressEvent(key);
            return true;
        }
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // The editing keys belong to the text area, whatever shortcuts the
        // window has.
        auto* key = static_cast<QKeyEvent*>(event);
        if (typesText(key) || key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut) ||
            key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Undo) || isRedo(key) ||
            key->matches(QKeySequence::SelectAll)) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void TextArea::keyPressEvent(QKeyEvent* event) {
    if (handleCommandKey(event) || handleMoveKey(event) || handleEditKey(event)) {
        event->accept();
        return;
    }
    if (typesText(event)) {
        insertEntering(event->text(), true);
        event->accept();
        return;
    }
    event->ignore();
}

// The standard editing keys go through the same commands as the menu, so
// the clipboard is always the services' one.
bool TextArea::handleCommandKey(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copySelection();
    } else if (event->matches(QKeySequence::Cut)) {
        cutSelection();
    } else if (event->matches(QKeySequence::Paste)) {
        pasteClipboard();
    } else if (isRedo(event)) {
        redoEdit();
    } else if (event->matches(QKeySequence::Undo)) {
        undoEdit();
    } else if (event->matches(QKeySequence::SelectAll)) {
        setCaret(session_.document().size(), 0);
        selectionChanged();
    } else {
        return false;
    }
    return true;
}

bool TextArea::handleMoveKey(QKeyEvent* event) {
    using text::Move;
    struct KeyMove {
        int key;
        bool control;
        Move move;
    };
    static const KeyMove moves[] = {
        {Qt::Key_Left, false, Move::Left},         {Qt::Key_Right, false, Move::Right},
        {Qt::Key_Up, false, Move::RowUp},          {Qt::Key_Down, false, Move::RowDown},
        {Qt::Key_Left, true, Move::WordLeft},      {Qt::Key_Right, true, Move::WordRight},
        {Qt::Key_Home, false, Move::RowStart},     {Qt::Key_End, false, Move::RowEnd},
        {Qt::Key_Home, true, Move::DocumentStart}, {Qt::Key_End, true, Move::DocumentEnd},
        {Qt::Key_PageUp, false, Move::PageUp},     {Qt::Key_PageDown, false, Move::PageDown},
    };
    const bool control = isControl(event);
    const auto found = std::find_if(std::begin(moves), std::end(moves), [&](const KeyMove& m) {
        return m.key == event->key() && m.control == control;
    });
    if (found == std::end(moves)) {
        return false;
    }
    const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
    // A page move scrolls the view by a page too, so the caret keeps its
    // place on screen.
    const int page = visibleRows();
    if (found->move == Move::PageUp || found->move == Move::PageDown) {
        const int step = found->move == Move::PageUp ? -page : page;
        verticalScrollBar()->setValue(firstVisibleRow() + step);
    }
    run([&] { session_.move(found->move, extend, static_cast<std::size_t>(page)); });
    if (extend) {
        selectionChanged();
    }
    return true;
}

bool TextArea::handleEditKey(QKeyEvent* event) {
    const bool control = isControl(event);
    switch (event->key()) {
        case Qt::Key_Backspace:
            run([&] { session_.eraseBackward(control); });
            return true;
        case Qt::Key_Delete:
            run([&] { session_.eraseForward(control); });
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            run([&] { session_.insert("\r\n"); });
            return true;
        case Qt::Key_Tab:
            run([&] { session_.type("\t"); });
            return true;
        case Qt::Key_Insert:
            if (event->modifiers() == Qt::NoModifier) {
                session_.setOverwrite(!session_.overwrite());
                viewport()->update();
                return true;
            }
            return false;
        default:
            return false;
    }
}
