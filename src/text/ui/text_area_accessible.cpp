/*
 * Connects TextArea to Qt's accessibility framework. A factory builds a TextAreaAccessible for
 * each TextArea widget, and that object answers questions about text, selection, caret and
 * geometry through the area's public methods. Offsets equal the area's byte positions, because
 * charactersOf turns each byte into exactly one QChar: line breaks and tabs stay as they are and
 * the rest go through glyphForByte. Requests to change the selection or the caret go through
 * TextArea::select, so they are adjusted and scrolled into view like the user's own.
 */
#include "text/ui/text_area_accessible.h"

#include <QScrollBar>
#include <algorithm>

#include "text/ui/glyph_table.h"
#include "text/ui/text_area.h"

namespace {

// Bytes shown one character each, line breaks included, so that offsets
// are the text area's positions.
QString charactersOf(const std::string& bytes) {
    // Sized up front and filled by index, one QChar per byte, so character i is byte i.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // CR, LF and tab stay as they are for the reader; any other control byte becomes its
        // control picture, so 0x1B reads as U+241B.
        text[static_cast<qsizetype>(i)] =
            byte == '\r' || byte == '\n' || byte == '\t' ? QChar(byte) : glyphForByte(byte);
    }
    return text;
}

QAccessibleInterface* textAreaFactory(const QString& className, QObject* object) {
    // Matched by class name; any other object gets nullptr, so Qt tries its other factories.
    if (className == QLatin1String("TextArea") && object != nullptr && object->isWidgetType()) {
        return new TextAreaAccessible(static_cast<TextArea*>(object));
    }
    return nullptr;
}

}  // namespace

TextAreaAccessible::TextAreaAccessible(TextArea* area)
    : ShownChildrenAccessible(area, QAccessible::EditableText) {}

bool TextAreaAccessible::offers(const QWidget& child) const {
    return &child != area()->viewport();
}

TextArea* TextAreaAccessible::area() const {
    return static_cast<TextArea*>(widget());
}

void* TextAreaAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return ShownChildrenAccessible::interface_cast(type);
}

QAccessible::State TextAreaAccessible::state() const {
    QAccessible::State state = ShownChildrenAccessible::state();
    state.editable = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString TextAreaAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value) {
        return charactersOf(area()->text());
    }
    return ShownChildrenAccessible::text(kind);
}

void TextAreaAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // Both offsets stay 0 when there is no selection or the index isn't 0; the area never has more
    // than one selection.
    if (selectionIndex == 0 && area()->selLength() > 0) {
        *startOffset = area()->selStart();
        *endOffset = area()->selStart() + area()->selLength();
    }
}

int TextAreaAccessible::selectionCount() const {
    return area()->selLength() > 0 ? 1 : 0;
}

void TextAreaAccessible::addSelection(int startOffset, int endOffset) {
    // Adding a selection replaces the only one there is.
    setSelection(0, startOffset, endOffset);
}

void TextAreaAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        // Collapses the selection at the caret.
        area()->select(cursorPosition(), 0);
    }
}

void TextAreaAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        area()->select(startOffset, endOffset - startOffset);
    }
}

int TextAreaAccessible::cursorPosition() const {
    // Clamped before narrowing, since the caret is a size_t.
    return static_cast<int>(std::min<std::size_t>(area()->caretPosition(), INT32_MAX));
}

void TextAreaAccessible::setCursorPosition(int position) {
    area()->select(position, 0);
}

QString TextAreaAccessible::text(int startOffset, int endOffset) const {
    // A negative start becomes 0, and an end before the start gives an empty range: text(5, 2)
    // copies 0 bytes from 5.
    const auto start = static_cast<std::size_t>(std::max(startOffset, 0));
    const auto end = static_cast<std::size_t>(std::max(endOffset, startOffset));
    return charactersOf(area()->document().copy(start, end - start));
}

int TextAreaAccessible::characterCount() const {
    return area()->textLength();
}

QRect TextAreaAccessible::characterRect(int offset) const {
    const auto position = static_cast<std::size_t>(std::max(offset, 0));
    QRect rect = area()->rectOfPosition(position);
    // The width is the distance to the next position's left edge, at least 1 px, which also covers
    // a next position that wraps to the start of the following row.
    rect.setWidth(std::max(1, area()->rectOfPosition(position + 1).left() - rect.left()));
    // Viewport coordinates turned into global screen coordinates.
    return rect.translated(area()->viewport()->mapToGlobal(QPoint(0, 0)));
}

int TextAreaAccessible::offsetAtPoint(const QPoint& point) const {
    // Global coordinates turned back into the viewport's, where positionAtPoint works.
    const QPoint local = area()->viewport()->mapFromGlobal(point);
    return static_cast<int>(std::min<std::size_t>(area()->positionAtPoint(local), INT32_MAX));
}

void TextAreaAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // select itself scrolls the range into view.
    area()->select(startIndex, endIndex - startIndex);
}

QString TextAreaAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = offset;
    return {};
}

void installTextAreaAccessibility() {
    // The static's initialiser runs once, thread-safely, so the factory is never installed twice.
    static const bool installed = [] {
        QAccessible::installFactory(textAreaFactory);
        return true;
    }();
    (void)installed;
}
