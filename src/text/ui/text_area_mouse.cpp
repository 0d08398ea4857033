// The text area's mouse: click, drag to select (by character, word or
// line), Shift+click, the middle button's paste of the primary selection,
// and dragging text in and out.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleHints>

#include "platform/ui/services.h"
#include "text/core/word_bounds.h"
#include "text/ui/text_area.h"

namespace {

constexpr int kAutoScrollMs = 50;

}  // namespace

void TextArea::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    const std::size_t at = positionAtPoint(point);
    lastMousePoint_ = point;
    if (event->button() == Qt::MiddleButton) {
        const QString selection = services_.selectionText();
        if (!selection.isEmpty()) {
            setCaret(at, at);
            insertEntering(selection, text::EditKind::Other);
        }
        return;
    }
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const bool tripleClick =
        event->timestamp() - lastDoubleClick_ <
        static_cast<ulong>(QApplication::styleHints()->mouseDoubleClickInterval());
    if (tripleClick && lastDoubleClick_ != 0) {
        const std::size_t line = document_.lineOf(at);
        unitAnchorStart_ = document_.lineStart(line);
        unitAnchorEnd_ =
            line + 1 < document_.lineCount() ? document_.lineStart(line + 1) : document_.size();
        selectUnit_ = Unit::Line;
        mouseSelecting_ = true;
        setCaret(unitAnchorEnd_, unitAnchorStart_);
        return;
    }
    if (event->modifiers().testFlag(Qt::ShiftModifier)) {
        selectUnit_ = Unit::Character;
        mouseSelecting_ = true;
        extendSelectionTo(at);
        return;
    }
    if (caret_ != anchor_ && at >= selectionFrom() && at < selectionTo()) {
        maybeDrag_ = true;
        pressPoint_ = point;
        return;
    }
    selectUnit_ = Unit::Character;
    mouseSelecting_ = true;
    setCaret(at, at);
}

void TextArea::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    lastDoubleClick_ = std::max<ulong>(event->timestamp(), 1);
    const text::ByteRange word =
        text::wordAt(document_, positionAtPoint(event->position().toPoint()));
    unitAnchorStart_ = word.start;
    unitAnchorEnd_ = word.end;
    selectUnit_ = Unit::Word;
    mouseSelecting_ = true;
    maybeDrag_ = false;
    setCaret(word.end, word.start);
}

void TextArea::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    lastMousePoint_ = point;
    if (maybeDrag_ &&
        (point - pressPoint_).manhattanLength() >= QApplication::startDragDistance()) {
        maybeDrag_ = false;
        startDrag();
        return;
    }
    if (!mouseSelecting_ || !event->buttons().testFlag(Qt::LeftButton)) {
        return;
    }
    extendSelectionTo(positionAtPoint(point));
    const bool outside = point.y() < 0 || point.y() >= viewport()->height();
    if (outside && !scrollTimer_.isActive()) {
        scrollTimer_.start(kAutoScrollMs, this);
    } else if (!outside) {
        scrollTimer_.stop();
    }
}

void TextArea::mouseReleaseEvent(QMouseEvent* event) {
    scrollTimer_.stop();
    if (maybeDrag_) {
        // A click inside the selection without a drag places the caret.
        maybeDrag_ = false;
        const std::size_t at = positionAtPoint(event->position().toPoint());
        setCaret(at, at);
    }
    if (mouseSelecting_) {
        mouseSelecting_ = false;
        selectionChanged();
    }
}

// Extends by the unit the selection started with: a word or line selection
// keeps its first word or line whole.
void TextArea::extendSelectionTo(std::size_t position) {
    if (selectUnit_ == Unit::Character) {
        setCaret(position, anchor_);
        return;
    }
    text::ByteRange unit{};
    if (selectUnit_ == Unit::Word) {
        unit = text::wordAt(document_, position);
    } else {
        const std::size_t line = document_.lineOf(position);
        unit.start = document_.lineStart(line);
        unit.end =
            line + 1 < document_.lineCount() ? document_.lineStart(line + 1) : document_.size();
    }
    if (unit.start < unitAnchorStart_) {
        setCaret(unit.start, unitAnchorEnd_);
    } else {
        setCaret(std::max(unit.end, unitAnchorEnd_), unitAnchorStart_);
    }
}

void TextArea::autoScroll() {
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() + (lastMousePoint_.y() < 0 ? -1 : 1));
    extendSelectionTo(positionAtPoint(lastMousePoint_));
}

// --- drag and drop ------------------------------------------------------

void TextArea::startDrag() {
    auto* drag = new QDrag(this);
    drag->setMimeData(createMimeDataFromSelection());
    movedByDrop_ = false;
    const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    // A move into another program takes the text away from here; a move
    // within the area has been done by the drop itself.
    if (action == Qt::MoveAction && !movedByDrop_ && drag->target() != viewport()) {
        deleteSelection();
    }
}

void TextArea::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasText()) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void TextArea::dragMoveEvent(QDragMoveEvent* event) {
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    dropCaret_ = positionAtPoint(event->position().toPoint());
    const bool internal = event->source() == this || event->source() == viewport();
    if (internal && !event->modifiers().testFlag(Qt::ControlModifier)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
    viewport()->update();
}

void TextArea::dragLeaveEvent(QDragLeaveEvent* event) {
    dropCaret_ = SIZE_MAX;
    viewport()->update();
    event->accept();
}

void TextArea::dropEvent(QDropEvent* event) {
    dropCaret_ = SIZE_MAX;
    const std::size_t at = positionAtPoint(event->position().toPoint());
    const bool internal = event->source() == this || event->source() == viewport();
    if (internal && event->dropAction() == Qt::MoveAction) {
        event->acceptProposedAction();
        movedByDrop_ = true;
        if (at >= selectionFrom() && at <= selectionTo()) {
            return;
        }
        const std::string moved = selectedText();
        const std::size_t length = moved.size();
        const std::size_t target = at > selectionTo() ? at - length : at;
        deleteSelection();
        setCaret(target, target);
        typeBytes(moved, text::EditKind::Other);
        setCaret(target + length, target);
        return;
    }
    setCaret(at, at);
    insertFromMimeData(event->mimeData());
    event->acceptProposedAction();
}
