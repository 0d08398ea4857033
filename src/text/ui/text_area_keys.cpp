// The text area's keys: commands, caret moves (Shift extends the
// selection), erasing and typing.
#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>

#include "text/core/word_bounds.h"
#include "text/ui/text_area.h"

namespace {

bool isControl(QKeyEvent* event) {
    // Ctrl+Alt is AltGr on some keyboards: it types.
    const Qt::KeyboardModifiers mods = event->modifiers();
    return mods.testFlag(Qt::ControlModifier) && !mods.testFlag(Qt::AltModifier);
}

// Text a key types: no control characters, no Ctrl shortcuts.
bool typesText(QKeyEvent* event) {
    const QString text = event->text();
    if (text.isEmpty() || isControl(event)) {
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
        insertEntering(event->text(), text::EditKind::Typing);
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
        setCaret(document_.size(), 0);
        selectionChanged();
    } else {
        return false;
    }
    return true;
}

bool TextArea::handleMoveKey(QKeyEvent* event) {
    struct KeyMove {
        int key;
        bool control;
        Move move;
    };
    static const KeyMove moves[] = {
        {Qt::Key_Left, false, Move::Left},
        {Qt::Key_Right, false, Move::Right},
        {Qt::Key_Up, false, Move::Up},
        {Qt::Key_Down, false, Move::Down},
        {Qt::Key_Left, true, Move::WordLeft},
        {Qt::Key_Right, true, Move::WordRight},
        {Qt::Key_Home, false, Move::RowStart},
        {Qt::Key_End, false, Move::RowEnd},
        {Qt::Key_Home, true, Move::DocumentStart},
        {Qt::Key_End, true, Move::DocumentEnd},
        {Qt::Key_PageUp, false, Move::PageUp},
        {Qt::Key_PageDown, false, Move::PageDown},
    };
    const bool control = isControl(event);
    const auto found = std::find_if(std::begin(moves), std::end(moves), [&](const KeyMove& m) {
        return m.key == event->key() && m.control == control;
    });
    if (found == std::end(moves)) {
        return false;
    }
    const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
    const bool vertical = found->move == Move::Up || found->move == Move::Down ||
                          found->move == Move::PageUp || found->move == Move::PageDown;
    const std::int64_t goal = goalX_;
    const std::size_t to = target(found->move, extend);
    setCaret(to, extend ? anchor_ : to);
    if (vertical) {
        goalX_ = goal;  // kept for the next Up or Down
    }
    document_.closeUndoGroup();
    ensureCaretVisible();
    if (extend) {
        selectionChanged();
    }
    return true;
}

std::size_t TextArea::verticalTarget(std::int64_t rows) {
    if (goalX_ < 0) {
        goalX_ = layout_.xOf(caret_);
    }
    const std::int64_t row = static_cast<std::int64_t>(layout_.rowOf(caret_)) + rows;
    const std::int64_t last = static_cast<std::int64_t>(layout_.totalRows()) - 1;
    if (row < 0) {
        return 0;
    }
    if (row > last) {
        return document_.size();
    }
    return layout_.positionAt(static_cast<std::uint64_t>(row), goalX_);
}

std::size_t TextArea::target(Move move, bool extend) {
    const bool selected = caret_ != anchor_;
    const std::size_t size = document_.size();
    const std::int64_t page = visibleRows();
    switch (move) {
        case Move::Left:
            if (selected && !extend) {
                return selectionFrom();
            }
            return caret_ == 0 ? 0 : document_.boundaryAtOrBefore(caret_ - 1);
        case Move::Right:
            if (selected && !extend) {
                return selectionTo();
            }
            return caret_ == size ? size : caret_ + (document_.at(caret_) == '\r' ? 2 : 1);
        case Move::Up:
            return verticalTarget(-1);
        case Move::Down:
            return verticalTarget(1);
        case Move::WordLeft:
            return text::previousWordStart(document_, caret_);
        case Move::WordRight:
            return text::nextWordStart(document_, caret_);
        case Move::RowStart:
            return layout_.rowStart(layout_.rowOf(caret_));
        case Move::RowEnd:
            return layout_.positionAt(layout_.rowOf(caret_), INT64_MAX / 2);
        case Move::DocumentStart:
            return 0;
        case Move::DocumentEnd:
            return size;
        case Move::PageUp:
            verticalScrollBar()->setValue(firstVisibleRow() - static_cast<int>(page));
            return verticalTarget(-page);
        case Move::PageDown:
            verticalScrollBar()->setValue(firstVisibleRow() + static_cast<int>(page));
            return verticalTarget(page);
    }
    return caret_;
}

bool TextArea::handleEditKey(QKeyEvent* event) {
    const bool control = isControl(event);
    switch (event->key()) {
        case Qt::Key_Backspace:
            eraseBackward(control);
            return true;
        case Qt::Key_Delete:
            eraseForward(control);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            typeBytes("\r\n", text::EditKind::Other);
            return true;
        case Qt::Key_Tab:
            typeBytes("\t", text::EditKind::Typing);
            return true;
        case Qt::Key_Insert:
            if (event->modifiers() == Qt::NoModifier) {
                overwrite_ = !overwrite_;
                viewport()->update();
                return true;
            }
            return false;
        default:
            return false;
    }
}
