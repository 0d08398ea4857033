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
#include "platform/ui/text_codec.h"
#include "text/ui/text_area.h"

namespace {

constexpr int kAutoScrollMs = 50;

// Rows scrolled per tick while a selection is dragged `distance` pixels
// beyond the top or bottom edge: one row close to it, one more for every
// two rows of distance.
int autoScrollRows(int distance, int rowHeight) {
    return 1 + distance / (2 * std::max(rowHeight, 1));
}

}  // namespace

void TextArea::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    const std::size_t at = positionAtPoint(point);
    lastMousePoint_ = point;
    if (event->button() == Qt::MiddleButton) {
        const QString selection = services_.selectionText();
        if (!selection.isEmpty()) {
            setCaret(at, at);
            insertEntering(selection, false);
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
        mouseSelecting_ = true;
        run([&] { session_.selectUnitAt(at, text::SelectUnit::Line); });
        return;
    }
    if (event->modifiers().testFlag(Qt::ShiftModifier)) {
        mouseSelecting_ = true;
        run([&] { session_.select(session_.anchor(), at); });
        return;
    }
    if (session_.hasSelection() && at >= session_.selectionFrom() && at < session_.selectionTo()) {
        maybeDrag_ = true;
        pressPoint_ = point;
        return;
    }
    mouseSelecting_ = true;
    run([&] { session_.selectUnitAt(at, text::SelectUnit::Character); });
}

void TextArea::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    lastDoubleClick_ = std::max<ulong>(event->timestamp(), 1);
    mouseSelecting_ = true;
    maybeDrag_ = false;
    const std::size_t at = positionAtPoint(event->position().toPoint());
    run([&] { session_.selectUnitAt(at, text::SelectUnit::Word); });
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
    const bool outside = point.y() < 0 || point.y() >= viewport()->height();
    if (outside && !scrollTimer_.isActive()) {
        scrollTimer_.start(kAutoScrollMs, this);
        autoScroll();  // at once, then at every tick
        return;
    }
    if (!outside) {
        scrollTimer_.stop();
    }
    const std::size_t at = positionAtPoint(withinVisibleRows(point));
    run([&] { session_.extendTo(at); });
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

void TextArea::autoScroll() {
    const int y = lastMousePoint_.y();
    const int distance = y < 0 ? -y : y - viewport()->height() + 1;
    const int rows = autoScrollRows(std::max(distance, 0), rowHeight());
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() + (y < 0 ? -rows : rows));
    const std::size_t at = positionAtPoint(withinVisibleRows(lastMousePoint_));
    run([&] { session_.extendTo(at); });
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

// Moved or copied, within the area or from outside, the dropped text ends
// selected where it was dropped.
void TextArea::dropEvent(QDropEvent* event) {
    dropCaret_ = SIZE_MAX;
    const std::size_t at = positionAtPoint(event->position().toPoint());
    const bool internal = event->source() == this || event->source() == viewport();
    event->acceptProposedAction();
    if (internal && event->dropAction() == Qt::MoveAction) {
        movedByDrop_ = true;
        run([&] { session_.moveSelectionTo(at); });
    } else if (event->mimeData()->hasText()) {
        const std::string bytes = encodeDocument(event->mimeData()->text());
        run([&] { session_.insertAt(at, bytes); });
    }
    selectionChanged();
}
