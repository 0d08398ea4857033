/*
 * Keeps the caret, the anchor and the goal column over a TextDocument and a DocumentLayout built
 * on it. Every change of the bytes passes through edit or afterStep, which apply it to the
 * document, tell the layout the changed range and put the caret after the inserted bytes.
 * Selection changes go through setSelection, which snaps positions off CR LF pairs and closes the
 * document's undo group when the selection actually moves. The modified state is a comparison
 * between the history state kept at the save point and the current one.
 */
#include "text/core/edit_session.h"

#include <algorithm>

namespace text {

namespace {

// Until a view says otherwise: one column per byte, no wrapping.
constexpr std::int32_t kColumn = kUnitsPerPixel;
// A row width so far beyond any line of kColumn-wide bytes that each line stays one row.
constexpr std::int64_t kNoWrap = INT64_MAX / 4;
// An x past the right of any row, so positionAt gives the row's last position.
constexpr std::int64_t kRowEndX = INT64_MAX / 2;

// Every byte value gets the same width, and a tab stop falls every eight columns.
Advances columns() {
    Advances advances;
    advances.width.fill(kColumn);
    advances.tabStop = 8 * kColumn;
    return advances;
}

}  // namespace

// layout_ is declared after document_, so the document it refers to is built first; keeping the
// state here makes a new session unmodified.
EditSession::EditSession() {
    layout_.setMetrics(columns(), kNoWrap);
    savedState_ = document_.history().state();
}

void EditSession::setMetrics(const Advances& advances, std::int64_t rowWidth) {
    layout_.setMetrics(advances, rowWidth);
}

std::size_t EditSession::selectionFrom() const {
    return std::min(caret_, anchor_);
}

std::size_t EditSession::selectionTo() const {
    return std::max(caret_, anchor_);
}

std::string EditSession::selectedText() const {
    return document_.copy(selectionFrom(), selectionTo() - selectionFrom());
}

// --- load and save point ---------------------------------------------------

void EditSession::load(std::string bytes) {
    document_.load(std::move(bytes));
    // The whole text changed, so the layout counts rows again from scratch at its next query.
    layout_.invalidate();
    caret_ = anchor_ = 0;
    goalX_.reset();
    unit_ = SelectUnit::Character;
    savedState_ = document_.history().state();
}

bool EditSession::isModified() const {
    return savedState_ != document_.history().state();
}

void EditSession::setModified(bool modified) {
    if (modified) {
        // With no saved state, isModified is true until the next save point, whatever undo and
        // redo do.
        savedState_.reset();
    } else {
        savedState_ = document_.history().state();
    }
}

// --- caret and moves ----------------------------------------------------------

void EditSession::select(std::size_t anchor, std::size_t caret) {
    unit_ = SelectUnit::Character;
    setSelection(anchor, caret);
}

void EditSession::setSelection(std::size_t anchor, std::size_t caret) {
    anchor = document_.boundaryAtOrBefore(anchor);
    caret = document_.boundaryAtOrBefore(caret);
    // Only a real change ends a typed run, so re-setting the same selection does not split one
    // undo step of typing.
    if (anchor != anchor_ || caret != caret_) {
        document_.closeUndoGroup();
    }
    anchor_ = anchor;
    caret_ = caret;
    goalX_.reset();
}

std::size_t EditSession::nextCharacter(std::size_t position) const {
    if (position >= document_.size()) {
        return document_.size();
    }
    // The header's invariant makes every CR the start of a CR LF pair, so a CR steps over both
    // bytes: from a CR at 4, the next character is 6.
    return position + (document_.at(position) == '\r' ? 2 : 1);
}

void EditSession::move(Move move, bool extend, std::size_t pageRows) {
    const bool vertical = move == Move::RowUp || move == Move::RowDown || move == Move::PageUp ||
                          move == Move::PageDown;
    const std::size_t to = target(move, extend, pageRows);
    // setSelection clears goalX_, so it is saved first and put back after a vertical move; a run
    // of up and down moves then keeps the column of its first move.
    const std::optional<std::int64_t> goal = goalX_;
    setSelection(extend ? anchor_ : to, to);
    document_.closeUndoGroup();
    if (vertical) {
        goalX_ = goal;  // the column the first vertical move started from
    }
}

// Sets the goal column on the first of a run of vertical moves.
std::size_t EditSession::verticalTarget(std::int64_t rows) {
    if (!goalX_) {
        goalX_ = layout_.xOf(caret_);
    }
    // Signed, so a move above row 0 gives a negative row that clamps to the document start, and
    // one past the last row clamps to the end.
    const std::int64_t row = static_cast<std::int64_t>(layout_.rowOf(caret_)) + rows;
    const std::int64_t last = static_cast<std::int64_t>(layout_.totalRows()) - 1;
    if (row < 0) {
        return 0;
    }
    if (row > last) {
        return document_.size();
    }
    return layout_.positionAt(static_cast<std::uint64_t>(row), *goalX_);
}

std::size_t EditSession::target(Move move, bool extend, std::size_t pageRows) {
    // Left or Right without extend on a selection only collapses it to its edge.
    const bool collapse = hasSelection() && !extend;
    // A page move goes at least one row, even when pageRows is 0.
    const auto page = static_cast<std::int64_t>(std::max<std::size_t>(pageRows, 1));
    switch (move) {
        case Move::Left:
            if (collapse) {
                return selectionFrom();
            }
            // Stepping back one byte from just after CR LF lands on the LF; boundaryAtOrBefore
            // then brings it to the CR.
            return caret_ == 0 ? 0 : document_.boundaryAtOrBefore(caret_ - 1);
        case Move::Right:
            return collapse ? selectionTo() : nextCharacter(caret_);
        case Move::WordLeft:
            return previousWordStart(document_, caret_);
        case Move::WordRight:
            return nextWordStart(document_, caret_);
        case Move::RowUp:
            return verticalTarget(-1);
        case Move::RowDown:
            return verticalTarget(1);
        case Move::PageUp:
            return verticalTarget(-page);
        case Move::PageDown:
            return verticalTarget(page);
        case Move::RowStart:
            return layout_.rowStart(layout_.rowOf(caret_));
        case Move::RowEnd:
            return layout_.positionAt(layout_.rowOf(caret_), kRowEndX);
        case Move::LineStart:
            return document_.lineStart(document_.lineOf(caret_));
        case Move::LineEnd:
            return document_.lineEnd(document_.lineOf(caret_));
        case Move::DocumentStart:
            return 0;
        case Move::DocumentEnd:
            return document_.size();
    }
    // Reached only by a value outside the enumerators; the caret stays.
    return caret_;
}

// --- editing -----------------------------------------------------------------

ChangedRange EditSession::edit(std::size_t position, std::size_t removed, std::string_view bytes,
                               EditKind kind) {
    // An empty edit only collapses the selection at position and leaves the history untouched.
    if (removed == 0 && bytes.empty()) {
        select(position, position);
        return {caret_, 0, 0};  // nothing to keep in the history
    }
    const ChangedRange change = document_.replace(position, removed, bytes, kind);
    // The layout must hear of the change before any row query, including those made by later
    // moves.
    layout_.update(change);
    caret_ = anchor_ = change.position + change.inserted;
    goalX_.reset();
    return change;
}

void EditSession::type(std::string_view bytes) {
    std::size_t removed = selectionTo() - selectionFrom();
    if (removed == 0 && overwrite_) {
        const std::size_t lineEnd = document_.lineEnd(document_.lineOf(caret_));
        // Overwrite takes as many bytes as are typed but never goes past the line's break: with
        // the caret 2 bytes before the line end, typing "abc" removes 2.
        removed = std::min(bytes.size(), lineEnd - caret_);
    }
    edit(selectionFrom(), removed, bytes, EditKind::Typing);
}

ChangedRange EditSession::insert(std::string_view bytes) {
    return edit(selectionFrom(), selectionTo() - selectionFrom(), bytes, EditKind::Other);
}

ChangedRange EditSession::replace(std::size_t position, std::size_t removed,
                                  std::string_view bytes) {
    return edit(position, removed, bytes, EditKind::Other);
}

void EditSession::deleteSelection() {
    if (hasSelection()) {
        insert({});
    }
}

void EditSession::eraseBackward(bool byWord) {
    if (hasSelection()) {
        deleteSelection();
        return;
    }
    if (caret_ == 0) {
        return;
    }
    const std::size_t from =
        byWord ? previousWordStart(document_, caret_) : document_.boundaryAtOrBefore(caret_ - 1);
    edit(from, caret_ - from, {}, EditKind::Backspace);
}

void EditSession::eraseForward(bool byWord) {
    if (hasSelection()) {
        deleteSelection();
        return;
    }
    if (caret_ == document_.size()) {
        return;
    }
    const std::size_t to = byWord ? nextWordStart(document_, caret_) : nextCharacter(caret_);
    edit(caret_, to - caret_, {}, EditKind::ForwardDelete);
}

// --- mouse selection and moving text ---------------------------------------

ByteRange EditSession::unitAt(std::size_t position, SelectUnit unit) const {
    position = document_.boundaryAtOrBefore(position);
    switch (unit) {
        case SelectUnit::Word:
            return wordAt(document_, position);
        case SelectUnit::Line: {
            const std::size_t line = document_.lineOf(position);
            // The line's range includes its break: it ends where the next line starts, or at the
            // text's end on the last line.
            const std::size_t end =
                line + 1 < document_.lineCount() ? document_.lineStart(line + 1) : document_.size();
            return {document_.lineStart(line), end};
        }
        case SelectUnit::Character:
            break;
    }
    return {position, position};
}

void EditSession::selectUnitAt(std::size_t position, SelectUnit unit) {
    unit_ = unit;
    firstUnit_ = unitAt(position, unit);
    setSelection(firstUnit_.start, firstUnit_.end);
}

void EditSession::extendTo(std::size_t position) {
    if (unit_ == SelectUnit::Character) {
        setSelection(anchor_, position);
        return;
    }
    const ByteRange unit = unitAt(position, unit_);
    // Dragging before the first unit anchors the selection at that unit's end, so it stays whole:
    // with a first word at 10..15, dragging into a word at 3..7 selects 15 back to 3.
    if (unit.start < firstUnit_.start) {
        setSelection(firstUnit_.end, unit.start);
    } else {
        setSelection(firstUnit_.start, std::max(unit.end, firstUnit_.end));
    }
}

// The removal first, then the insertion where the target has come to: one
// step, so one undo puts the text back where it was.
bool EditSession::moveSelectionTo(std::size_t position) {
    position = document_.boundaryAtOrBefore(position);
    const std::size_t from = selectionFrom();
    const std::size_t to = selectionTo();
    if (!hasSelection() || (position >= from && position <= to)) {
        return false;
    }
    const std::string moved = selectedText();
    // The removal comes first, so a target after the selection moves left by the selection's
    // length: with 5..8 selected, position 20 becomes 17.
    const std::size_t target = position > to ? position - (to - from) : position;
    edit(from, to - from, {}, EditKind::Other);
    // SameStep joins this insertion to the removal's undo step.
    const ChangedRange put = edit(target, 0, moved, EditKind::SameStep);
    select(put.position, put.position + put.inserted);
    return true;
}

void EditSession::insertAt(std::size_t position, std::string_view bytes) {
    select(position, position);
    const ChangedRange put = insert(bytes);
    select(put.position, put.position + put.inserted);
}

bool EditSession::afterStep(const std::optional<ChangedRange>& change) {
    // Nothing to undo or redo: the caret and the layout stay as they are.
    if (!change) {
        return false;
    }
    layout_.update(*change);
    caret_ = anchor_ = change->position + change->inserted;
    goalX_.reset();
    return true;
}

bool EditSession::undo() {
    return afterStep(document_.undo());
}

bool EditSession::redo() {
    return afterStep(document_.redo());
}

}  // namespace text
